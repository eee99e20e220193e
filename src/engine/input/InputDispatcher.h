// Hands touches, the wheel and keys to the running scene: to the listeners with a fixed priority first
// (lowest number first), then from the topmost visible node down.
#pragma once

#include "engine/input/Touch.h"

#include <optional>
#include <vector>

namespace engine {

class InputDispatcher {
public:
    void touchBegan(Node& scene, Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void cancelTouch();
    /// Cancels the touch for the descendants of `node`, as when a press on a list's button turns into a drag.
    void takeTouchFromDescendants(const Node& node);

    void wheel(Node& scene, Vec2 point, float notches);
    void keyReleased(Node& scene, Key key);

    /// What lies under the finger has changed, as when a tap opens or closes a dialog: the second tap of a
    /// quick double tap on the last press goes to nobody, so that it cannot act on what the player has not
    /// seen yet or has just uncovered.
    void refuseSecondTap();
    /// A second tap begins this close to the press before it: less than the time, and within the points.
    static constexpr float secondTapPoints = 48;
    static constexpr double secondTapSeconds = 0.5;

    /// Touches are timed by the world's steps, paused or not.
    void advanceClock(double seconds) { seconds_ += seconds; }
    double clock() const { return seconds_; }

private:
    struct Press {
        Vec2 point;
        double seconds;
    };

    bool isSecondTapOf(const std::optional<Press>& press, Vec2 point) const;

    using Listeners = std::vector<Ref<TouchListener>>;
    using Phase = std::function<void(const Touch&)> TouchHandlers::*;

    void notify(const Listeners& listeners, Phase phase) const;

    Touch touch_;
    Listeners claimants_;
    std::optional<Press> lastPress_;
    std::optional<Press> refused_;
    double seconds_ = 0;
};

} // namespace engine
