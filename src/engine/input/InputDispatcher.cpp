#include "engine/input/InputDispatcher.h"

#include "engine/scene/Node.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {

using Listeners = std::vector<Ref<TouchListener>>;

/// Appends the tree's listeners from the top down. Hidden and clipped nodes give only those of fixed
/// priority.
void collect(const Node& node, Vec2 point, bool reachable, Listeners& out)
{
    reachable = reachable && node.isVisible();
    const bool childrenReachable = reachable && !node.clipsPoint(point);
    auto child = node.children().rbegin();
    for (; child != node.children().rend() && (*child)->zOrder() >= 0; ++child)
        collect(**child, point, childrenReachable, out);
    for (const auto& listener : node.touchListeners())
        if (reachable || listener->priority != 0)
            out.push_back(listener);
    for (; child != node.children().rend(); ++child)
        collect(**child, point, childrenReachable, out);
}

Listeners listenersAt(const Node& scene, Vec2 point)
{
    Listeners listeners;
    collect(scene, point, true, listeners);
    std::ranges::stable_sort(listeners, {}, [](const auto& listener) {
        return std::pair(listener->priority == 0, listener->priority);
    });
    return listeners;
}

bool isActive(const TouchListener& listener)
{
    return listener.owner() && listener.owner()->isRunning();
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
    const bool refused = isSecondTapOf(refused_, point);
    lastPress_ = Press{point, seconds_};
    if (refused)
        return;

    const Node* swallower = nullptr;
    for (const auto& listener : listenersAt(scene, point)) {
        const TouchHandlers& handlers = listener->handlers;
        if (!isActive(*listener) || !handlers.began)
            continue;
        const Node* owner = listener->owner();
        if (swallower && !(handlers.watchesDescendants && swallower->isDescendantOf(*owner)))
            continue;
        if (!handlers.began(touch_))
            continue;
        claimants_.push_back(listener);
        if (handlers.swallows && !swallower)
            swallower = owner;
    }
}

void InputDispatcher::refuseSecondTap()
{
    refused_ = lastPress_;
}

bool InputDispatcher::isSecondTapOf(const std::optional<Press>& press, Vec2 point) const
{
    // A little slack, since the clock is a sum of steps.
    constexpr double slack = 1e-6;
    return press && seconds_ - press->seconds <= secondTapSeconds + slack &&
           glm::distance(point, press->point) <= secondTapPoints;
}

void InputDispatcher::touchMoved(Vec2 point)
{
    touch_.previous = std::exchange(touch_.location, point);
    notify(Listeners(claimants_), &TouchHandlers::moved);
}

void InputDispatcher::touchEnded(Vec2 point)
{
    if (point != touch_.location)
        touchMoved(point);
    notify(std::exchange(claimants_, {}), &TouchHandlers::ended);
}

void InputDispatcher::cancelTouch()
{
    notify(std::exchange(claimants_, {}), &TouchHandlers::cancelled);
}

void InputDispatcher::takeTouchFromDescendants(const Node& node)
{
    const auto others = std::ranges::stable_partition(claimants_, [&](const auto& listener) {
        return !listener->owner() || !listener->owner()->isDescendantOf(node);
    });
    const Listeners losers(others.begin(), others.end());
    claimants_.erase(others.begin(), others.end());
    notify(losers, &TouchHandlers::cancelled);
}

void InputDispatcher::notify(const Listeners& listeners, Phase phase) const
{
    for (const auto& listener : listeners)
        if (const auto& handler = listener->handlers.*phase; handler && isActive(*listener))
            handler(touch_);
}

void InputDispatcher::wheel(Node& scene, Vec2 point, float notches)
{
    for (const auto& listener : listenersAt(scene, point))
        if (listener->handlers.wheel && listener->handlers.wheel(point, notches))
            return;
}

void InputDispatcher::keyReleased(Node& scene, Key key)
{
    sendKey(scene, key);
}

} // namespace engine
