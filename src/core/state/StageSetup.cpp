// Prepares a stage: its goals, what its guests may order and what its kitchen must offer.
#include "core/state/GameData.h"

#include "core/text/DataLoader.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr std::size_t secondOrderSlots = 5;
constexpr std::size_t maxFriesDishes = 3;
constexpr std::size_t shelfCells = 15;
constexpr std::size_t cookingStations = 2;
constexpr int guestTypes = 9;
constexpr int guestPoolSize = 50 * guestTypes;

void sortUnique(std::vector<int>& items)
{
    // `unique` drops only neighbouring repeats, so the sort must come first.
    std::ranges::sort(items);
    items.erase(std::unique(items.begin(), items.end()), items.end());
}

void appendRecipe(std::vector<int>& items, int dishId)
{
    std::ranges::copy(recipeOf(dishId).items(), std::back_inserter(items));
}

/// Rounds half down.
float twoStarMoney(int targetMoney)
{
    // A target of 100 gives a full bar of 222.22 and an exact 61.22, so 61; a target of 101 gives
    // 61.84, so 62.
    const float fullBar = static_cast<float>(targetMoney) / 0.45f;
    const float exact = fullBar * 0.68f - (fullBar * 0.4f + 1);
    const float whole = std::trunc(exact);
    return exact - whole > 0.5f ? whole + 1 : whole;
}

void offerDish(GameData& data, int id)
{
    // At stage progress 12, a dish with unlock stage 12 is unlocked and new, one with 11 is only
    // unlocked, and one with 13 is neither.
    const int unlockStage = unlockOf(id).unlockStage;
    const FinishMode dish{id, data.stageProgress >= unlockStage, data.stageProgress == unlockStage};
    // Twice, so that a dish is ordered twice as often as a drink.
    data.finishModeVec.insert(data.finishModeVec.end(), 2, dish);
    // Goes one level deep: a fries dish inside the recipe is listed as itself, and its own parts
    // follow in `offerFries`.
    appendRecipe(data.needFoodVec, id);
    if (isFriesDish(id))
        data.snackVec.push_back(id);
    std::ranges::copy_if(recipeOf(id).items(), std::back_inserter(data.snackVec), isFriesDish);
}

void offerDrinks(GameData& data)
{
    if (data.upgradeVec.empty())
        return;
    for (const auto& item : data.upgradeVec[ROW_DRINKS_AND_SNACKS]) {
        if (item.active && item.drinkKind == KIND_DRINK) {
            data.secondNeedVec.push_back(item.id);
            data.finishModeVec.push_back({item.id, true, false});
        }
    }
}

void offerFries(GameData& data)
{
    // Several dishes may share one fries dish, which must count only once against the limit.
    sortUnique(data.snackVec);
    // Over the limit, none of the fries dishes reaches either list.
    if (data.snackVec.size() > maxFriesDishes) {
        messageBox(formatText("snack is %d", data.snackVec.size()), "Snacks To Many !!!");
        return;
    }
    for (const int id : data.snackVec) {
        data.secondNeedVec.push_back(id);
        appendRecipe(data.needFoodVec, id);
    }
}

} // namespace

void GameData::gameScore(int level, int stage)
{
    currentLevel = level;
    // 4.99 at level 1, falling by 0.01 a level until it stays at 2 from level 300.
    guestInterval = seatDelay = std::max(2.0f, 5.0f - static_cast<float>(level) * 0.01f);
    heartMax = 50;
    const LevelGoal& goal = levelGoalArr.at(stageNumber(level, stage) - 1);
    targetMoney = goal.money;
    targetGuests = goal.guests;
    passMoney = twoStarMoney(goal.money);
    initFinishVec();
}

void GameData::initNeedFood(int level, int stage)
{
    rng().seedFromClock();
    // The helpers below only append, so without this a second call would add to the previous
    // stage's lists.
    finishModeVec.clear();
    secondNeedVec.clear();
    needFoodVec.clear();
    snackVec.clear();

    // The numbers count dishes from 1, so 1 is `firstDish`; 0 marks an empty place.
    for (const int number :
         numberRow(formatText("finish_%d", level), stage - 1, {.lowest = 0, .highest = dishCount}))
        if (number != 0)
            offerDish(*this, firstDish - 1 + number);
    // The very first stage is the cooking lesson.
    if (stageNumber(level, stage) > 1)
        offerDrinks(*this);
    // Must run before the fries are added: two drinks give two ids, three zeros, then the fries
    // from index 5. A longer list is not cut.
    if (secondNeedVec.size() < secondOrderSlots)
        secondNeedVec.resize(secondOrderSlots, 0);
    offerFries(*this);
    sortUnique(needFoodVec);

    guestTypeVec.clear();
    // Runs through 1 to 9 fifty times, so the types have equal shares of the 450 entries.
    for (int i = 0; i < guestPoolSize; ++i)
        guestTypeVec.push_back(i % guestTypes + 1);

    initFoodSidVec();
}

void GameData::initFoodSidVec()
{
    std::vector<int> items;
    for (const auto& order : finishModeVec) {
        if (!isDish(order.id))
            continue;
        appendRecipe(items, order.id);
        for (const int part : recipeOf(order.id).items())
            if (isFriesDish(part))
                appendRecipe(items, part);
    }
    sortUnique(items);

    // The split relies on tool ids sorting after all food ids, because everything from the first
    // tool on goes to `kitchenWareVec`.
    const auto firstTool = std::ranges::find_if(items, isCookTool);
    foodSidVec.assign(items.begin(), firstTool);
    kitchenWareVec.assign(firstTool, items.end());
    // An excess is only reported; the list keeps all its items.
    if (foodSidVec.size() > shelfCells)
        messageBox("Err food to much!", formatText("foodSidVec = %d", foodSidVec.size()));
    if (kitchenWareVec.size() > cookingStations)
        messageBox("Err kitchenWare to much!", "kitchenWareVec");
}

void GameData::initFinishVec()
{
    finishVec.clear();
    for (const auto& recipe : finishRecipeArr)
        std::ranges::sort(finishVec.emplace_back(recipe.items().begin(), recipe.items().end()));
}

} // namespace zelvit
