#include "engine/input/InputDispatcher.h"

#include "engine/scene/Node.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {

using Listeners = std::vector<Ref<TouchListener>>;

/// A tree's listeners from the top down: those that may hear a touch at a point, and those that a node which
/// covers hides from it.
struct Collected {
    Listeners open;
    Listeners hidden;
};

/// Appends the tree's listeners from the top down, the order opposite to drawing. Hidden and clipped nodes
/// give only those of fixed priority. A node that covers, shown at the point, hides every listener that the
/// walk meets after it, those of its own tree aside: `covered` is set once that tree is done.
void collect(const Node& node, Vec2 point, bool reachable, bool& covered, Collected& out)
{
    reachable = reachable && node.isVisible();
    const bool childrenReachable = reachable && !node.clipsPoint(point);
    auto child = node.children().rbegin();
    for (; child != node.children().rend() && (*child)->zOrder() >= 0; ++child)
        collect(**child, point, childrenReachable, covered, out);
    for (const auto& listener : node.touchListeners())
        if (reachable || listener->priority != 0)
            (covered ? out.hidden : out.open).push_back(listener);
    for (; child != node.children().rend(); ++child)
        collect(**child, point, childrenReachable, covered, out);
    if (reachable && node.isRunning() && node.covers())
        covered = true;
}

Collected collected(const Node& scene, Vec2 point)
{
    Collected listeners;
    bool covered = false;
    collect(scene, point, true, covered, listeners);
    return listeners;
}

/// Those that may hear a touch at the point, in the order that they hear it.
Listeners listenersAt(const Node& scene, Vec2 point)
{
    Listeners listeners = collected(scene, point).open;
    std::ranges::stable_sort(listeners, {}, [](const auto& listener) {
        return std::pair(listener->priority == 0, listener->priority);
    });
    return listeners;
}

bool coversAnything(const Node& node)
{
    return node.covers() ||
           std::ranges::any_of(node.children(), [](const auto& child) { return coversAnything(*child); });
}

bool isActive(const TouchListener& listener)
{
    return listener.owner() && listener.owner()->isRunning();
}

/// Which node of the listener's would take a touch at the point, asked without acting; null where the
/// listener would not want it.
Node* takerAt(const TouchListener& listener, Vec2 point)
{
    const TouchHandlers& handlers = listener.handlers;
    if (!isActive(listener) || !handlers.began)
        return nullptr;
    return handlers.takerAt ? handlers.takerAt(point) : listener.owner();
}

/// What would take a touch at the point and keep it from those below: of the listeners that swallow, the
/// first that would want it.
Node* swallowerAt(const Node& scene, Vec2 point)
{
    for (const auto& listener : listenersAt(scene, point))
        if (listener->handlers.swallows)
            if (Node* taker = takerAt(*listener, point))
                return taker;
    return nullptr;
}

void sendKey(Node& node, Key key)
{
    for (const auto& child : std::vector(node.children().rbegin(), node.children().rend()))
        sendKey(*child, key);
    if (node.isRunning())
        node.onKeyReleased(key);
}

} // namespace

void InputDispatcher::touchBegan(Node& scene, Vec2 point)
{
    cancelTouch();
    touch_ = {point, point, point};
    touchPress_ = ++presses_;
    while (!recent_.empty() && !isWithinSecondTap(recent_.front().press.seconds))
        recent_.pop_front();
    std::erase_if(sentAway_, [&](const SentAway& sent) { return !sent.cover || !recent(sent.press); });
    const bool refused = std::ranges::any_of(recent_, [&](const Recent& recent) {
        return recent.refusesSecondTap && isSecondTapOf(recent.press, point);
    });
    recent_.push_back({.press = {point, seconds_, touchPress_}});
    if (refused)
        return;
    scene_ = &scene;
    beginning_ = true;
    handOut(scene, point);
    beginning_ = false;
}

void InputDispatcher::handOut(Node& scene, Vec2 point)
{
    const std::uint64_t cancellations = cancellations_;
    const auto stillOn = [&] { return cancellations_ == cancellations; };
    const Acting acting(*this, touchPress_);
    const Node* swallower = nullptr;
    std::uint64_t coversShown = coversShown_;
    Listeners hidden;
    for (const auto& listener : listenersAt(scene, point)) {
        const TouchHandlers& handlers = listener->handlers;
        if (!isActive(*listener) || !handlers.began || std::ranges::find(hidden, listener) != hidden.end())
            continue;
        const Node* owner = listener->owner();
        if (swallower && !(handlers.watchesDescendants && swallower->isDescendantOf(*owner)))
            continue;
        // What would take the touch is asked without acting whether it came with a recent tap: then the touch
        // goes to nobody.
        Node* taker = handlers.swallows ? takerAt(*listener, point) : nullptr;
        if (taker && cameWithRecentTap(scene, *taker, point)) {
            cancelTouch();
            return;
        }
        const bool wants = handlers.began(touch_);
        if (!stillOn())
            return;
        if (wants) {
            claimants_.push_back(listener);
            if (handlers.swallows && !swallower) {
                swallower = owner;
                recent_.back().taker = taker ? taker : listener->owner();
                recent_.back().taken = true;
            }
        }
        // A cover that the handler brought hides what lies beneath it from the rest of the touch, perhaps
        // the listener itself.
        if (std::exchange(coversShown, coversShown_) != coversShown_) {
            hidden = collected(scene, point).hidden;
            takeTouchFrom(hidden);
        }
    }
}

void InputDispatcher::shown(const Node& node)
{
    // Only a touch in progress has listeners to take it from; there is no other cost.
    if ((claimants_.empty() && !beginning_) || !scene_ || !coversAnything(node))
        return;
    ++coversShown_;
    takeTouchFrom(collected(*scene_, touch_.start).hidden);
}

InputDispatcher::Recent* InputDispatcher::recent(std::uint64_t press)
{
    const auto found =
        std::ranges::find(recent_, press, [](const Recent& recent) { return recent.press.number; });
    return press == 0 || found == recent_.end() ? nullptr : &*found;
}

void InputDispatcher::refuseSecondTap()
{
    if (Recent* press = recent(acting_))
        press->refusesSecondTap = true;
}

void InputDispatcher::beginsToSendAway(Node& cover)
{
    const bool known =
        std::ranges::any_of(sentAway_, [&](const SentAway& each) { return each.cover == &cover; });
    if (cover.covers() && !known && recent(acting_))
        sentAway_.push_back({&cover, acting_});
}

void InputDispatcher::uncovered(const Node& cover)
{
    std::uint64_t press = acting_;
    if (const auto sent =
            std::ranges::find_if(sentAway_, [&](const SentAway& each) { return each.cover == &cover; });
        sent != sentAway_.end()) {
        press = sent->press;
        sentAway_.erase(sent);
    }
    if (Recent* by = recent(press))
        by->refusesSecondTap = true;
}

bool InputDispatcher::isWithinSecondTap(double since) const
{
    // With a little slack, since the clock is a sum of steps.
    return seconds_ - since < secondTapSeconds - timeTolerance;
}

bool InputDispatcher::isSecondTapOf(const Press& press, Vec2 point) const
{
    return !press.dragged && isWithinSecondTap(press.seconds) &&
           glm::distance(point, press.point) <= secondTapPoints;
}

bool InputDispatcher::cameWithRecentTap(const Node& scene, const Node& taker, Vec2 point) const
{
    // The press being handled is the last of the recent ones.
    return std::any_of(recent_.begin(), std::prev(recent_.end()), [&](const Recent& recent) {
        const Press& press = recent.press;
        if (!isSecondTapOf(press, point))
            return false;
        const Node* shown = nullptr;
        for (const Node* node = &taker; node; node = node->parent())
            if (node->shownByPress() == press.number)
                shown = node;
        if (!shown)
            return false;
        const Node* there = swallowerAt(scene, press.point);
        const bool underIt = there && (there == shown || there->isDescendantOf(*shown));
        const bool inPlaceOfItsTaker = recent.taken && (!recent.taker || !recent.taker->isShown());
        return underIt || inPlaceOfItsTaker;
    });
}

void InputDispatcher::touchMoved(Vec2 point)
{
    touch_.previous = std::exchange(touch_.location, point);
    if (!recent_.empty() && glm::distance(point, touch_.start) >= dragThreshold)
        recent_.back().press.dragged = true;
    notify(Listeners(claimants_), &TouchHandlers::moved);
}

void InputDispatcher::touchEnded(Vec2 point)
{
    if (point != touch_.location)
        touchMoved(point);
    // One by one, so that those still to hear it hear it cancelled when a listener cancels it.
    const std::uint64_t cancellations = cancellations_;
    const Acting acting(*this, touchPress_);
    while (!claimants_.empty() && cancellations_ == cancellations) {
        const Ref<TouchListener> listener = claimants_.front();
        claimants_.erase(claimants_.begin());
        if (const auto& handler = listener->handlers.ended; handler && isActive(*listener))
            handler(touch_);
    }
}

void InputDispatcher::cancelTouch()
{
    ++cancellations_;
    notify(std::exchange(claimants_, {}), &TouchHandlers::cancelled);
}

void InputDispatcher::takeTouchFromDescendants(const Node& node)
{
    takeTouchFrom([&](const TouchListener& listener) {
        return listener.owner() && listener.owner()->isDescendantOf(node);
    });
}

void InputDispatcher::takeTouchFrom(const std::function<bool(const TouchListener&)>& loses)
{
    const auto others =
        std::ranges::stable_partition(claimants_, [&](const auto& listener) { return !loses(*listener); });
    const Listeners losers(others.begin(), others.end());
    claimants_.erase(others.begin(), others.end());
    notify(losers, &TouchHandlers::cancelled);
}

void InputDispatcher::takeTouchFrom(const Listeners& hidden)
{
    takeTouchFrom([&](const TouchListener& listener) {
        return std::ranges::find(hidden, &listener, &Ref<TouchListener>::get) != hidden.end();
    });
}

void InputDispatcher::notify(const Listeners& listeners, Phase phase)
{
    // A listener may cancel the touch, as a dialog that it opens does: the others then hear it cancelled,
    // and no more. One that has lost the touch meanwhile hears no more of it either.
    const std::uint64_t cancellations = cancellations_;
    const Acting acting(*this, touchPress_);
    for (const auto& listener : listeners) {
        if (phase != &TouchHandlers::cancelled) {
            if (cancellations_ != cancellations)
                return;
            if (std::ranges::find(claimants_, listener) == claimants_.end())
                continue;
        }
        if (const auto& handler = listener->handlers.*phase; handler && isActive(*listener))
            handler(touch_);
    }
}

void InputDispatcher::wheel(Node& scene, Vec2 point, float notches)
{
    for (const auto& listener : listenersAt(scene, point))
        if (listener->handlers.wheel && listener->handlers.wheel(point, notches))
            return;
}

void InputDispatcher::keyReleased(Node& scene, Key key)
{
    // The key is the same whichever name it comes under: a quick second press would act on what the first
    // one opened or closed.
    if (lastBack_ && isWithinSecondTap(*lastBack_))
        return;
    lastBack_ = seconds_;
    sendKey(scene, key);
}

} // namespace engine
