/*
 * Turns a fixed table and the saved progress into the live achievement list, and keeps both up to
 * date as progress is reported. A rebuild restores each entry at its claimed level and sums those
 * levels into the star total. A report then finds its entry, changes and saves the progress, and
 * may make the reward claimable, but leaves the level alone. Reports that come before the first
 * rebuild find an empty list and are dropped.
 */
#include "core/state/AchievementData.h"

#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"
#include "core/text/ResourceLoader.h"

#include <algorithm>

namespace zelvit {
namespace {

/// Whether a report is added to the progress or replaces it.
enum class Counting { Add, Set };
using PerLevel = std::array<int, achievementLevels>;

// The rows must stand in the order of the ids without a gap, because achievementCount finds a row
// by tag - ACH_SIGN_IN. The arrays are indexed by the levels claimed so far, so entry 0 belongs to
// the first claim.
struct AchievementRow {
    ACH_TAG id;
    Counting counting;
    PerLevel targets;
    PerLevel cashRewards;
    PerLevel coinRewards;
};

// clang-format off
constexpr AchievementRow achievementArr[] = {
    {ACH_SIGN_IN, Counting::Add, {10, 30, 50, 80, 120, 200},
        {3, 5, 10, 15, 30, 60}, {500, 1000, 5000, 10000, 50000, 100000}},
    {ACH_ROULETTE, Counting::Add, {50, 100, 500, 800, 1500, 3000},
        {3, 5, 10, 15, 30, 50}, {500, 1000, 5000, 10000, 50000, 100000}},
    {ACH_LEVELS, Counting::Set, {15, 50, 150, 300, 800, 1000},
        {3, 5, 10, 15, 30, 50}, {500, 1000, 5000, 10000, 50000, 100000}},
    {ACH_MENU_CAT2, Counting::Set, {10, 30, 80, 150, 250, 350},
        {2, 4, 8, 8, 15, 30}, {500, 1000, 2000, 5000, 10000, 20000}},
    {ACH_MENU_CAT0, Counting::Set, {8, 25, 50, 100, 180, 250},
        {2, 4, 8, 8, 15, 30}, {500, 1000, 2000, 5000, 10000, 20000}},
    {ACH_MENU_CAT1, Counting::Set, {8, 25, 50, 100, 180, 250},
        {2, 4, 8, 8, 15, 30}, {500, 1000, 2000, 5000, 10000, 20000}},
    {ACH_MENU_ALL, Counting::Set, {20, 50, 150, 350, 600, 900},
        {2, 4, 8, 8, 15, 30}, {500, 1000, 2000, 5000, 10000, 20000}},
    {ACH_CASH_SPENT, Counting::Add, {50, 150, 300, 500, 1000, 3000},
        {5, 10, 20, 35, 60, 100}, {2000, 5000, 10000, 30000, 50000, 100000}},
    {ACH_HEARTS, Counting::Add, {300, 1000, 5000, 10000, 20000, 50000},
        {2, 4, 10, 20, 30, 40}, {500, 800, 1500, 3000, 5000, 10000}},
    {ACH_DISH_UPGRADES, Counting::Set, {10, 30, 40, 50, 60, 80},
        {2, 4, 10, 20, 30, 40}, {500, 800, 1500, 3000, 5000, 10000}},
    {ACH_DRINKS, Counting::Add, {100, 500, 2000, 5000, 10000, 20000},
        {2, 4, 10, 20, 30, 40}, {500, 800, 1500, 3000, 5000, 10000}},
};
// clang-format on

void markClaimableAtTarget(Achievement& achievement)
{
    // The state only moves forward here: a later report below the target leaves a claimable reward
    // claimable.
    if (achievement.progress < achievement.target)
        return;
    achievement.state = ACHIEVEMENT_CLAIMABLE;
    store(StoreKey::achievementState(achievement.id), achievement.state);
}

Achievement loadAchievement(const AchievementRow& row)
{
    Achievement achievement;
    achievement.id = row.id;
    // The upper bound is included on purpose: 6 means that all levels are claimed, while 0 to 5
    // index the row's arrays. The early return below keeps 6 away from those arrays.
    achievement.level = storedInRange(StoreKey::achievementLevel(row.id), 0, achievementLevels);
    achievement.name = text(formatText("cj_cj_%d", row.id));
    achievement.progress = storedCount(StoreKey::achievementProgress(row.id));
    // The level decides whether it is complete, so that no stored state can offer a seventh claim.
    if (achievement.level == achievementLevels) {
        achievement.state = ACHIEVEMENT_COMPLETE;
        return achievement;
    }

    achievement.target = row.targets[achievement.level];
    achievement.cashReward = row.cashRewards[achievement.level];
    achievement.coinReward = row.coinRewards[achievement.level];
    achievement.desc = text(formatText("cj_cj_tj_%d", row.id), achievement.target);
    // A stored claim survives even if the progress now lies below the target, as it can when a new
    // total replaces a higher one.
    if (stored(StoreKey::achievementState(row.id)) == ACHIEVEMENT_CLAIMABLE)
        achievement.state = ACHIEVEMENT_CLAIMABLE;
    // This also catches progress that already covers the current level. With one sign-in level
    // claimed the target is 30, so a stored progress of 35 is claimable straight after loading.
    markClaimableAtTarget(achievement);
    return achievement;
}

} // namespace

void AchievementData::aoAchievementInit()
{
    const SaveBatch batch;
    achievements().clear();
    gameData().achievementStars = 0;
    for (const auto& row : achievementArr) {
        achievements().push_back(loadAchievement(row));
        gameData().achievementStars += achievements().back().level;
    }
}

void AchievementData::achievementCount(ACH_TAG tag, int n)
{
    const auto achievement = std::ranges::find(achievements(), int{tag}, &Achievement::id);
    if (achievement == achievements().end() || achievement->level >= achievementLevels)
        return;

    const SaveBatch batch(SaveBatch::InBackground);
    const bool adds = achievementArr[tag - ACH_SIGN_IN].counting == Counting::Add;
    // The progress isn't capped at the target. Hearts add up, so 290 and a report of 15 give 305
    // and pass the first target of 300; a report of 15 for levels replaces the old total.
    achievement->progress = adds ? achievement->progress + n : n;
    store(StoreKey::achievementProgress(tag), achievement->progress);
    markClaimableAtTarget(*achievement);
}

bool AchievementData::achievementRedPoint()
{
    return std::ranges::count(achievements(), int{ACHIEVEMENT_CLAIMABLE}, &Achievement::state) > 0;
}

} // namespace zelvit
