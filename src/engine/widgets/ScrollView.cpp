#include "engine/widgets/ScrollView.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float pointsPerWheelNotch = 90;
/// The share of a drag that moves content which is already past its end.
constexpr float overpullShare = 0.4f;

// What is left after a frame: of a fling's speed, of its speed past an end, and of the way back from there.
constexpr float friction = 0.95f;
constexpr float frictionPastEnd = 0.5f;
constexpr float springBack = 0.8f;
constexpr float restingSpeed = 15;

} // namespace

ScrollView::ScrollView(Size viewSize) : container_(Node::create())
{
    setSize(viewSize);
    container_->setSize(viewSize);
    addChild(container_);

    addTouchListener({
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended =
            [this](const Touch& touch) {
                held_ = false;
                if (!dragging_)
                    tapped(touch.location);
            },
        .cancelled = [this](const Touch&) { letGo(); },
        .wheel =
            [this](Vec2 point, float notches) {
                if (!containsWorldPoint(point))
                    return false;
                const float distance = notches * pointsPerWheelNotch;
                velocity_ = {0, 0};
                setContentOffset(
                    clamped(contentOffset() +
                            (direction_ == Direction::Horizontal ? Vec2{distance, 0} : Vec2{0, -distance})));
                return true;
            },
        .takerAt = [this](Vec2 point) -> Node* { return containsWorldPoint(point) ? this : nullptr; },
        .watchesDescendants = true,
    });
    schedule(&ScrollView::glide);
}

void ScrollView::setContentOffset(Vec2 offset)
{
    container_->setPosition(offset);
    didScroll();
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

Vec2 ScrollView::minOffset() const
{
    return {std::min(width() - container_->width(), 0.f), height() - container_->height()};
}

Vec2 ScrollView::maxOffset() const
{
    return {0, std::max(height() - container_->height(), 0.f)};
}

Vec2 ScrollView::along(Vec2 v) const
{
    return {direction_ == Direction::Vertical ? 0 : v.x, direction_ == Direction::Horizontal ? 0 : v.y};
}

Vec2 ScrollView::clamped(Vec2 offset) const
{
    return glm::clamp(offset, minOffset(), maxOffset());
}

bool ScrollView::grab(const Touch& touch)
{
    if (!containsWorldPoint(touch.location))
        return false;
    // A touch on a view that visibly moves by itself only stops it, as on any phone: what glides under the
    // finger is not what the player aimed at. The touch then counts as a drag from the start. Content that
    // creeps too slowly to be seen is at rest to the player, and a touch on it is a tap like any other.
    const bool gliding = movesVisibly();
    held_ = true;
    dragging_ = gliding;
    velocity_ = draggedThisFrame_ = {0, 0};
    if (gliding)
        director().input().takeTouchFromDescendants(*this);
    return true;
}

void ScrollView::drag(const Touch& touch)
{
    if (!dragging_) {
        if (glm::length(along(touch.location - touch.start)) < dragThreshold)
            return;
        dragging_ = true;
        director().input().takeTouchFromDescendants(*this);
    }
    Vec2 moved = along(toLocal(touch.location) - toLocal(touch.previous));
    if (clamped(contentOffset()) != contentOffset())
        moved *= overpullShare;
    draggedThisFrame_ += moveContentTo(contentOffset() + moved);
}

void ScrollView::letGo()
{
    // The finger's speed is not the content's to keep: what took the touch, such as a dialog that came over
    // the view, wants it to stand. Content pulled past an end still goes back to that end, and no further.
    held_ = false;
    velocity_ = draggedThisFrame_ = {0, 0};
}

void ScrollView::glide(float seconds)
{
    if (held_) {
        // Averaged over a few frames: touch events do not come once a frame.
        velocity_ = glm::mix(velocity_, std::exchange(draggedThisFrame_, {0, 0}) / seconds, 0.4f);
        return;
    }

    const Step step = nextStep(seconds);
    velocity_ = step.velocity;
    if (step.offset != contentOffset())
        moveContentTo(step.offset);
}

ScrollView::Step ScrollView::nextStep(float seconds) const
{
    Vec2 offset = contentOffset() + velocity_ * seconds;
    const Vec2 overshoot = offset - clamped(offset);
    Vec2 velocity = velocity_ * (overshoot == Vec2{0, 0} ? friction : frictionPastEnd);
    if (glm::length(velocity) < restingSpeed)
        velocity = {0, 0};
    offset = clamped(offset) + (glm::length(overshoot) < 0.5f ? Vec2{0, 0} : overshoot * springBack);
    return {offset, velocity};
}

bool ScrollView::movesVisibly() const
{
    if (held_)
        return false;
    const float frame = static_cast<float>(director().frameInterval());
    return glm::length(nextStep(frame).offset - contentOffset()) >= visibleStep;
}

Vec2 ScrollView::moveContentTo(Vec2 offset)
{
    const Vec2 before = contentOffset();
    setContentOffset(offset);
    // Content that the delegate holds where it stands, at an end of its own, has no speed that way: a touch
    // on it is a tap.
    for (int axis = 0; axis < 2; ++axis)
        if (contentOffset()[axis] != offset[axis])
            velocity_[axis] = 0;
    return contentOffset() - before;
}

void ScrollView::onExit()
{
    held_ = false;
}

void ScrollView::drawTree(Renderer& renderer, const DrawState& state)
{
    renderer.pushClipRect(state.toWorld.apply(Rect{{0, 0}, size()}));
    Node::drawTree(renderer, state);
    renderer.popClipRect();
}

} // namespace engine
