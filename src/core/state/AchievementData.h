// The eleven achievements of six levels each, and the one hook through which screens report progress.
#pragma once

#include "core/Service.h"

#include <string>
#include <vector>

namespace zelvit {

enum ACH_TAG {
    ACH_SIGN_IN = 1,
    ACH_ROULETTE = 2,
    ACH_LEVELS = 3,
    /// Recipes unlocked in one category of the recipe book, and in all.
    ACH_MENU_CAT2 = 4,
    ACH_MENU_CAT0 = 5,
    ACH_MENU_CAT1 = 6,
    ACH_MENU_ALL = 7,
    ACH_CASH_SPENT = 8,
    ACH_HEARTS = 9,
    ACH_DISH_UPGRADES = 10,
    ACH_DRINKS = 11,
};

enum AchievementState { ACHIEVEMENT_IN_PROGRESS = 0, ACHIEVEMENT_CLAIMABLE = 1, ACHIEVEMENT_COMPLETE = 2 };

inline constexpr int achievementLevels = 6;

/// Once all levels are claimed, the description is empty and the target and rewards are 0.
struct Achievement {
    int id = 0;
    /// Levels claimed so far.
    int level = 0;
    std::string name;
    std::string desc;
    int state = ACHIEVEMENT_IN_PROGRESS;
    int progress = 0;
    int target = 0;
    int coinReward = 0;
    int cashReward = 0;
    int sortKey = 0;

    bool operator<(const Achievement& other) const { return sortKey < other.sortKey; }
};

/// The list itself, in the order of the ids; empty until `aoAchievementInit`.
class AchievementData : public std::vector<Achievement>, public Service<AchievementData> {
public:
    /// Rebuilds the list from the store.
    static void aoAchievementInit();
    /// `n` is the new total for levels, recipes and ingredient upgrades; for the others it is added.
    static void achievementCount(ACH_TAG tag, int n);
    /// Whether a reward is waiting to be claimed.
    static bool achievementRedPoint();
    static bool cmp(int a, int b) { return a > b; }
};

inline AchievementData& achievements()
{
    return *AchievementData::getInstance();
}

} // namespace zelvit
