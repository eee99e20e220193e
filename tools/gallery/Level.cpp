#include "Gallery.h"

#include "level/kitchen/BubbleFood.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

/// A restaurant with every seat and slot, and with these catalogue items in use.
Saved equippedAt(int level, int stage, std::initializer_list<int> items)
{
    Saved saved;
    for (const int starter : {1101, 2001, 3101}) {
        saved[StoreKey::upgradeState(starter)] = UPGRADE_OWNED;
        saved[StoreKey::upgradeActive(starter)] = 0;
    }
    for (const int id : items) {
        saved[StoreKey::upgradeState(id)] = UPGRADE_OWNED;
        saved[StoreKey::upgradeActive(id)] = 1;
    }
    for (int seat = 1001; seat <= 1008; ++seat)
        saved[StoreKey::seatBought(seat)] = 1;
    for (int slot = 10001; slot <= 10020; ++slot)
        saved[StoreKey::counterSlotBought(slot)] = 1;
    return savedAt(level, stage, saved);
}

/// Plays for a while, and stops with a tray half full.
auto inFullPlay(int level, int stage, double seconds)
{
    return [=](Game& game) {
        game.goToMap();
        enterStage(game, level, stage);
        const double until = game.secondsPlayed() + seconds;
        LevelPlayer(game, {.pace = {.tapsPerSecond = 2}}).playUntil([&] {
            const auto bubbles = game.all<BubbleFood>();
            return game.secondsPlayed() > until && !bubbles.empty() && bubbles.front()->filled;
        });
    };
}

const Exhibit first{"level-1", savedAt(1, 2), inFullPlay(1, 2, 14)};
const Exhibit forSale{"level-20-for-sale", savedAt(20), inFullPlay(20, 1, 20)};
const Exhibit waffles{"level-25",
                      equippedAt(25, 3, {1102, 1203, 2001, 2003, 2005, 2501, 2503, 3102, 3201, 3301}),
                      inFullPlay(25, 3, 40)};
const Exhibit newKitchen{"level-31-locked", savedAt(31), inFullPlay(31, 1, 14)};
const Exhibit fries{"level-45",
                    equippedAt(45, 1, {1103, 1302, 2004, 2006, 2008, 2504, 2506, 3103, 3202, 3301}),
                    inFullPlay(45, 1, 50)};
const Exhibit desert{"level-60", equippedAt(60, 2, {1103, 1301, 2002, 2007, 2502, 3103, 3202}),
                     inFullPlay(60, 2, 30)};
const Exhibit last{"level-120",
                   equippedAt(120, 3, {1104, 1303, 2007, 2008, 2009, 2505, 2507, 3103, 3203, 3301}),
                   inFullPlay(120, 3, 70)};

const Exhibit recipe{"level-recipe", savedAt(80), [](Game& game) {
                         game.goToMap();
                         enterStage(game, 80);
                         game.waitUntil([&] { return game.picture("finish_10") != nullptr; }, 60);
                         game.tapPicture("finish_10");
                     }};

} // namespace
} // namespace zelvit::test
