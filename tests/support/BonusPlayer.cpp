/*
 * Plays the bonus game from what is on screen: play waits for a guest, serve reads the order from
 * the pictures and taps it in, and this repeats until the closing dialog replaces the guests.
 */
#include "support/BonusPlayer.h"

#include "minigame/LittleGameClosing.h"
#include "minigame/LittleGameGuest.h"

#include <algorithm>

namespace zelvit::test {
namespace {

/// What `Game::tap` itself takes.
constexpr double tapSeconds = 2.0 / 60;

int idInPicture(const Sprite& sprite)
{
    const std::string& name = sprite.frameName();
    // "food_12.png" gives 12, as stoi stops at the dot.
    return std::stoi(name.substr(name.rfind('_') + 1));
}

} // namespace

bool BonusPlayer::isBonusGameRunning()
{
    return runningScene()->childByTag(TAG_LITTLE_GAME_LAYER) != nullptr;
}

std::vector<int> BonusPlayer::order() const
{
    std::vector<int> ids;
    auto* guest = game_.find<LittleGameGuest>();
    if (!guest)
        return ids;

    // What the arrow has passed is on the plate already.
    if (const Sprite* arrow = game_.picture("littleGame_jt", guest)) {
        auto stack = game_.pictures("littleGame_food_", guest);
        std::ranges::sort(stack, {}, &Node::y);
        // The tolerance of one point keeps the ingredient level with the arrow, which is still to
        // be served.
        for (const Sprite* ingredient : stack)
            if (ingredient->y() >= arrow->y() - 1)
                ids.push_back(idInPicture(*ingredient));
    }
    for (const char* side : {"littleGame_drink_", "littleGame_snack_"})
        if (const Sprite* sprite = game_.picture(side, guest))
            ids.push_back(idInPicture(*sprite));
    return ids;
}

void BonusPlayer::serve()
{
    const Weak<LittleGameGuest> guest = game_.find<LittleGameGuest>();
    game_.wait(std::max(pace_.reactionSeconds, tapSeconds));
    for (const int id : order()) {
        // The guest may leave between two taps, which clears the weak pointer.
        if (!guest || !guest->patienceBar->isVisible())
            return;
        game_.tap(game_.button(id));
        // The tap's own time is taken off: at 5 taps a second, 0.2 - 0.033 leaves 0.167 seconds.
        // From 30 taps on, nothing is left to wait.
        game_.wait(std::max(1 / pace_.tapsPerSecond - tapSeconds, 0.0));
    }
}

bool BonusPlayer::waitForNextGuest()
{
    const bool moved = game_.waitUntil([this] {
        // Before the first guest lastGuest_ is null, so one already present counts as new.
        const Node* guest = game_.find<LittleGameGuest>();
        return (guest && guest != lastGuest_) || game_.find<LittleGameClosing>();
    });
    if (!moved)
        throw std::runtime_error("the bonus game does not go on");
    lastGuest_ = game_.find<LittleGameGuest>();
    return lastGuest_ != nullptr;
}

void BonusPlayer::play()
{
    while (waitForNextGuest())
        serve();
    game_.waitFor<LittleGameClosing>();
}

} // namespace zelvit::test
