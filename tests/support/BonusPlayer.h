// A player for the bonus game. It reads the order off the guest's bubble and taps it in, as a person would.
#pragma once

#include "support/Game.h"

namespace zelvit::test {

class BonusPlayer {
public:
    explicit BonusPlayer(Game& game, Pace pace = {}) : game_(game), pace_(pace) {}

    static bool isBonusGameRunning();

    /// The ids that the bubble asks for: the ingredients from the bottom up, then any drink and snack.
    std::vector<int> order() const;
    /// Serves the guest at the counter, unless the guest gives up first.
    void serve();
    /// False when the result comes in place of another guest.
    bool waitForNextGuest();
    /// Plays from the present guest until the result dialog has opened.
    void play();

private:
    Game& game_;
    Pace pace_;
    Weak<Node> lastGuest_;
};

} // namespace zelvit::test
