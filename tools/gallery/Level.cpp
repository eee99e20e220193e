/*
 * Registers pictures of levels in play and of single moments in the kitchen. The exhibits start
 * from a save, often one made by equippedAt(), go to the map and enter a stage. From there a
 * LevelPlayer plays until a condition holds, or the game is left idle and then tapped by hand.
 * Conditions read the kitchen through look() or search for nodes and pictures, and require()
 * throws if the stage ends or the time runs out first.
 */
#include "Gallery.h"

#include "level/kitchen/BubbleFood.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/scene/GameScene.h"
#include "support/Lessons.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

/// A restaurant with every seat and slot, and with these catalogue items in use.
Saved equippedAt(int level, int stage, std::initializer_list<int> items)
{
    Saved saved;
    // The starters are written as owned but not in use before the listed items are added. A list
    // may name a starter itself, as level 25 does with 1101, and its entry of 0 must not come
    // last.
    for (const int starter : {1101, 2001, 3101}) {
        saved[StoreKey::upgradeState(starter)] = UPGRADE_OWNED;
        saved[StoreKey::upgradeActive(starter)] = 0;
    }
    ownSeatsAndItems(saved, items);
    // Both ends are included, which makes 20 slots.
    for (int slot = 10001; slot <= 10020; ++slot)
        saved[StoreKey::counterSlotBought(slot)] = 1;
    return savedAt(level, stage, saved);
}

// Called anew for each check and after each wait, so that decisions rest on the kitchen as it is
// then and not on an earlier look.
KitchenView look(const Game& game)
{
    return KitchenView::of(game, game.find<GameScene>());
}

/// Plays for a while, and on until the kitchen shows `what`. Throws when the stage ends first.
auto inPlay(int level, int stage, double seconds, const char* what,
            const std::function<bool(const Game&)>& shows)
{
    // Everything is captured by value, as the step outlives the call that made it. `what` stays a
    // plain pointer and so has to be a string literal or live as long.
    return [=](Game& game) {
        game.goToMap();
        enterStage(game, level, stage);
        // Measured once the stage has been entered, so the way there doesn't use up any of the
        // playing time.
        const double until = game.secondsPlayed() + seconds;
        // The time is tested first, so `shows` is not asked before it has passed. With 14 seconds,
        // a tray that is half full after 5 doesn't stop the player; one that is so after 14 does.
        const auto isThere = [&] { return game.secondsPlayed() > until && shows(game); };
        require(LevelPlayer(game, {.pace = {.tapsPerSecond = 2}}).playUntil(isThere),
                formatText("the stage ended before it showed %s", what));
    };
}

/// Plays for a while, and stops with a tray half full.
auto inFullPlay(int level, int stage, double seconds)
{
    return inPlay(level, stage, seconds, "a tray half full", [](const Game& game) {
        // Only the first guest's bubble counts, and with no bubbles the answer is no, which also
        // keeps front() off an empty list.
        const auto bubbles = game.all<BubbleFood>();
        return !bubbles.empty() && bubbles.front()->filled;
    });
}

bool hasFoodOnTheGrill(const Game& game)
{
    // A kitchen without this machine gives null and counts as having no food on it.
    const KitchenView::Station* grill = look(game).station(COOK_TOOL_JG);
    return grill && !grill->tray.empty();
}

/// The tags of the seats, counter slots and machines that coins can buy.
bool showsOffers(const Game& game)
{
    return !look(game).offers.empty();
}

/// Plays until the picture shows.
auto playingUntil(const char* picture, int level, int stage)
{
    return [=](Game& game) {
        game.goToMap();
        enterStage(game, level, stage);
        // No minimum time here: play stops at the first check that finds the picture, and the
        // exhibit's settling time decides how much later the shot is.
        require(LevelPlayer(game).playUntil([&] { return game.picture(picture) != nullptr; }),
                formatText("%s never showed", picture));
    };
}

/// `reach` starts in level 25 with slow machines, after that many seconds of doing nothing.
Exhibit idleFor(double seconds, const char* name, const std::function<void(Game&)>& reach, double settle = 1)
{
    // `settle` is handed on as the exhibit's own delay, which is how one `reach` can serve for two
    // pictures: cookOnBoth is shown after 1 second as cooking and after 6 as burning.
    return {name, equippedAt(25, 1, {1101, 1201, 2001, 2003, 2005, 2501, 2503, 3101, 3301}),
            [=](Game& game) {
                game.goToMap();
                enterStage(game, 25);
                game.wait(seconds);
                reach(game);
            },
            settle};
}

/// Puts the first ingredient on both machines, which spoils it on the left one, and starts them.
void cookOnBoth(Game& game)
{
    for (const int tool : {COOK_TOOL_JG, COOK_TOOL_HFBJ}) {
        // The tick is tapped only where it is off. The station is looked up again for each
        // machine, as the first one has been started by the time the second is handled.
        if (const auto tick = look(game).station(tool)->tick; !tick.isOn)
            game.tap(tick.point);
        // The ingredient goes on before the machine's button is tapped, with 0.6 seconds between
        // the two.
        game.tap(GameScene::gFoodVec.at(0));
        game.wait(0.6);
        game.tap(game.button(tool));
    }
}

void parkAndSelect(Game& game)
{
    // Cooks first, so that there is something to park: the next line needs a holding slot to tap.
    grillEggs(game, 1);
    game.tap(look(game).holdingSlot.value());
    game.wait(1);
    game.tap(GameScene::gDrinkVec.at(1));
    game.tap(game.button(2501));
}

void restock(Game&)
{
    // Emptied first, so that the picture doesn't depend on what was left in stock.
    GameScene::gFoodVec.at(0)->count = 0;
    GameScene::gFoodVec.at(0)->addCount(9, false);
}

void collectCoins(Game& game)
{
    // Coins are left only by guests who were served, so the player has to take over from the idle
    // start.
    require(LevelPlayer(game).playUntil([&] { return !look(game).heaps.empty(); }),
            "the stage ended before coins were left");
    // The heaps are read again after this second, so the tap goes to one that is there now.
    game.wait(1);
    game.tap(look(game).heaps.at(0));
}

const Exhibit moments[] = {
    idleFor(8, "kitchen-cooking", cookOnBoth),
    idleFor(8, "kitchen-burning", cookOnBoth, 6),
    idleFor(8, "kitchen-selected", parkAndSelect),
    idleFor(8, "kitchen-restocking", restock, 2),
    idleFor(8, "kitchen-coins", collectCoins, 0.3),
    idleFor(52, "kitchen-moods", [](Game&) {}),
    {"kitchen-fries", equippedAt(60, 2, {1101, 1301, 2001, 3101}),
     [](Game& game) {
         game.goToMap();
         enterStage(game, 60, 2);
         // Plays until at least one portion of 1037 can be taken, as the tap below is meant for a
         // finished one.
         require(LevelPlayer(game).playUntil([&] { return look(game).available(1037) > 0; }),
                 "the stage ended before fries were ready");
         game.tap(game.button(1037));
     }},
    {"kitchen-fever", equippedAt(25, 1, {1103, 1203, 2001, 2003, 2005, 3103}),
     playingUntil("fullHeart_", 25, 1), 0.3},
    {"kitchen-new-dish", savedAt(1, 3), playingUntil("finish_new.png", 1, 3)},
    {"kitchen-goal-missed", savedAt(20, 3),
     [](Game& game) {
         game.goToMap();
         enterStage(game, 20, 3);
         // Waits without a player, so no guest is served and the goal is missed. The shot follows
         // 0.15 seconds after two of these pictures are up at once.
         require(game.waitUntil([&] { return game.pictures("gs_rwwwc.png").size() == 2; }, 100),
                 "the goal was never missed twice");
     },
     0.15},
};

const Exhibit first{"level-1", savedAt(1, 2), inFullPlay(1, 2, 14)};
// Its guests may order nothing but waffles, whose iron is among the offers, so no tray need ever fill.
const Exhibit forSale{"level-20-for-sale", savedAt(20), inPlay(20, 1, 20, "its offers", showsOffers)};
// Play goes on for at least 40 seconds here and then until the first tray is half full, so the
// exact moment depends on the orders.
const Exhibit waffles{"level-25",
                      equippedAt(25, 3, {1102, 1203, 2001, 2003, 2005, 2501, 2503, 3102, 3201, 3301}),
                      inFullPlay(25, 3, 40)};
const Exhibit newKitchen{"level-31-locked", savedAt(31), inFullPlay(31, 1, 14)};
const Exhibit fries{"level-45",
                    equippedAt(45, 1, {1103, 1302, 2004, 2006, 2008, 2504, 2506, 3103, 3202, 3301}),
                    inFullPlay(45, 1, 50)};
// Waits for food on the grill instead of a guest's tray.
const Exhibit desert{"level-60", equippedAt(60, 2, {1103, 1301, 2002, 2007, 2502, 3103, 3202}),
                     inPlay(60, 2, 30, "a tray on the grill", hasFoodOnTheGrill)};
const Exhibit last{"level-120",
                   equippedAt(120, 3, {1104, 1303, 2007, 2008, 2009, 2505, 2507, 3103, 3203, 3301}),
                   inFullPlay(120, 3, 70)};

const Exhibit recipe{"level-recipe", savedAt(80), [](Game& game) {
                         game.goToMap();
                         enterStage(game, 80);
                         // Nobody plays here either: the recipe has 60 seconds to show by itself,
                         // and the tap then goes to the picture that was waited for.
                         require(game.waitUntil([&] { return game.picture("finish_10") != nullptr; }, 60),
                                 "the new recipe never showed");
                         game.tapPicture("finish_10");
                     }};

} // namespace
} // namespace zelvit::test
