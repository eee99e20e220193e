// The life of what comes over the screen and takes its taps, a dialog or the hub menu: it takes none until a
// player can have seen it. That is once it has been on screen for half a second and its buttons have ended
// their pop-in, to the last bounce; a tap before then was meant for what lay there before it came.
#pragma once

#include "core/Common.h"

#include <functional>
#include <optional>
#include <vector>

namespace zelvit {

class Arrival : public Node {
public:
    /// In order. What has no entrance has arrived as soon as it is made.
    enum class Life { Entering, Arrived, Closing, Gone };

    /// How long it is on screen before it takes a tap.
    static constexpr double seenSeconds = 0.5;

    /// Added to the owner, whose life it keeps. `arrived` runs at the end of each entrance that is not cut
    /// short by a closing.
    static Arrival* addTo(Node* owner, std::function<void()> arrived);

    /// An entrance begins. The half second counts from the first frame that draws the owner in the running
    /// scene, or from the frame after when it came in the middle of a frame's actions. The entrance ends once
    /// the owner has landed and its pop-ins have ended.
    void enter();
    /// Pops the node in, from transparent, and waits for its last bounce. Nothing else may stop its pop.
    void popIn(Node* node);
    /// What moves the owner in, such as a sliding panel, has ended; the pop-ins have been started.
    void landed();
    /// It is on its way out, and arrives no more.
    void close() { life_ = Life::Closing; }
    /// It has gone, and is being removed.
    void end() { life_ = Life::Gone; }

    Life life() const { return life_; }
    /// The last entrance has brought the owner to its place; its pop-ins may still be running.
    bool hasLanded() const { return landed_; }

private:
    /// Each time it joins the running scene it has to be seen anew.
    void onEnter() override;
    /// Arrives if the time has come. Posted work, which runs while the director is paused, as under the
    /// pause dialog, looks once a frame until then.
    void settle();
    void lookEachFrame();

    std::function<void()> arrived_;
    Life life_ = Life::Arrived;
    /// When it was first drawn, on the clock by which touches are timed, which runs while the director is
    /// paused.
    std::optional<double> shownAt_;
    std::vector<Weak<Node>> popping_;
    bool landed_ = false;
    bool looking_ = false;
};

} // namespace zelvit
