// Hands touches, the wheel and keys to the running scene: to the listeners with a fixed priority first
// (lowest number first), then from the topmost visible node down.
//
// A press is judged by what lay under the finger when it began. A quick second tap acts on nothing that the
// first one changed. It is second when it begins less than `secondTapSeconds` after a tap and within
// `secondTapPoints` of it. A change is the tap's when its handlers made it, or when it asked for the scene
// change that made it; what a clock (an action, a timer) shows or takes away is no tap's. The second tap goes
// to nobody when:
// - what would take it was shown by the first tap, and would also take a touch where the first one landed:
//   it opened, or was rebuilt or made visible, under the finger;
// - what would take it was shown by the first tap, and what took the first tap has gone or been hidden: it
//   took that one's place;
// - the first tap sent away a node that covers, such as a dialog, and that node has left the scene;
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

    void notify(const Listeners& listeners, Phase phase);

    Touch touch_;
    /// The number of the press that began the touch in progress.
    std::uint64_t touchPress_ = 0;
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
