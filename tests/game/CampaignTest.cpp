// The level data: the rules that it keeps to, and samples of the run that scripts/soak plays in full.

#include "level/kitchen/FinishFood.h"
#include "support/CampaignPlayer.h"
#include "support/GameTest.h"
#include "support/Progress.h"
#include "support/player/Shopping.h"

namespace zelvit::test {
namespace {

using Campaign = GameTest;

// One game serves the whole walk. Each stage's data is built directly through GameData and
// FinishFood, and no stage is entered. The numbers must rise one by one, because menuBefore holds
// the stage just before and homeCells fills up along the way.
TEST_F(Campaign, EveryStageKeepsToTheRulesForMenusAndShelves)
{
    start();
    GameData& data = gameData();
    std::map<int, int> homeCells;
    std::set<int> menuBefore;
    for (int number = 1; number <= stageCount; ++number) {
        // Stage numbers count from 1 across all levels, so both lines subtract 1 before dividing
        // and add it back. Number stagesPerLevel is the last stage of level 1, and the number
        // after it is stage 1 of level 2.
        const int level = (number - 1) / stagesPerLevel + 1;
        const int stage = (number - 1) % stagesPerLevel + 1;
        SCOPED_TRACE(formatText("stage %d-%d", level, stage));
        data.stageProgress = number;
        data.gameScore(level, stage);
        data.initNeedFood(level, stage);
        FinishFood::initFoodVec();
        EXPECT_THAT(game->takeEvents().boxes, IsEmpty());

        // As a set, the menu compares by its dishes alone, whatever their order. On the first
        // stage menuBefore is still empty, so a menu with dishes in it counts as changed.
        std::set<int> menu;
        for (const FinishMode& dish : data.finishModeVec) {
            menu.insert(dish.id);
            EXPECT_TRUE(dish.unlocked) << dish.id;
        }
        EXPECT_THAT(menu, Not(IsEmpty()));
        // A dish must be on the menu of the very stage that unlocks it.
        for (const DishUnlock& dish : finishUnlockArr)
            EXPECT_TRUE(dish.unlockStage != number || menu.contains(dish.id)) << dish.id;
        // The first two levels have only two dishes to choose from.
        EXPECT_TRUE(std::exchange(menuBefore, menu) != menu || level <= 2);

        // COOK_TOOL_HFBJ may appear up to level 30 and COOK_TOOL_STJ from level 36 on, so levels
        // 31 to 35 may have neither. Other tools pass at any level.
        for (const int tool : data.kitchenWareVec)
            EXPECT_TRUE(tool == COOK_TOOL_HFBJ ? level <= 30 : tool != COOK_TOOL_STJ || level >= 36) << tool;

        std::set<int> cells;
        for (const int id : data.needFoodVec) {
            if (!isIngredient(id))
                continue;
            const auto food = std::ranges::find(data.foodVec, id, &Food::id);
            // This has to stop the test, since the lines below read through the iterator.
            ASSERT_NE(food, data.foodVec.end()) << id;
            const bool isDrinkCell = food->slot >= 10 && food->slot <= 12;
            // Slots 10 to 12 are refused for ingredients. For the rest, insert reports false when
            // another ingredient of this stage already has the slot.
            EXPECT_TRUE(!isDrinkCell && cells.insert(food->slot).second) << id;
            // The first stage that uses an ingredient fixes its slot, because emplace leaves an
            // existing entry alone. Seen first in slot 4, it fails in slot 5 at level 20. Above
            // level 60 the slot is neither checked nor noted.
            EXPECT_TRUE(level > 60 || homeCells.emplace(id, food->slot).first->second == food->slot) << id;
        }
    }
}

TEST(Goals, RiseSmoothlyInEachRestaurant)
{
    for (int level = 1; level <= levelCount; ++level) {
        for (int stage = 1; stage <= stagesPerLevel; ++stage) {
            SCOPED_TRACE(formatText("stage %d-%d", level, stage));
            const LevelGoal goal = levelGoalArr[stageNumber(level, stage) - 1];
            EXPECT_TRUE(goal.money >= 60 && goal.money <= 2943);
            // Only the last stage of a level sets a goal of guests, from 6 to 27; the others must
            // hold 0.
            EXPECT_TRUE(stage < stagesPerLevel ? goal.guests == 0 : goal.guests >= 6 && goal.guests <= 27);
            // Level 1 has no level before it, and at firstLockLevel the goals may start low again.
            if (level == 1 || level == firstLockLevel)
                continue;
            // The comparison is with the same stage one level down, so a stage with a guest goal
            // meets another of its kind.
            const LevelGoal before = levelGoalArr[stageNumber(level - 1, stage) - 1];
            EXPECT_GE(goal.guests, before.guests);
            EXPECT_GE(goal.money, 0.85 * before.money);
            // After a goal of 1000 the next may lie between 850 and 1210. The fixed 110 leaves
            // room for growth where goals are small: after 100 it may reach 220.
            EXPECT_LE(goal.money, 1.1 * before.money + 110);
        }
    }
}

TEST_F(Campaign, ABeginnerAtOneTapASecondWinsTheFirstFiveLevels)
{
    CampaignPlayer player(start(), {.tapsPerSecond = 1});
    for (int number = 1; number <= stageNumber(5, stagesPerLevel); ++number)
        ASSERT_TRUE(player.playNext().outcome.won) << "stage " << number;
    EXPECT_EQ(game->saved(StoreKey::unlockedLevel), 6);
}

TEST_F(Campaign, StagesOfEveryChapterAreWonInTheKitchenOfTheirTime)
{
    for (const int level : {4, 10, 18, 29, 31, 36, 49, 58, 67, 73, 84, 93, 101, 108, 114}) {
        // Each level starts a game of its own from a fresh save, so nothing earned at one sampled
        // level helps at the next.
        CampaignPlayer player(start({.saved = equippedAt(level)}));
        for (int stage = 1; stage <= stagesPerLevel; ++stage) {
            const auto attempt = player.play(level, stage, true);
            ASSERT_TRUE(attempt.outcome.won) << level << '-' << stage << ": " << attempt.outcome.money;
        }
        EXPECT_EQ(game->saved(StoreKey::unlockedLevel), level + 1);
    }
}

TEST_F(Campaign, LateStagesAskForMoreThanOneTapASecond)
{
    for (const int level : {90, 105, 120}) {
        CampaignPlayer player(start({.saved = equippedAt(level)}), {.tapsPerSecond = 1});
        // A loss passes too: what counts is that this pace does not reach full stars.
        EXPECT_LT(player.play(level, 1).outcome.stars, maxStars) << level;
    }
}

TEST_F(Campaign, AChapterThatLacksAStarOpensAfterAReplay)
{
    // The loop below overwrites the stars of the first 71 stages with two each, 142 in all, so it
    // must come after equippedAt has filled the save.
    Saved saved = equippedAt(firstLockLevel);
    saved[StoreKey::lockLevel] = firstLockLevel;
    saved[StoreKey::starsSpent] = 0;
    // 199 of the 200 stars that the lock asks for.
    for (int won = 0; won < 71; ++won)
        saved[StoreKey::stageStars(won / stagesPerLevel + 1, won % stagesPerLevel + 1)] = 2;

    CampaignPlayer player(start({.saved = saved}));
    // The order matters: the first play has to be a replay that earns the missing star, and only
    // then does the next one enter firstLockLevel and move the lock on by a chapter.
    EXPECT_TRUE(player.playNext().isReplay);
    EXPECT_EQ(player.playNext().level, firstLockLevel);
    EXPECT_EQ(game->saved(StoreKey::lockLevel), firstLockLevel + levelsPerChapter);
}

TEST_F(Campaign, TheLastLevelGivesAllItsStarsToAFullKitchen)
{
    Saved saved = equippedAt(levelCount);
    // These four are switched off in favour of the next number up, such as 1104 for 1103. The
    // other items below are added without switching anything off.
    for (const int replaced : {1103, 1302, 3102, 3202})
        saved[StoreKey::upgradeActive(replaced)] = 0;
    for (const int item : {1104, 1303, 3103, 3203, 2007, 2008, 2506}) {
        saved[StoreKey::upgradeState(item)] = UPGRADE_OWNED;
        saved[StoreKey::upgradeActive(item)] = 1;
    }
    for (const int slot : {10010, 10017, 10018})
        saved[StoreKey::counterSlotBought(slot)] = 1;
    for (int id = firstIngredient; id < firstIngredient + ingredientCount; ++id)
        saved[StoreKey::ingredientLevel(id)] = maxIngredientLevel;
    saved[StoreKey::cash] = 100;

    CampaignPlayer player(start({.saved = saved}));
    for (int stage = 1; stage <= stagesPerLevel; ++stage) {
        const std::string stars = StoreKey::stageStars(levelCount, stage);
        // A stage gets up to ten tries, and the saved stars decide when to stop.
        for (int tries = 0; tries < 10 && game->saved(stars) < maxStars; ++tries)
            player.play(levelCount, stage, true);
        ASSERT_EQ(game->saved(stars), maxStars) << stage;
    }
    // The count goes one past the last level once that level is won.
    EXPECT_EQ(game->saved(StoreKey::unlockedLevel), levelCount + 1);
}

} // namespace
} // namespace zelvit::test
