/*
 * Fills the stage's shelf list and turns a station's items into a dish with a price. `initFoodVec`
 * has to run first, after the stage's needed foods and drinks are known, because `FinishFoodPrice`
 * prices a dish from that list. `contrastType` then sets `dishId` and `price`, and
 * `createFinishFood` shows a dish without touching the price.
 */
#include "level/kitchen/FinishFood.h"

#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"
#include "core/text/DataLoader.h"
#include "level/LevelRules.h"

#include <algorithm>

namespace zelvit {
namespace {

/// Up to this level the data says where each ingredient lies; later the shelves fill up in order.
constexpr int lastLevelWithShelfPlan = 60;
// Slots 10 to 12 are left out, so when the shelves fill in order the tenth ingredient lands in
// slot 13. No more than 15 ingredients find a place.
constexpr std::array ingredientSlots{1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18};

void addIngredient(int id, int slot)
{
    gameData().foodVec.push_back({.id = id,
                                  .slot = slot,
                                  .kind = FOOD_INGREDIENT,
                                  .level = storedIngredientLevel(id),
                                  .price = 8,
                                  .restockPrice = 24});
}

void addIngredientsByPlan(int level)
{
    // Row 0 names the ingredients, counted from 1, and row 1 their slots, paired by position. An
    // ingredient that the stage does not need is skipped and its slot stays empty; the others do
    // not move up.
    const std::string key = formatText("foodSeat_%d", level);
    const auto numbers = numberRow(key, 0, {1, 1, ingredientCount});
    const std::vector drinkSlots{firstDrinkSlot, firstDrinkSlot + 1, firstDrinkSlot + 2};
    const auto slots =
        numberRow(key, 1, {numbers.size(), ingredientSlots.front(), ingredientSlots.back(), drinkSlots});
    for (std::size_t i = 0; i < std::min(numbers.size(), slots.size()); ++i)
        if (const int id = firstIngredient - 1 + numbers[i];
            std::ranges::count(gameData().needFoodVec, id) > 0)
            addIngredient(id, slots[i]);
}

void addIngredientsInOrder()
{
    const auto& needed = gameData().needFoodVec;
    // Stops at the first item that is not an ingredient, so the ingredients must come first in
    // `needFoodVec`.
    for (std::size_t i = 0; i < std::min(needed.size(), ingredientSlots.size()) && isIngredient(needed[i]);
         ++i)
        addIngredient(needed[i], ingredientSlots[i]);
}

} // namespace

void FinishFood::initFoodVec()
{
    GameData& data = gameData();
    // Without this a second call would list each food twice.
    data.foodVec.clear();
    if (data.currentLevel <= lastLevelWithShelfPlan)
        addIngredientsByPlan(data.currentLevel);
    else
        addIngredientsInOrder();

    int slot = firstDrinkSlot;
    for (const int id : data.secondNeedVec) {
        if (const UpgradeKitchen* drink = isDrink(id) ? data.findUpgrade(id) : nullptr)
            data.foodVec.push_back({.id = id,
                                    .slot = slot,
                                    .kind = FOOD_DRINK,
                                    .level = 1,
                                    .price = static_cast<float>(drink->effectValue),
                                    .restockPrice = 3 * drink->effectValue});
        // Advances even when nothing was added, so each drink keeps the slot of its place in
        // `secondNeedVec`.
        ++slot;
    }
}

int FinishFood::contrastType(const std::vector<int>& items)
{
    const GameData& data = gameData();
    // Compares whole lists, order included, which is why the items must come sorted as in
    // `finishVec`. The position gives the dish: a match with the third recipe is `firstDish + 2`.
    const auto recipe = std::ranges::find(data.finishVec, items);
    dishId = recipe == data.finishVec.end() ? FINISH_FAILED
                                            : firstDish + static_cast<int>(recipe - data.finishVec.begin());
    // Reset here, so that a failed, locked or unlisted dish does not keep the price of an earlier
    // call.
    price = 0;

    // A dish that is not on the stage's menu comes out whole, but is worth nothing.
    if (const auto mode = std::ranges::find(data.finishModeVec, dishId, &FinishMode::id);
        mode != data.finishModeVec.end()) {
        if (mode->unlocked)
            FinishFoodPrice(items);
        else
            dishId = FINISH_FAILED;
    }
    return dishId;
}

float FinishFood::FinishFoodPrice(const std::vector<int>& items)
{
    return price = dishPrice(items, gameData().foodVec, gameData().currentLevel);
}

void FinishFood::createFinishFood(int id)
{
    dishId = id;
    setTag(id);
    setFrame(formatText("finish_%d.png", id));
}

} // namespace zelvit
