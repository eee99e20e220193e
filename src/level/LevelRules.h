// The arithmetic of the restaurant: hearts, payment, prices, stars and times.
#pragma once

#include "core/state/Records.h"

#include <span>
#include <string>

namespace zelvit {

inline constexpr int fullPatience = 60;
inline constexpr int patiencePerHeart = 12;
inline constexpr int maxHearts = fullPatience / patiencePerHeart;
/// Of the shelves' slots, this one and the next two hold drinks.
inline constexpr int firstDrinkSlot = 10;

/// A heart that is partly left counts.
constexpr int heartsFor(int patience)
{
    return (patience + patiencePerHeart - 1) / patiencePerHeart;
}
/// The whole bill for five hearts, and a tenth less for each heart lost.
int paymentFor(float bill, int hearts);
constexpr int tipFor(int hearts)
{
    return hearts == 5 ? 8 : hearts == 4 ? 4 : 0;
}

/// What an ingredient of the shelf list adds to a price; nothing when it is not on the list.
float ingredientPrice(int id, std::span<const Food> shelf);
/// `items` are the ingredients and fries portions, and the cooking tool.
float dishPrice(std::span<const int> items, std::span<const Food> shelf, int level);
float friesPrice(int dishId, std::span<const Food> shelf);
/// What throwing a dish away costs, which is never more than there is.
int binDeduction(int dishId, float price, int levelMoney);

/// The score dial, which starts two fifths full.
float scorePercentage(int money, int targetMoney);
int starsFor(int money, int targetMoney);

constexpr float cookingSeconds(int toolLevel)
{
    return 5.f - toolLevel;
}
constexpr float burnSeconds(int toolLevel)
{
    return 5.f * toolLevel;
}
constexpr float restockSeconds(int phoneLevel)
{
    return 5.f - phoneLevel;
}

/// 1 with the waffle machine, 2 with the fries machine.
constexpr int kitchenLayoutOf(int level)
{
    return level <= 30 ? 1 : 2;
}
int backgroundOf(int level);

/// "1:05"
std::string clockText(int seconds);
/// "999$", and whole thousands from there on: "1K$".
std::string coinPriceText(int price);

// These read the game state.

/// Whether the stage being played is the very first, the short one with the lesson.
bool isFirstStage();
/// The item of a catalogue group that is switched on, or null.
const UpgradeKitchen* activeItemOf(int group);
/// Its level, or 0.
int ownedLevelOf(int group);

} // namespace zelvit
