// The actions that change a node. Those that combine other actions are in Combinators.cpp.

#include "engine/action/Step.h"
#include "engine/scene/Sprite.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// A change over time. `begin` reads from the node whatever the change starts from, and `apply` gets that
/// back with the share of the way made.
template <class Begin, class Apply>
class Tween : public Step {
public:
    Tween(float seconds, Begin begin, Apply apply)
        : seconds_(std::max(seconds, 0.f)), begin_(std::move(begin)), apply_(std::move(apply))
    {
    }

    std::unique_ptr<Step> clone() const override { return std::make_unique<Tween>(*this); }
    double duration() const override { return seconds_; }
    void setEasing(Easing curve) override { curve_ = curve; }

    // Plays on by one frame's time. A tween of 0.5 s that has reached 0.49 s and gets 0.02 s more
    // ends, and answers 0.01 s for whatever follows it.
    std::optional<double> advance(const Run& run, double seconds) override
    {
        // Read at the first step played rather than when the action is made, so that a move later
        // in a sequence starts where the one before it ended.
        if (!std::exchange(started_, true))
            start_ = begin_(run.node);
        elapsed_ += seconds;
        if (elapsed_ < seconds_ - timeTolerance) {
            const auto share = static_cast<float>(elapsed_ / seconds_);
            apply_(run.node, start_, curve_ ? curve_(share) : share);
            return {};
        }
        // The end skips the curve, so a change lands exactly on its target. A tween of zero
        // seconds comes straight here, which keeps the division above from dividing by zero.
        apply_(run.node, start_, 1.f);
        started_ = false;
        // Within the tolerance the elapsed time can be slightly short of the whole; the lower
        // bound keeps the unused time from going negative.
        return std::max(std::exchange(elapsed_, 0) - seconds_, 0.0);
    }

private:
    double seconds_;
    Begin begin_;
    Apply apply_;
    Easing curve_ = nullptr;
    // Handed to `apply` as an lvalue, so that an action can take it by reference and use it as its
    // running state, as `moveBy` and `animate` do.
    std::invoke_result_t<Begin, Node&> start_{};
    double elapsed_ = 0;
    bool started_ = false;
};

template <class Begin, class Apply>
Action change(float seconds, Begin begin, Apply apply)
{
    return Action(std::make_unique<Tween<Begin, Apply>>(seconds, std::move(begin), std::move(apply)));
}

Vec2 positionOf(Node& node)
{
    return node.position();
}

// One parabola per jump, zero at both ends. With two jumps, t = 0.25 gives phase 0.5 and 4 * 0.5 *
// 0.5 = 1, the full height; at t = 1 the phase wraps to 0, so the node lands on its target.
Vec2 jumpOffset(float height, int jumps, float t)
{
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

// Clamped because an easing curve may leave the range from 0 to 1.
int mixChannel(int from, int to, float t)
{
    return std::clamp(static_cast<int>(std::lround(glm::mix<float>(from, to, t))), 0, 255);
}

} // namespace

Action::Action() = default;
Action::Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
// Clones the step, since it holds the progress: two copies of one action play independently.
Action::Action(const Action& other) : step_(other.step_ ? other.step_->clone() : nullptr) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept
{
    step_.swap(other.step_);
    return *this;
}

float Action::duration() const
{
    return step_ ? static_cast<float>(step_->duration()) : 0;
}

Action moveTo(float seconds, Vec2 target)
{
    return change(seconds, positionOf,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(glm::mix(from, target, t)); });
}

Action moveBy(float seconds, Vec2 offset)
{
    // Adds each frame's part to wherever the node is by then, so that it combines with other moves.
    return change(
        seconds, [](Node&) { return 0.f; },
        [=](Node& node, float& made, float t) {
            // If t goes from 0.25 to 0.6 with an offset of 100, this adds 35.
            node.setPosition(node.position() + offset * (t - std::exchange(made, t)));
        });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target)
{
    return change(seconds, positionOf, [=](Node& node, Vec2 from, float t) {
        const float u = 1 - t;
        // The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
        node.setPosition(u * u * u * from + 3 * u * u * t * control1 + 3 * u * t * t * control2 +
                         t * t * t * target);
    });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps)
{
    return change(seconds, positionOf, [=](Node& node, Vec2 from, float t) {
        node.setPosition(glm::mix(from, target, t) + jumpOffset(height, jumps, t));
    });
}

// Sets the position from the start point each frame, so unlike `moveBy` it overrides other moves.
Action jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return change(seconds, positionOf, [=](Node& node, Vec2 from, float t) {
        node.setPosition(from + offset * t + jumpOffset(height, jumps, t));
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    const auto scaleOf = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
    return change(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(glm::mix(from.x, scaleX, t), glm::mix(from.y, scaleY, t));
    });
}

Action scaleThrough(std::initializer_list<ScaleKey> keys, float factor)
{
    std::vector<Action> steps;
    for (const ScaleKey& key : keys)
        steps.push_back(scaleTo(key.seconds, key.scale * factor));
    return sequence(std::move(steps));
}

Action rotateTo(float seconds, float degrees)
{
    // Swaps the node's angle for an equal one within 180 degrees of the target. From 350 to 10 the
    // remainder is 20, so the turn starts at -10 and covers 20 degrees instead of 340.
    const auto nearestStart = [=](Node& node) {
        return degrees - std::remainder(degrees - node.rotation(), 360.f);
    };
    return change(seconds, nearestStart,
                  [=](Node& node, float from, float t) { node.setRotation(glm::mix(from, degrees, t)); });
}

Action rotateBy(float seconds, float degrees)
{
    return change(
        seconds, [](Node& node) { return node.rotation(); },
        [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(float seconds, int opacity)
{
    return change(
        seconds, [](Node& node) { return node.opacity(); },
        [=](Node& node, int from, float t) { node.setOpacity(mixChannel(from, opacity, t)); });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times)
{
    return change(
        seconds, [](Node& node) { return node.isVisible(); },
        [=](Node& node, bool wasVisible, float t) {
            // Each round is hidden for its first half and shown for its second; the last step
            // restores the visibility from before.
            node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.f) > 0.5f : wasVisible);
        });
}

Action animate(const std::vector<std::string>& frames, float secondsPerFrame)
{
    const int count = static_cast<int>(frames.size());
    return change(
        secondsPerFrame * count, [](Node&) { return -1; },
        [frames, count](Node& node, int& shown, float t) {
            // At t = 1 the product equals the count, hence the bound. With no frames the index is
            // -1, the same as the initial `shown`, so nothing is looked up.
            const int index = std::min(static_cast<int>(t * count), count - 1);
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && std::exchange(shown, index) != index)
                sprite->setFrame(frames[index]);
        });
}

Action tween(float seconds, std::function<void(Node&, float)> apply)
{
    return change(
        seconds, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

Action delay(float seconds)
{
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback)
{
    // A tween of no length: it runs once, with t at 1, and passes all its time on to the next
    // action.
    return callback ? tween(0, [callback = std::move(callback)](Node&, float) { callback(); }) : Action();
}

Action call(std::function<void(Node*)> callback)
{
    return callback ? tween(0, [callback = std::move(callback)](Node& node, float) { callback(&node); })
                    : Action();
}

Action show()
{
    return call([](Node* node) { node->setVisible(true); });
}

Action hide()
{
    return call([](Node* node) { node->setVisible(false); });
}

Action removeSelf()
{
    return call([](Node* node) { node->removeFromParent(); });
}

Action eased(Easing curve, Action action)
{
    if (action)
        action.step()->setEasing(curve);
    return action;
}

float Ease::sineIn(float t)
{
    // Starts slowly: half the time makes 1 - cos(45 degrees), about 0.29 of the way.
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

} // namespace engine
