/*
 * Makes saves of players who are partway through the game, and taps the way from the map into a
 * stage. savedAt builds the past that such a save needs and lays it under the caller's changes;
 * ownSeatsAndItems can then add to the result. enterStage goes through openLevel, which clears
 * away the rating prompt before it returns, so the taps on the stage tab and the start button come
 * after that.
 */
#include "support/Progress.h"

#include "core/state/AchievementData.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelButton.h"
#include "rewards/Milestones.h"

#include <algorithm>

namespace zelvit::test {
namespace {

constexpr int secondSeat = 1002;
constexpr int secondSeatLevel = 3;

void markNoticesSeen(Saved& saved)
{
    // Notices are keyed by kind plus item, so each call marks `count` keys in a row from kind +
    // first.
    const auto seen = [&](RemindKind kind, int first, int count) {
        for (int item = first; item < first + count; ++item)
            saved[StoreKey::noticeShown(kind + item)] = 1;
    };
    seen(REMIND_NEW_DISH, firstDish, dishCount);
    seen(REMIND_ACHIEVEMENT, 1, ACH_DRINKS + achievementLevels);
    for (const int tools : {GROUP_GRILL, GROUP_WAFFLE_MACHINE, GROUP_FRIES_MACHINE})
        seen(REMIND_KITCHEN_TOOL, tools + 1, 4);
    seen(REMIND_NEW_FOOD, firstIngredient, ingredientCount);
    seen(REMIND_DRINK, firstDrink, drinkCount);
    seen(REMIND_SNACK, firstSnackCounter, snackCounterCount);
    seen(REMIND_FEATURE, FEATURE_HUB_MENU, 1);
    seen(REMIND_FEATURE, FEATURE_ROULETTE, 1);
}

} // namespace

Saved savedAt(int level, int stage, const Saved& changes, int stars)
{
    // Ends on the first lock beyond the player's level; a level above levelCount is treated as
    // levelCount.
    int lock = firstLockLevel;
    while (lock <= std::min(level, levelCount))
        lock += levelsPerChapter;

    Saved saved = changes;
    Saved way{{StoreKey::unlockedLevel, level}, {StoreKey::stageProgress, stageNumber(level, stage)},
              {StoreKey::lockLevel, lock},      {StoreKey::restockLessonDone, 1},
              {StoreKey::burntLessonDone, 1},   {StoreKey::seatBought(secondSeat), level >= secondSeatLevel}};
    // `won` counts from 0 across levels: 0 is stage 1 of level 1, and stagesPerLevel is stage 1 of
    // level 2. The stage to be played gets no stars.
    for (int won = 0; won < stageNumber(level, stage) - 1; ++won)
        way[StoreKey::stageStars(won / stagesPerLevel + 1, won % stagesPerLevel + 1)] = stars;
    for (const Milestone& milestone : milestoneRewardArr)
        way[StoreKey::milestoneTaken(milestone.kind, milestone.level)] = 1;
    markNoticesSeen(way);
    // merge leaves keys alone that `saved` already holds, so the caller's changes win over the
    // values built here.
    saved.merge(way);
    return saved;
}

void ownSeatsAndItems(Saved& saved, std::initializer_list<int> items)
{
    for (const int id : items) {
        saved[StoreKey::upgradeState(id)] = UPGRADE_OWNED;
        saved[StoreKey::upgradeActive(id)] = 1;
    }
    for (int seat = 1001; seat <= 1008; ++seat)
        saved[StoreKey::seatBought(seat)] = 1;
}

void dismissRatingPrompt(Game& game)
{
    if (auto* prompt = runningScene()->childByTag<Dialog>(TAG_HINT)) {
        // It comes a moment after the entry dialog, and takes no tap before it has arrived.
        game.waitUntil([&] { return !prompt->isArriving(); }, 1);
        game.tap(game.button(0, prompt));
        game.wait(0.5);
    }
}

void openLevel(Game& game, int level)
{
    // Levels count from 1 and the list from 0, so the buttons must be found in level order.
    const MenuItem* button = game.button(level, game.all<LevelButton>().at(level - 1));
    const Vec2 centre = visibleSize().centre();
    // One notch of the wheel is reckoned as 90 units. A button 450 above the centre is 5 notches
    // away and is scrolled to; one 270 away is 3 and is tapped where it is.
    const float notchesAway = (button->worldBox().centre().y - centre.y) / 90;
    if (std::abs(notchesAway) > 4)
        director().wheel(centre, notchesAway);
    game.tap(button);
    game.waitFor<CheckedLayer>(1);
    dismissRatingPrompt(game);
}

void enterStage(Game& game, int level, int stage)
{
    openLevel(game, level);
    game.tap(game.picture(formatText("xg_bq_%d_", stage)));
    game.tapPicture("public_closing_menu.png");
    if (!game.waitUntil([] { return runningScene()->childByTag(TAG_GAME_LAYER) != nullptr; }, 2))
        throw std::runtime_error("the stage did not start");
}

void openFromHubMenu(Game& game, std::string_view button)
{
    // The menu is unfolded only when the button's picture cannot be found yet.
    if (!game.picture(button)) {
        game.tapPicture("more_toggle.png");
        game.settle();
    }
    game.tapPicture(button);
    game.settle();
}

} // namespace zelvit::test
