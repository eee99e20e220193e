#include "support/player/Shopping.h"

#include "economy/FoodUnlocks.h"
#include "economy/IngredientUpgrades.h"
#include "level/kitchen/LockSeller.h"
#include "support/Progress.h"

#include <algorithm>
#include <ranges>

namespace zelvit::test {
namespace {

struct Wish {
    int item;
    /// It is wanted from this level on, which is also about when the money is there.
    int level;
};

constexpr Wish wishes[] = {
    {1002, 3},    // Second seat
    {1201, 10},   // Waffle machine
    {1003, 12},   // Third seat
    {3201, 16},   // Coin register
    {1004, 20},   // Fourth seat
    {10004, 21},  // Snack counter
    {2501, 22},   // A snack for it
    {2004, 26},   // A dearer drink
    {1301, 35},   // Fries machine
    {1006, 35},   // Second seat of the second restaurant
    {1102, 38},   // Grill, 3 seconds
    {1007, 42},   // Third seat
    {1008, 50},   // Fourth seat
    {1103, 68},   // Grill, 2 seconds
    {3202, 82},   // Coin register
    {1302, 94},   // Fries machine, two portions at a time
    {2009, 103},  // The dearest drink
    {10009, 104}, // Snack counter
    {3102, 109},  // Second phone line
    {3301, 111},  // Holding slot
    {2507, 115},  // The best snack
};

/// How many of the newest dishes count for the ingredient upgrades.
constexpr int recentDishes = 25;

bool isLock(int item)
{
    return item < GROUP_GRILL || isCounterSlot(item);
}

struct Price {
    unsigned coins = 0, cash = 0;
};

/// Empty when the item is owned.
std::optional<Price> priceOf(int item)
{
    GameData& data = gameData();
    if (isLock(item)) {
        auto locks = (isCounterSlot(item) ? data.drinkAndSnackLockVec : data.seatLockVec) | std::views::join;
        const kitchenLock& lock = *std::ranges::find(locks, item, &kitchenLock::id);
        return lock.unlocked ? std::optional<Price>() : Price{static_cast<unsigned>(lock.coinPrice)};
    }
    const UpgradeKitchen& entry = *data.findUpgrade(item);
    if (entry.state == UPGRADE_OWNED)
        return {};
    return Price{static_cast<unsigned>(entry.coinPrice), static_cast<unsigned>(entry.cashPrice)};
}

} // namespace

std::vector<int> affordableWishes()
{
    std::vector<int> items;
    Price purse{gameData().coins, gameData().cash};
    for (const Wish& wish : wishes) {
        const auto price = priceOf(wish.item);
        if (!price)
            continue;
        if (wish.level > gameData().unlockedLevel || price->coins > purse.coins || price->cash > purse.cash)
            break;
        purse = {purse.coins - price->coins, purse.cash - price->cash};
        items.push_back(wish.item);
    }
    return items;
}

Saved equippedAt(int level, int stage)
{
    Saved kitchen;
    std::map<int, int> inUse;
    const auto own = [&](int item) {
        kitchen[StoreKey::upgradeState(item)] = UPGRADE_OWNED;
        inUse[upgradeGroupOf(item)] = item;
    };
    for (const int group : {GROUP_GRILL, GROUP_DRINKS, GROUP_PHONE})
        own(group + 1);
    for (const auto& [item, from] : wishes) {
        if (from > level)
            break;
        if (isLock(item))
            kitchen[isCounterSlot(item) ? StoreKey::counterSlotBought(item) : StoreKey::seatBought(item)] = 1;
        else
            own(item);
    }
    for (const auto& [group, item] : inUse)
        kitchen[StoreKey::upgradeActive(item)] = 1;

    // The stars are spent as they come.
    std::map<int, int> levels;
    int spent = 0;
    for (int reached = 1; reached <= level; ++reached) {
        const int progress = stageNumber(reached, 1);
        while (const int id =
                   bestIngredientUpgrade(progress, reached, [&](int food) { return levels[food]; })) {
            if (spent + upgradeStarCost(levels[id]) > maxStars * (progress - 1))
                break;
            spent += upgradeStarCost(levels[id]);
            kitchen[StoreKey::ingredientLevel(id)] = ++levels[id];
        }
    }
    kitchen[StoreKey::starsSpent] = spent;
    return savedAt(level, stage, kitchen);
}

int bestIngredientUpgrade(int stageProgress, int unlockedLevel, const std::function<int(int id)>& levelOf)
{
    std::map<int, int> uses;
    int counted = 0;
    for (const DishUnlock& dish : finishUnlockArr | std::views::reverse)
        if (dish.unlockStage <= stageProgress && counted++ < recentDishes)
            for (const int item : recipeOf(dish.id).items())
                ++uses[item];

    int best = 0;
    double bestWorth = 0;
    for (const auto& [id, unlockLevel] : foodUnlockArr) {
        if (unlockLevel > unlockedLevel || levelOf(id) == maxIngredientLevel)
            continue;
        if (const double worth = static_cast<double>(uses[id]) / upgradeStarCost(levelOf(id));
            worth > bestWorth) {
            best = id;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace zelvit::test
