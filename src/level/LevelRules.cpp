/*
 * Pure arithmetic for prices, payment and stars, followed by a few lookups in the game state.
 */
#include "level/LevelRules.h"

#include "core/state/GameData.h"

#include <algorithm>
#include <cmath>

namespace zelvit {

int paymentFor(float bill, int hearts)
{
    // Rounded up in the restaurant's favour: a bill of 33 at four hearts is 3.3 * 9 = 29.7, so 30.
    return static_cast<int>(std::ceil(bill / 10 * static_cast<float>(hearts + 5)));
}

float ingredientPrice(int id, std::span<const Food> shelf)
{
    const auto food = std::ranges::find(shelf, id, &Food::id);
    // That is 8 plus 0.4 per food level, so level 5 gives 10.
    return food == shelf.end() ? 0 : static_cast<float>(food->level) * 0.05f * 8 + 8;
}

float dishPrice(std::span<const int> items, std::span<const Food> shelf, int level)
{
    float price = 0;
    for (const int item : items)
        price += isFriesDish(item) ? 18 : ingredientPrice(item, shelf);
    // The integer division adds 2 for each ten full levels: level 25 adds 4.
    price += static_cast<float>(2 * (level / 10));

    // The cooking tool is in the list but is no part of the dish. Seven parts or more fall back to
    // the lowest extra, 2.
    const auto parts = std::ssize(items) - 1;
    return price + (parts == 3 || parts == 4 ? 4 : parts == 5 || parts == 6 ? 6 : 2);
}

float friesPrice(int dishId, std::span<const Food> shelf)
{
    float price = 0;
    if (isFriesDish(dishId))
        for (const int item : recipeOf(dishId).items())
            price += ingredientPrice(item, shelf);
    return price;
}

int binDeduction(int dishId, float price, int levelMoney)
{
    // A failed dish costs a flat 15, others 15 % cut to whole coins: a price of 30 costs 4.
    return std::min(dishId == FINISH_FAILED ? 15 : static_cast<int>(price * 0.15f), levelMoney);
}

float scorePercentage(int money, int targetMoney)
{
    // The target sits at 45 % of the dial beyond the head start. For a target of 450 the dial is
    // 1000 and the head start 401, so no money shows 40.1 % and the target 85.1 %.
    const float wholeDial = static_cast<float>(targetMoney) / 0.45f;
    const float headStart = wholeDial * 0.4f + 1;
    return std::clamp((static_cast<float>(money) + headStart) / wholeDial * 100, 0.f, 100.f);
}

int starsFor(int money, int targetMoney)
{
    constexpr float twoStarPercentage = 68;
    if (money >= targetMoney)
        return 3;
    // With a target of 450, 280 coins give 68.1 % and two stars, while 270 give 67.1 % and one.
    return scorePercentage(money, targetMoney) >= twoStarPercentage ? 2 : money >= 1 ? 1 : 0;
}

int backgroundOf(int level)
{
    constexpr std::array lastLevels{13, 28, 49, 70, 103};
    // Finds the first range that ends at or after the level: 13 gives 1, 14 gives 2, and levels
    // past 103 use 1 again.
    const auto place = std::ranges::lower_bound(lastLevels, level);
    return place == lastLevels.end() ? 1 : static_cast<int>(place - lastLevels.begin()) + 1;
}

std::string clockText(int seconds)
{
    return formatText("%d:%02d", seconds / 60, seconds % 60);
}

std::string coinPriceText(int price)
{
    return price < 1000 ? formatText("%d$", price) : formatText("%dK$", price / 1000);
}

bool isFirstStage()
{
    return gameData().currentLevel == 1 && gameData().currentStage == 1;
}

const UpgradeKitchen* activeItemOf(int group)
{
    for (const auto& row : gameData().upgradeVec)
        for (const UpgradeKitchen& item : row)
            if (item.active && upgradeGroupOf(item.id) == group)
                return &item;
    return nullptr;
}

int ownedLevelOf(int group)
{
    const UpgradeKitchen* item = activeItemOf(group);
    return item ? item->level : 0;
}

} // namespace zelvit
