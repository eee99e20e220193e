// The ids of everything that can be cooked, served or bought, and the fixed tables of dishes and stages.
#pragma once

#include <array>
#include <span>

namespace zelvit {

inline constexpr int levelCount = 120;
inline constexpr int stagesPerLevel = 3;
inline constexpr int stageCount = levelCount * stagesPerLevel;
inline constexpr int maxStars = 3;
/// Chapter locks stand on this level and then on every `levelsPerChapter`-th.
inline constexpr int firstLockLevel = 31;
inline constexpr int levelsPerChapter = 15;

/// A stage's place in the whole game, from 1: what `GameData::stageProgress` and unlock stages count in.
constexpr int stageNumber(int level, int stage)
{
    return (level - 1) * stagesPerLevel + stage;
}

inline constexpr int firstIngredient = 101;
inline constexpr int ingredientCount = 40;
inline constexpr int maxIngredientLevel = 5;
inline constexpr int firstDish = 1001;
inline constexpr int dishCount = 84;
inline constexpr int dishCategoryCount = 4;
inline constexpr int firstDrink = 2001;
inline constexpr int drinkCount = 9;
inline constexpr int firstSnackCounter = 2501;
inline constexpr int snackCounterCount = 7;
/// The snack dishes: made in the fries machine, then served as they are or cooked into other dishes.
inline constexpr std::array friesDishes{1037, 1047, 1060, 1072};

/// A dish that matches no recipe, is not unlocked yet, or has burnt.
inline constexpr int FINISH_FAILED = 10000;
/// The grill, the waffle machine and the fries machine, one of which closes every recipe.
inline constexpr int COOK_TOOL_JG = 500001;
inline constexpr int COOK_TOOL_HFBJ = 500002;
inline constexpr int COOK_TOOL_STJ = 500003;

/// The groups of the kitchen catalogue. The id of a group's n-th item is the group plus n.
enum UpgradeGroup {
    GROUP_GRILL = 1100,
    GROUP_WAFFLE_MACHINE = 1200,
    GROUP_FRIES_MACHINE = 1300,
    GROUP_DRINKS = 2000,
    GROUP_SNACK_COUNTERS = 2500,
    GROUP_PHONE = 3100,
    GROUP_COIN_REGISTER = 3200,
    GROUP_HOLDING_SLOT = 3300,
};

constexpr int upgradeGroupOf(int id)
{
    return id / 100 * 100;
}
constexpr bool isIngredient(int id)
{
    return id >= firstIngredient && id < firstIngredient + ingredientCount;
}
constexpr bool isDish(int id)
{
    return id >= firstDish && id < firstDish + dishCount;
}
constexpr bool isFriesDish(int id)
{
    for (const int dish : friesDishes)
        if (dish == id)
            return true;
    return false;
}
constexpr bool isDrink(int id)
{
    return id >= firstDrink && id < firstDrink + drinkCount;
}
constexpr bool isSnackCounter(int id)
{
    return id >= firstSnackCounter && id < firstSnackCounter + snackCounterCount;
}
constexpr bool isCookTool(int id)
{
    return id >= COOK_TOOL_JG && id <= COOK_TOOL_STJ;
}

struct DishUnlock {
    int id;
    /// The recipe book's tab, 0 to 3.
    int category;
    int unlockStage;
};

struct DishRecipe {
    int count;
    std::array<int, 7> slots;

    /// Ingredients and fries dishes, then the cooking tool. An item that is needed twice stands twice.
    constexpr std::span<const int> items() const { return {slots.data(), static_cast<std::size_t>(count)}; }
    constexpr int tool() const { return items().back(); }
};

struct LevelGoal {
    int money;
    /// 0 in stages 1 and 2.
    int guests;
};

/// Both by dish id - `firstDish`.
extern const std::array<DishUnlock, dishCount> finishUnlockArr;
extern const std::array<DishRecipe, dishCount> finishRecipeArr;
/// By `stageNumber` - 1.
extern const std::array<LevelGoal, stageCount> levelGoalArr;

inline const DishUnlock& unlockOf(int dishId)
{
    return finishUnlockArr.at(dishId - firstDish);
}
inline const DishRecipe& recipeOf(int dishId)
{
    return finishRecipeArr.at(dishId - firstDish);
}

} // namespace zelvit
