#include "core/ui/Arrival.h"

#include "core/ui/ActionUtil.h"

#include <algorithm>

namespace zelvit {
namespace {

/// The tag of what an entrance awaits, so that its end shows however it comes.
constexpr int awaitedAction = 0x417272;

/// Some picture of the tree is drawn inside the visible area.
bool showsOnScreen(const Node& node, const Rect& screen)
{
    if (!node.isVisible())
        return false;
    if (node.showsPicture() && node.worldBox().intersects(screen))
        return true;
    return std::ranges::any_of(node.children(),
                               [&](const Ref<Node>& child) { return showsOnScreen(*child, screen); });
}

} // namespace

Arrival* Arrival::addTo(Node* owner)
{
    auto* arrival = engine::create<Arrival>();
    owner->addChild(arrival);
    return arrival;
}

void Arrival::beginEntrance()
{
    begun_ = true;
    life_ = Life::Entering;
    landed_ = false;
    awaited_.clear();
    seen_ = 0;
    face_ = nullptr;
    // What the finger holds was pressed on what lay there before this came over it.
    director().input().cancelTouch();
    watch();
}

void Arrival::popIn(Node* node)
{
    node->setOpacity(0);
    await({node, {}, true}, sequence(delay(0), fadeIn(ActionUtil::bubbleFadeSeconds), ActionUtil::pop()));
}

void Arrival::await(Node* node, Action action, std::function<void()> then)
{
    await({node, std::move(then)}, std::move(action));
}

void Arrival::await(Awaited awaited, Action action)
{
    Node* node = awaited.node.get();
    awaited_.push_back(std::move(awaited));
    node->run(sequence(std::move(action), call([self = Weak<Arrival>(this), node] {
                           if (self)
                               self->ended(node);
                       })),
              awaitedAction);
    // What plays after the landing plays as it comes all the same: it arrives again once that has ended.
    if (landed_)
        reenter();
    watch();
}

void Arrival::ended(const Node* node)
{
    const auto each =
        std::ranges::find(awaited_, node, [](const Awaited& awaited) { return awaited.node.get(); });
    if (each == awaited_.end())
        return;
    finish(each);
    settle();
}

void Arrival::finish(std::vector<Awaited>::iterator each)
{
    // Taken out first: what follows its end may await more.
    const Awaited done = std::move(*each);
    awaited_.erase(each);
    if (done.node && done.popsIn) {
        done.node->setOpacity(255);
        done.node->setScale(1);
    }
    if (done.then)
        done.then();
}

void Arrival::landed()
{
    landed_ = true;
    settle();
}

void Arrival::close()
{
    life_ = Life::Closing;
    director().input().cancelTouch();
}

void Arrival::onEnter()
{
    if (!begun_ || life_ == Life::Closing || life_ == Life::Gone)
        return;
    seeAnew();
    face_ = nullptr;
    watch();
}

void Arrival::watch()
{
    if (!isRunning() || std::exchange(watching_, true))
        return;
    director().watchShownFrames(*this, [this] {
        watching_ = watchFrame();
        return watching_;
    });
}

bool Arrival::watchFrame()
{
    if (!isRunning())
        return false;
    // What was stopped before its end, or has gone, has ended all the same.
    const auto hasEnded = [](const Awaited& each) {
        return !each.node || !each.node->hasActionsByTag(awaitedAction);
    };
    for (auto each = std::ranges::find_if(awaited_, hasEnded); each != awaited_.end();
         each = std::ranges::find_if(awaited_, hasEnded))
        finish(each);
    if (life_ == Life::Closing || life_ == Life::Gone)
        return false;
    look();
    settle();
    return true;
}

void Arrival::look()
{
    Node* owner = parent();
    if (showsAnotherFace())
        seeAnew();
    face_ = face();
    if (!owner->isShown()) {
        seeAnew();
        return;
    }
    if (life_ == Life::Entering && showsOnScreen(*owner, Rect{{0, 0}, visibleSize()}))
        seen_ += director().frameInterval();
}

Node* Arrival::face() const
{
    Node* owner = parent();
    const auto& children = owner->children();
    // A dialog over it, with an arrival of its own, is not what it shows.
    const auto layer = std::find_if(children.rbegin(), children.rend(), [](const Ref<Node>& child) {
        return child->isVisible() && dynamic_cast<const Layer*>(child.get()) &&
               !dynamic_cast<const ColorLayer*>(child.get()) &&
               std::ranges::none_of(child->children(), [](const Ref<Node>& grandchild) {
                   return dynamic_cast<const Arrival*>(grandchild.get()) != nullptr;
               });
    });
    return layer == children.rend() ? owner : layer->get();
}

bool Arrival::showsAnotherFace() const
{
    return face_ && parent() && face() != face_.get();
}

void Arrival::seeAnew()
{
    seen_ = 0;
    reenter();
}

void Arrival::reenter()
{
    if (life_ != Life::Arrived)
        return;
    life_ = Life::Entering;
    // What the finger holds was pressed on what the player is to see anew.
    director().input().cancelTouch();
}

void Arrival::settle()
{
    if (life_ != Life::Entering || !landed_ || !awaited_.empty() || seen_ < seenSeconds - timeTolerance)
        return;
    life_ = Life::Arrived;
}

} // namespace zelvit
