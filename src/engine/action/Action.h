// Timelines. An `Action` is a value that describes a change over time; `Node::run` plays a copy of it.
//
//     node->run(sequence(delay(0.3f), together(fadeIn(0.1f), scaleTo(0.1f, 1.2f)), call([this] { open();
//     })));
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Times this close count as the same, so that sixty steps of 1/60 s make a second, and a half second summed
/// from steps is a half second.
inline constexpr double timeTolerance = 1e-5;

class Node;
class Step;

class Action {
public:
    /// The action that does nothing and takes no time: an optional callback that was not given.
    Action();
    explicit Action(std::unique_ptr<Step> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    explicit operator bool() const { return step_ != nullptr; }
    /// In seconds; infinite for `forever`.
    float duration() const;
    Step* step() const { return step_.get(); }

private:
    std::unique_ptr<Step> step_;
};

Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
/// Along a cubic curve; all points are in the parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
struct ScaleKey {
    float seconds;
    float scale;
};
/// One `scaleTo` after another, each scale multiplied by `factor`.
Action scaleThrough(std::initializer_list<ScaleKey> keys, float factor = 1);

/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

/// Fades start from the opacity that the node has when they begin.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action blink(float seconds, int times);

/// Shows atlas frames one after another on a sprite, and stays on the last.
Action animate(const std::vector<std::string>& frames, float secondsPerFrame);
/// Calls `apply` every frame with the share of the time that has passed, ending with exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

Action delay(float seconds);
Action call(std::function<void()> callback);
/// The callback gets the node that runs the action.
Action call(std::function<void(Node*)> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// Lasts as long as the longest of the actions.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... More>
Action sequence(Action first, Action second, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(more)...});
}

template <class... More>
Action together(Action first, Action second, More... more)
{
    return together(std::vector<Action>{std::move(first), std::move(second), std::move(more)...});
}

/// Maps the share of time that has passed to the share of the way that has been made.
using Easing = float (*)(float);
namespace Ease {
float sineIn(float t);
} // namespace Ease

/// Applies the curve to each timed change in the action.
Action eased(Easing curve, Action action);

} // namespace engine
