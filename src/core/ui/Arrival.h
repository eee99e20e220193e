// The life of what comes over the screen and takes its taps, a dialog, the hub menu or a lesson: it takes
// none until a player can have seen it. That is once it has been in sight for half a second and what plays as
// it comes, such as its buttons' pop-in, has ended, to the last bounce; a tap before then was meant for what
// lay there before it came.
#pragma once

#include "core/Common.h"

#include <functional>
#include <vector>

namespace zelvit {

class Arrival : public Node {
public:
    /// In order, but for an arrival that has to be seen anew. What has no entrance has arrived as soon as it
    /// is made.
    enum class Life { Entering, Arrived, Closing, Gone };

    /// How long it is in sight before it takes a tap.
    static constexpr double seenSeconds = 0.5;

    /// Added to the owner, whose life it keeps.
    static Arrival* addTo(Node* owner);

    /// An entrance begins. It ends once the owner has landed, what it awaits has ended, and the owner has
    /// been in sight for `seenSeconds`. In sight is a shown frame (see `Director::watchShownFrames`) with the
    /// owner and its ancestors shown and some picture of it on the screen. What it shows is its topmost
    /// layer, such as a panel or a confirmation in place of it, or else the owner itself; a dialog over it is
    /// not. Hidden and shown again, added again, or showing another layer, it has to be seen anew; a trip to
    /// the background changes nothing. The touch in progress acts on nothing more: it was pressed on what lay
    /// there before.
    void beginEntrance();
    /// Pops the node in, from transparent, and awaits its last bounce.
    void popIn(Node* node);
    /// The node plays the action as part of the entrance, which awaits its end. However the action ends, run
    /// out or stopped, or its node gone, `then` runs and the entrance goes on; a pop-in stopped half way
    /// leaves its node as it rests. Awaited once the owner has arrived, it is entering again until the action
    /// ends, and the touch in progress acts on nothing more.
    void await(Node* node, Action action, std::function<void()> then = {});
    /// What moves the owner in, such as a sliding panel, has ended.
    void landed();
    /// It is on its way out, and arrives no more. The touch in progress acts on nothing more.
    void close();
    /// It has gone, and is being removed.
    void end() { life_ = Life::Gone; }

    /// An arrived owner that shows another layer than in its last shown frame is entering from that moment,
    /// for whatever asks, though it counts the change at its next shown frame.
    Life life() const { return life_ == Life::Arrived && showsAnotherFace() ? Life::Entering : life_; }
    bool hasArrived() const { return life() == Life::Arrived; }
    /// The last entrance has brought the owner to its place; what it awaits may still be playing.
    bool hasLanded() const { return landed_; }

private:
    struct Awaited {
        Weak<Node> node;
        /// What follows its end, however it comes.
        std::function<void()> then;
        /// A pop-in, which leaves the node opaque at its full size.
        bool popsIn = false;
    };

    /// Each time it joins the running scene it has to be seen anew.
    void onEnter() override;
    void await(Awaited awaited, Action action);
    /// Once a shown frame; answers whether to go on.
    bool watchFrame();
    /// Sees whether it is in sight, and counts the frame if so.
    void look();
    /// The layer that it shows; see `beginEntrance`.
    Node* face() const;
    /// It shows another layer than it did in its last shown frame.
    bool showsAnotherFace() const;
    /// Arrives if the time has come.
    void settle();
    /// It has to be seen again; if it had arrived, the touch in progress acts on nothing more.
    void seeAnew();
    /// If it had arrived, it is entering again, and the touch in progress acts on nothing more.
    void reenter();
    /// What was awaited has ended: it is taken out, it rests, and what follows it runs.
    void finish(std::vector<Awaited>::iterator each);
    void watch();
    void ended(const Node* node);

    Life life_ = Life::Arrived;
    /// An entrance has begun once: only then does it have to be seen.
    bool begun_ = false;
    bool landed_ = false;
    bool watching_ = false;
    /// How long it has been in sight in this entrance.
    double seen_ = 0;
    Weak<Node> face_;
    std::vector<Awaited> awaited_;
};

} // namespace zelvit
