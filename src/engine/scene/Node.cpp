/*
 * Implements the scene tree: placement, ordering, life cycle and drawing. A node attached to a
 * running parent goes through `enter` and then `finishEntering`; leaving goes through `exit`, and
 * `cleanUp` additionally ends its actions and timers. Parents own their children, while the
 * pointer back to the parent is plain and has to be cleared by hand. Actions and timers live in
 * the director's scheduler, keyed by node. Drawing walks down from the root, combining transform,
 * colour and opacity on the way.
 */
#include "engine/scene/Node.h"

#include "engine/action/Scheduler.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cassert>

namespace engine {

Node::~Node()
{
    // A node may outlive the director, and then there is no scheduler left to tell.
    if (knownToScheduler_ && hasDirector()) {
        stopAllActions();
        unscheduleAll();
    }
    // A child that is still referenced elsewhere lives on and must not keep a pointer to this
    // node.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

Transform Node::toParentTransform() const
{
    // The point that rotation and scale turn about. For a size of 100 by 50 and a middle anchor it
    // is (50, 25); when the anchor is ignored for position, a node at (0, 0) has its pivot placed
    // at (50, 25), which puts its bottom left corner at (0, 0).
    const Vec2 pivot = size_.at(anchor_.x, anchor_.y);
    return Transform::placing(ignoresAnchor_ ? position_ + pivot : position_, rotation_, scale_, pivot);
}

Transform Node::toWorldTransform() const
{
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::setOpacity(int opacity)
{
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

int Node::displayedOpacity() const
{
    // The climb stops at the first parent that does not cascade, whose own opacity then has no
    // effect here.
    return parent_ && parent_->cascadesOpacity_ ? modulate(opacity_, parent_->displayedOpacity()) : opacity_;
}

bool Node::isShown() const
{
    if (!running_)
        return false;
    for (const Node* above = this; above; above = above->parent_)
        if (!above->visible_)
            return false;
    return true;
}

bool Node::isDescendantOf(const Node& ancestor) const
{
    // A node does not count as its own descendant.
    return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int z)
{
    if (child)
        addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child)
        return;
    // A node has one parent at most; detach it before adding it elsewhere.
    assert(!child->parent_ && child != this);
    child->zOrder_ = z;
    child->tag_ = tag;
    // Linked and inserted before entering, because `enter` refuses a node whose parent is not
    // running and its hooks may look at the tree.
    child->parent_ = this;
    insertChild(child);
    if (running_) {
        child->enter();
        director().input().shown(*child);
    }
    // While the parent is still in its own `onEnter`, this is false, and the parent's
    // `finishEntering` reaches the child later.
    if (appeared_)
        child->finishEntering();
}

void Node::insertChild(Node* child)
{
    // Keeps the children sorted by z, newcomers after equals: adding z 0 to the orders 0, 0, 1
    // puts it third. `drawTree` relies on this order.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {},
                                                [](const auto& sibling) { return sibling->zOrder_; });
    children_.emplace(place, child);
}

Node* Node::findChild(int tag) const
{
    const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::detach()
{
    if (!parent_)
        return;
    // The parent's reference may be the last one, and the node is still used after it is erased.
    keepForFrame(this);
    exit();
    // An exit hook may have removed the node already.
    if (parent_)
        std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeFromParent()
{
    // Detaching alone leaves actions and timers waiting for a return; the clean-up ends them for
    // the whole subtree.
    detach();
    cleanUp();
}

void Node::removeChildByTag(int tag)
{
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

void Node::removeAllChildren()
{
    // Looks at the list afresh each time round, since exit hooks may remove siblings as well.
    while (!children_.empty())
        children_.back()->removeFromParent();
}

void Node::run(Action action, int actionTag)
{
    director().scheduler().run(*this, std::move(action), actionTag);
}

void Node::stopActionsByTag(int actionTag)
{
    director().scheduler().stopActions(*this, actionTag);
}

void Node::stopAllActions()
{
    director().scheduler().stopActions(*this);
}

bool Node::hasActions() const
{
    return director().scheduler().hasActions(*this);
}

bool Node::hasActionsByTag(int actionTag) const
{
    return director().scheduler().hasActions(*this, actionTag);
}

void Node::addTimer(TimerKey key, float interval, bool repeats, std::function<void(float)> step)
{
    director().scheduler().schedule(*this, key, interval, repeats, std::move(step));
}

void Node::removeTimer(TimerKey key)
{
    director().scheduler().unschedule(*this, key);
}

bool Node::hasTimer(TimerKey key) const
{
    return director().scheduler().isScheduled(*this, key);
}

void Node::unscheduleAll()
{
    director().scheduler().unschedule(*this);
}

TouchListener* Node::addTouchListener(TouchHandlers handlers, int fixedPriority)
{
    // Read before the handlers are moved into the listener.
    const bool covers = handlers.covers;
    TouchListener* listener = touchListeners_.emplace_back(
        engine::create<TouchListener>(*this, std::move(handlers), fixedPriority));
    if (covers && running_)
        director().input().shown(*this);
    return listener;
}

bool Node::covers() const
{
    return std::ranges::any_of(touchListeners_,
                               [](const auto& listener) { return listener->handlers.covers; });
}

// The hooks may add and remove nodes, so these walk a copy of the children and skip what has been dealt with.

void Node::setVisible(bool visible)
{
    // True just for the change from hidden to visible, so showing a visible node again does not
    // record a new press.
    const bool shown = visible && !visible_;
    if (shown)
        shownByPress_ = director().input().actingPress();
    visible_ = visible;
    if (shown && running_)
        director().input().shown(*this);
}

void Node::enter()
{
    // A node added by a parent's `onEnter` has already entered when the parent's loop reaches it,
    // and this check keeps its hook from running twice.
    if (running_ || (parent_ && !parent_->running_))
        return;
    running_ = true;
    shownByPress_ = director().input().actingPress();
    onEnter();
    // Copied after `onEnter`, so children added there are included. One that a sibling's hook has
    // removed no longer has this parent and is skipped.
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            child->enter();
}

void Node::finishEntering()
{
    // Also skips a child that a hook has taken out of the running tree since the copy was made.
    if (!running_ || appeared_)
        return;
    appeared_ = true;
    onAppeared();
    for (const auto& child : std::vector(children_))
        child->finishEntering();
}

void Node::exit()
{
    if (!running_)
        return;
    // Cleared before any hook runs, so a hook that detaches this node again finds `exit` with
    // nothing left to do. Children exit before their parent's `onExit`.
    running_ = appeared_ = false;
    for (const auto& child : std::vector(children_))
        child->exit();
    onExit();
    if (covers())
        director().input().uncovered(*this);
}

void Node::cleanUp()
{
    // The flag spares nodes without scheduled work the two calls; the children are visited either
    // way.
    if (std::exchange(knownToScheduler_, false)) {
        stopAllActions();
        unscheduleAll();
    }
    for (const auto& child : children_)
        child->cleanUp();
}

void Node::visit(Renderer& renderer, const DrawState& inherited)
{
    // Hides the whole subtree, whatever the children's own visibility.
    if (!visible_)
        return;
    const Color3 tint = inherited.color;
    drawTree(renderer, {inherited.toWorld * toParentTransform(),
                        {modulate(color_.r, tint.r), modulate(color_.g, tint.g), modulate(color_.b, tint.b)},
                        modulate(opacity_, inherited.opacity)});
}

void Node::drawTree(Renderer& renderer, const DrawState& state)
{
    // Where a property does not cascade, the children start from the default colour or from full
    // opacity, 255, instead of this node's value.
    const DrawState passedOn{state.toWorld, cascadesColor_ ? state.color : Color3{},
                             cascadesOpacity_ ? state.opacity : 255};
    // The sort order lets one iterator serve both loops: negative z goes behind this node's own
    // drawing, the rest in front. Drawing must not add or remove children of this node, as that
    // would invalidate the iterator.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(renderer, passedOn);
    // A fully transparent node skips its own drawing, yet its children are still visited because
    // they may not inherit the opacity.
    if (state.opacity > 0)
        draw(renderer, state);
    for (; child != children_.end(); ++child)
        (*child)->visit(renderer, passedOn);
}

} // namespace engine
