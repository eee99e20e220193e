// Hands touches, the wheel and keys to the running scene: to the listeners with a fixed priority first
// (lowest number first), then from the topmost visible node down. One finger counts: the hosts send the
// first finger only, and a touch that begins while another is in progress ends that one, cancelled.
//
// No listener, of a fixed priority or not, hears a touch or the wheel while a node that covers, such as a
// modal dialog, lies above its node: drawn later in the running scene, shown at the point (it and its
// ancestors visible, and not clipped away there by an ancestor such as a list), and neither the listener's
// node nor an ancestor of it. So a dialog's own listeners, and those of what it holds, hear its touches, and
// what lies beneath it hears again once it has gone or been hidden. A cover that comes during a touch, by
// joining the scene or being made visible, takes the touch from the listeners that it now hides: they hear
// it cancelled, and no more of it.
//
// A press is judged by what lay under the finger when it began. A quick second tap acts on nothing that the
// first one changed: it is second when it begins less than `secondTapSeconds` after the first one began and
// within `secondTapPoints` of where that began. A press that the finger drags `dragThreshold` or further
// from where it began is no tap, and has no second tap. What the first tap showed is what joined the scene or
// was made visible while its handlers ran, or in the scene change that it asked for; what a clock (an action,
// a timer) shows is no tap's. The second tap goes to nobody when:
// - what would take it lies inside a node that the first tap showed, and so does what would take a touch
//   where the first one landed: the tap opened, rebuilt or showed it under the finger;
// - what would take it lies inside a node that the first tap showed, and what took the first tap has gone or
//   been hidden since, by the tap or by a clock: the node took that one's place;
// - the first tap removed a node that covers, or began to send it away (`beginsToSendAway`), and it has left
//   the scene since; one that a clock alone sends away counts for no tap;
// - or a screen said that the first tap changed what lies under the finger (`refuseSecondTap`).
// What would take a touch is the first listener that would swallow it, down to the item of a menu. One that
// lets the touch go on is never taken for new: it hears a second tap unless that tap goes to nobody.
#pragma once

#include "engine/input/Touch.h"

#include <deque>
#include <optional>
#include <utility>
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

    /// The press that what changes now is charged to, by its number: the one whose handlers run, or the one
    /// whose scene change is under way. 0 while a clock, a key or the host changes things.
    std::uint64_t actingPress() const { return acting_; }

    /// What lies under the finger has changed because of the acting press, in a way that the engine cannot
    /// see by itself, as when a menu unfolds beside it: the second tap of a quick double tap goes to nobody,
    /// whatever would take it.
    void refuseSecondTap();
    /// The acting press has begun to send the covering node away: what it uncovers once it has gone takes no
    /// second tap of that press, however long the way out takes. Nothing for a node sent away by a clock.
    void beginsToSendAway(Node& cover);
    /// A node that covers has left the scene. Its going is charged to the press that began to send it away,
    /// or else to the acting press.
    void uncovered(const Node& cover);
    /// The node has joined the running scene or been made visible. If it or a descendant covers, the touch
    /// in progress is taken from the listeners that it now hides.
    void shown(const Node& node);

    /// A second tap begins this close to the press before it: less than the time, and within the points.
    /// About the double-tap slop of a phone.
    static constexpr float secondTapPoints = 150;
    static constexpr double secondTapSeconds = 0.5;

    /// Touches are timed by the world's steps, paused or not.
    void advanceClock(double seconds) { seconds_ += seconds; }
    /// The time of the world's steps, in seconds.
    double clock() const { return seconds_; }
    /// Less than `secondTapSeconds` have passed since that time of the clock.
    bool isWithinSecondTap(double since) const;

private:
    // The director charges a scene change to the press that asked for it.
    friend class Director;

    /// While it lives, what changes is charged to the press of that number, or to none for 0.
    class Acting {
    public:
        Acting(InputDispatcher& input, std::uint64_t press)
            : input_(input), before_(std::exchange(input.acting_, press))
        {
        }
        ~Acting() { input_.acting_ = before_; }
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        InputDispatcher& input_;
        std::uint64_t before_;
    };

    struct Recent {
        Press press;
        /// What took it, if a listener that swallows did.
        Weak<Node> taker{};
        bool taken = false;
        /// Its second tap goes to nobody, whatever would take it.
        bool refusesSecondTap = false;
    };
    /// A node that covers, and the press that began to send it away.
    struct SentAway {
        Weak<Node> cover;
        std::uint64_t press = 0;
    };

    bool isSecondTapOf(const Press& press, Vec2 point) const;
    /// `taker`, which would take a touch at the point, came with a recent tap near it: the tap showed it or
    /// an ancestor, under the finger or in place of what took that tap.
    bool cameWithRecentTap(const Node& scene, const Node& taker, Vec2 point) const;
    /// The recent press of that number; null for 0 or a press older than the recent ones.
    Recent* recent(std::uint64_t press);

    using Listeners = std::vector<Ref<TouchListener>>;
    using Phase = std::function<void(const Touch&)> TouchHandlers::*;

    /// Offers the touch that has begun to the listeners at the point, in turn.
    void handOut(Node& scene, Vec2 point);
    /// The touch in progress is cancelled for the listeners that lose it, and they hear no more of it.
    void takeTouchFrom(const std::function<bool(const TouchListener&)>& loses);
    void takeTouchFrom(const Listeners& hidden);
    void notify(const Listeners& listeners, Phase phase);

    Touch touch_;
    /// The scene that the touch in progress began in.
    Weak<Node> scene_;
    /// The number of the press that began the touch in progress.
    std::uint64_t touchPress_ = 0;
    /// The touch is being offered to the listeners at its point.
    bool beginning_ = false;
    /// Counts the times that a node that covers came during a touch.
    std::uint64_t coversShown_ = 0;
    Listeners claimants_;
    /// Counts cancellations, so that a touch cancelled while it is handed out goes no further.
    std::uint64_t cancellations_ = 0;
    std::uint64_t presses_ = 0;
    std::uint64_t acting_ = 0;
    /// The presses of the last `secondTapSeconds`, the latest last.
    std::deque<Recent> recent_;
    std::vector<SentAway> sentAway_;
    double seconds_ = 0;
    std::optional<double> lastBack_;
};

} // namespace engine
