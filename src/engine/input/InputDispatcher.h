// Hands touches, the wheel and keys to the running scene: to the listeners with a fixed priority first
// (lowest number first), then from the topmost visible node down.
//
// A press is judged by what lay under the finger when it began. The second tap of a quick double tap acts
// on nothing that the first one changed: a touch that begins less than `secondTapSeconds` after a tap, and
// within `secondTapPoints` of it, goes to nobody when what would take it was shown after that tap began and
// before the next one, and lies under that tap too or has taken the place of what took it (it opened, or
// was rebuilt, under the finger), or when the tap sent away something that covered the place (it was
// uncovered).
#pragma once

#include "engine/input/Touch.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {

class InputDispatcher {
public:
    void touchBegan(Node& scene, Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    /// The touch in progress acts on nothing more, on move or on release; its listeners hear it cancelled.
    void cancelTouch();
    /// Cancels the touch for the descendants of `node`, as when a press on a list's button turns into a drag.
    void takeTouchFromDescendants(const Node& node);

    void wheel(Node& scene, Vec2 point, float notches);
    /// A second Back within `secondTapSeconds` of the one before goes to nobody.
    void keyReleased(Node& scene, Key key);

    /// What lies under the finger has changed because of the last press, in a way that the engine cannot
    /// see by itself, as when a menu unfolds beside it: the second tap of a quick double tap goes to nobody,
    /// whatever would take it.
    void refuseSecondTap();
    /// The covering node is on its way out because of the last press: what it uncovers once it has gone takes
    /// no second tap of that press, however long the way out takes.
    void beginsToSendAway(Node& cover);
    /// A covering node has left the scene.
    void uncovered(const Node& cover);
    /// A second tap begins this close to the press before it: less than the time, and within the points.
    /// About the double-tap slop of a phone.
    static constexpr float secondTapPoints = 150;
    static constexpr double secondTapSeconds = 0.5;

    /// The number of presses begun so far: the number of the last one, with which what is shown now comes.
    std::uint64_t pressesBegun() const { return presses_; }

    /// Touches are timed by the world's steps, paused or not.
    void advanceClock(double seconds) { seconds_ += seconds; }
    /// The time of the world's steps, in seconds.
    double clock() const { return seconds_; }
    /// Less than `secondTapSeconds` have passed since that time of the clock.
    bool isWithinSecondTap(double since) const;

private:
    bool isSecondTapOf(const Press& press, Vec2 point) const;
    /// The listener's node, or an ancestor, was shown while a recent tap near the point was the last one,
    /// and it took that tap's place: what was shown lies under that tap too, or what took the tap has gone.
    bool isNewTo(const TouchListener& listener, Vec2 point) const;

    using Listeners = std::vector<Ref<TouchListener>>;
    using Phase = std::function<void(const Touch&)> TouchHandlers::*;

    void notify(const Listeners& listeners, Phase phase) const;

    Touch touch_;
    Listeners claimants_;
    /// Counts cancellations, so that a touch cancelled while it is handed out goes no further.
    std::uint64_t cancellations_ = 0;
    std::uint64_t presses_ = 0;
    struct Recent {
        Press press;
        /// What swallowed it, if anything did.
        Weak<Node> taker;
        bool taken = false;
    };
    /// The presses of the last `secondTapSeconds`, the latest last.
    std::deque<Recent> recent_;
    /// Presses whose second tap goes to nobody, whatever takes it.
    std::vector<Press> refused_;
    double seconds_ = 0;
    std::optional<double> lastBack_;
};

} // namespace engine
