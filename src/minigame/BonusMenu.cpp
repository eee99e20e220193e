/*
 * Answers what the bonus game serves at a level and what an order is worth, by looking it up in
 * constant tables. A level selects a bracket, the bracket selects ranges of foods, drinks and
 * snacks, and the ingredients on offer are gathered from the recipes of those foods. Recipes,
 * layer points and prices are found by subtracting the first id from the given one, so the order
 * of the table rows carries meaning. Buttons are placed in two steps, from ingredient to slot
 * number and from slot number to point. Callers must pass levels and ids that the tables cover.
 */
#include "minigame/BonusMenu.h"

#include "core/state/GameData.h"
#include "level/guests/Harvest.h"

#include <algorithm>
#include <set>

namespace zelvit::bonus {
namespace {

// The width of the recipe and point tables. Food 1049 fills all 8 places; a longer recipe does not
// compile until this is raised.
constexpr int maxLayers = 8;
// The three range tables have 12 rows each, so together with this number they cover levels 1 to
// 120.
constexpr int levelsPerBracket = 10;
constexpr int pricePerIngredient = 5;
constexpr int firstSnack = 3001;
// Indexed by the drink's id less `firstDrink`; a new drink needs its price at the matching place.
constexpr std::array drinkPrices{10, 15, 20};
// Indexed by the snack's id less `firstSnack`: 3001 costs 5, 3002 costs 10 and 3003 costs 15.
constexpr std::array snackPrices{5, 10, 15, 10, 15, 20};

/// Numbers from 1, both included; a `last` of 0 means none.
struct Range {
    int first, last;
};

struct IngredientSlot {
    int ingredient, slot;
};

// clang-format off

// By bracket of ten levels.
constexpr Range littleFoodRangeArr[] = {
    {1, 5}, {3, 10}, {3, 16}, {6, 19}, {6, 21}, {6, 25}, {26, 30}, {28, 35}, {28, 41}, {31, 44}, {31, 46}, {31, 50}};
// The second drink joins at level 51 and the third at level 111.
constexpr Range littleDrinkRangeArr[] = {
    {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 3}};
// Levels 1 to 10 offer no snack. The third snack is there for levels 51 to 60, goes when the
// burgers begin at 61 and returns at 111.
constexpr Range littleSnackRangeArr[] = {
    {0, 0}, {1, 1}, {1, 1}, {1, 2}, {1, 2}, {1, 3}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 3}};

/// No bracket mixes breakfast and burgers, so the two can share the slots.
constexpr IngredientSlot littleFoodSlotArr[] = {
    {Toast, 7}, {Egg, 4}, {Bacon, 5}, {Salad, 6}, {Cheddar, 1},
    {Waffle, 8}, {Syrup, 16}, {CocoaWaffle, 9}, {Strawberries, 2}, {Blueberries, 3},
    {SesameBun, 1}, {RyeBun, 2}, {Muffin, 3}, {Tomato, 4}, {Cheese, 5}, {Onion, 6},
    {BunBase, 7}, {Ketchup, 8}, {Lettuce, 9}, {Beef, 16}, {Chicken, 17},
};

// In slot order, three to a row, starting with slot 1. Inserting a point shifts all later slots,
// including those that `firstDrinkSlot` and `firstSnackSlot` name.
constexpr Vec2 littleSlotPosArr[] = {
    {62, 463}, {161, 463}, {260, 463},
    {62, 368}, {161, 368}, {260, 368},
    {62, 272}, {161, 272}, {260, 272},
    {386, 515}, {479, 515}, {571, 515},
    {380, 378}, {478, 378}, {574, 378},
    {380, 276}, {478, 276}, {574, 276},
};

// The numbers add up to 30, of which cash has 1 and power 2.
constexpr Tickets littleRewardTicketArr[] = {{Harvest::NoBonus, 27}, {Harvest::CashBonus, 1}, {Harvest::PowerBonus, 2}};

// Layers from the bottom up; an ingredient may occur more than once. Places left out are filled
// with 0, which no ingredient uses, and recipeOf takes the first 0 as the end. A row must have as
// many layers as its row in `layerPosArr`, since the points are cut to the length of the recipe.
constexpr int foodRecipeArr[foodCount][maxLayers] = {
    /* 1001 */ {Toast, Egg},
    /* 1002 */ {Toast, Egg, Toast},
    /* 1003 */ {Toast, Bacon, Toast},
    /* 1004 */ {Toast, Salad, Egg, Toast},
    /* 1005 */ {Toast, Bacon, Salad, Toast},
    /* 1006 */ {Toast, Cheddar, Salad, Toast},
    /* 1007 */ {Toast, Cheddar, Salad, Egg, Toast},
    /* 1008 */ {Toast, Cheddar, Bacon, Salad, Egg, Toast},
    /* 1009 */ {Waffle, Bacon, Waffle},
    /* 1010 */ {Waffle, Waffle, Syrup},
    /* 1011 */ {Waffle, Bacon, Salad, Waffle},
    /* 1012 */ {Waffle, Bacon, Salad, Egg, Waffle},
    /* 1013 */ {Waffle, Bacon, Salad, Bacon, Waffle},
    /* 1014 */ {Waffle, Bacon, Salad, Egg, Waffle, Syrup},
    /* 1015 */ {Waffle, Bacon, Salad, Bacon, Waffle, Syrup, Strawberries},
    /* 1016 */ {Waffle, Bacon, Salad, Bacon, Waffle, Syrup, Blueberries},
    /* 1017 */ {CocoaWaffle, CocoaWaffle, Syrup},
    /* 1018 */ {CocoaWaffle, Bacon, CocoaWaffle, Syrup},
    /* 1019 */ {CocoaWaffle, Bacon, Salad, CocoaWaffle},
    /* 1020 */ {CocoaWaffle, Bacon, Salad, CocoaWaffle, Syrup},
    /* 1021 */ {CocoaWaffle, Bacon, Salad, Egg, CocoaWaffle},
    /* 1022 */ {CocoaWaffle, Bacon, CocoaWaffle, Syrup, Blueberries},
    /* 1023 */ {CocoaWaffle, Bacon, Salad, CocoaWaffle, Syrup, Strawberries},
    /* 1024 */ {Waffle, Bacon, Salad, Bacon, CocoaWaffle, Syrup, Blueberries},
    /* 1025 */ {Waffle, Salad, Waffle, Bacon, Waffle, Syrup, Strawberries},
    /* 1026 */ {BunBase, Beef, SesameBun},
    /* 1027 */ {BunBase, Beef, Tomato, SesameBun},
    /* 1028 */ {BunBase, Lettuce, Tomato, Cheese, SesameBun},
    /* 1029 */ {Muffin, Lettuce, Beef, Muffin},
    /* 1030 */ {Muffin, Lettuce, Beef, Tomato, Muffin},
    /* 1031 */ {BunBase, Lettuce, Tomato, Beef, Tomato, SesameBun},
    /* 1032 */ {BunBase, Cheese, Beef, Ketchup, Tomato, SesameBun},
    /* 1033 */ {Muffin, Tomato, Onion, Cheese, Muffin},
    /* 1034 */ {Muffin, Cheese, Chicken, Onion, Muffin},
    /* 1035 */ {BunBase, Onion, Beef, Cheese, Tomato, SesameBun},
    /* 1036 */ {BunBase, Tomato, Beef, Tomato, Onion, RyeBun},
    /* 1037 */ {BunBase, Tomato, Beef, Lettuce, Cheese, RyeBun},
    /* 1038 */ {BunBase, Tomato, Beef, Cheese, Beef, Tomato, RyeBun},
    /* 1039 */ {Muffin, Beef, Lettuce, Onion, Tomato, Tomato, Muffin},
    /* 1040 */ {Muffin, Lettuce, Beef, Cheese, Tomato, Muffin},
    /* 1041 */ {BunBase, Tomato, Chicken, Onion, RyeBun},
    /* 1042 */ {BunBase, Tomato, Chicken, Cheese, Tomato, RyeBun},
    /* 1043 */ {Muffin, Lettuce, Tomato, Chicken, Onion, Muffin},
    /* 1044 */ {Muffin, Tomato, Onion, Beef, Ketchup, Cheese, Muffin},
    /* 1045 */ {BunBase, Lettuce, Onion, Beef, Tomato, Cheese, RyeBun},
    /* 1046 */ {BunBase, Lettuce, Tomato, Chicken, Onion, SesameBun},
    /* 1047 */ {BunBase, Tomato, Onion, Beef, Ketchup, Cheese, RyeBun},
    /* 1048 */ {Muffin, Lettuce, Beef, Onion, Cheese, Muffin},
    /* 1049 */ {BunBase, Lettuce, Tomato, Beef, Ketchup, Cheese, Tomato, RyeBun},
    /* 1050 */ {BunBase, Beef, Lettuce, Onion, Cheese, Tomato, SesameBun},
};

/// The finished foods of assets/art/bonus/foods.svg are stacked at the same points.
constexpr Vec2 layerPosArr[foodCount][maxLayers] = {
    /* 1001 */ {{110, 616}, {109, 624}},
    /* 1002 */ {{110, 616}, {109, 624}, {109, 644}},
    /* 1003 */ {{110, 618}, {107, 633}, {110, 642}},
    /* 1004 */ {{110, 617}, {105, 628}, {109, 635}, {111, 654}},
    /* 1005 */ {{110, 617}, {106, 631}, {110, 632}, {111, 655}},
    /* 1006 */ {{110, 617}, {110, 626}, {110, 632}, {111, 655}},
    /* 1007 */ {{110, 617}, {110, 624}, {110, 631}, {110, 643}, {111, 664}},
    /* 1008 */ {{109, 617}, {107, 624}, {105, 639}, {108, 636}, {107, 649}, {108, 671}},
    /* 1009 */ {{108, 619}, {105, 636}, {108, 642}},
    /* 1010 */ {{108, 619}, {108, 639}, {106, 636}},
    /* 1011 */ {{109, 619}, {106, 637}, {108, 640}, {109, 658}},
    /* 1012 */ {{109, 619}, {106, 637}, {108, 640}, {107, 651}, {110, 665}},
    /* 1013 */ {{109, 619}, {106, 637}, {108, 640}, {105, 658}, {109, 666}},
    /* 1014 */ {{109, 619}, {106, 636}, {108, 640}, {108, 651}, {109, 665}, {108, 662}},
    /* 1015 */ {{109, 619}, {106, 636}, {108, 640}, {105, 658}, {109, 664}, {109, 658}, {105, 675}},
    /* 1016 */ {{109, 619}, {106, 636}, {108, 640}, {105, 658}, {109, 664}, {109, 658}, {111, 673}},
    /* 1017 */ {{109, 619}, {109, 638}, {107, 636}},
    /* 1018 */ {{109, 619}, {105, 638}, {108, 644}, {107, 641}},
    /* 1019 */ {{109, 619}, {105, 638}, {108, 640}, {108, 659}},
    /* 1020 */ {{109, 619}, {105, 638}, {108, 640}, {108, 659}, {107, 656}},
    /* 1021 */ {{109, 619}, {105, 638}, {108, 640}, {103, 654}, {109, 665}},
    /* 1022 */ {{109, 619}, {102, 638}, {107, 641}, {105, 638}, {108, 651}},
    /* 1023 */ {{109, 619}, {102, 638}, {107, 641}, {108, 657}, {107, 656}, {105, 672}},
    /* 1024 */ {{109, 619}, {106, 636}, {108, 640}, {105, 658}, {107, 664}, {106, 661}, {107, 675}},
    /* 1025 */ {{110, 616}, {108, 634}, {110, 653}, {104, 667}, {108, 682}, {106, 678}, {110, 696}},
    /* 1026 */ {{103, 606}, {103, 627}, {103, 645}},
    /* 1027 */ {{103, 606}, {103, 625}, {103, 640}, {103, 650}},
    /* 1028 */ {{103, 612}, {103, 612}, {103, 628}, {103, 627}, {103, 651}},
    /* 1029 */ {{103, 604}, {102, 610}, {103, 633}, {103, 651}},
    /* 1030 */ {{103, 606}, {102, 611}, {103, 634}, {102, 649}, {103, 663}},
    /* 1031 */ {{103, 609}, {102, 612}, {103, 629}, {102, 643}, {103, 656}, {103, 668}},
    /* 1032 */ {{103, 612}, {102, 615}, {103, 636}, {102, 643}, {103, 660}, {103, 671}},
    /* 1033 */ {{103, 609}, {102, 623}, {103, 634}, {102, 647}, {102, 674}},
    /* 1034 */ {{103, 610}, {102, 616}, {102, 644}, {102, 657}, {102, 677}},
    /* 1035 */ {{103, 612}, {102, 620}, {101, 638}, {102, 645}, {102, 662}, {103, 673}},
    /* 1036 */ {{103, 612}, {102, 620}, {101, 636}, {102, 647}, {102, 656}, {103, 678}},
    /* 1037 */ {{103, 612}, {102, 620}, {101, 633}, {102, 636}, {102, 646}, {103, 669}},
    /* 1038 */ {{103, 612}, {102, 620}, {101, 634}, {102, 642}, {102, 666}, {103, 681}, {102, 692}},
    /* 1039 */ {{102, 608}, {102, 631}, {101, 629}, {102, 643}, {102, 658}, {103, 679}, {102, 692}},
    /* 1040 */ {{102, 608}, {102, 614}, {101, 638}, {102, 646}, {102, 665}, {103, 679}},
    /* 1041 */ {{102, 611}, {102, 619}, {101, 635}, {102, 647}, {102, 669}},
    /* 1042 */ {{102, 612}, {102, 620}, {101, 635}, {102, 643}, {102, 662}, {103, 675}},
    /* 1043 */ {{102, 609}, {102, 614}, {101, 629}, {102, 643}, {102, 654}, {103, 675}},
    /* 1044 */ {{102, 608}, {102, 618}, {101, 630}, {102, 653}, {102, 658}, {102, 660}, {102, 683}},
    /* 1045 */ {{102, 611}, {102, 614}, {103, 626}, {101, 652}, {102, 664}, {102, 668}, {102, 692}},
    /* 1046 */ {{102, 612}, {102, 613}, {103, 632}, {101, 649}, {102, 663}, {102, 683}},
    /* 1047 */ {{102, 612}, {102, 620}, {101, 629}, {100, 649}, {102, 656}, {102, 657}, {102, 683}},
    /* 1048 */ {{102, 609}, {102, 614}, {101, 636}, {102, 648}, {103, 660}, {102, 687}},
    /* 1049 */ {{102, 611}, {102, 613}, {102, 629}, {102, 645}, {103, 649}, {102, 657}, {102, 677}, {102, 688}},
    /* 1050 */ {{102, 613}, {102, 634}, {102, 631}, {102, 645}, {103, 657}, {102, 676}, {102, 687}},
};

// clang-format on

std::vector<int> idsOf(Range range, int firstId)
{
    std::vector<int> ids;
    // The lower bound of 1 makes {0, 0} give an empty list instead of an id below `firstId`. With
    // `firstId` 1001, {3, 10} gives 1003 to 1010.
    for (int n = std::max(range.first, 1); n <= range.last; ++n)
        ids.push_back(firstId + n - 1);
    return ids;
}

} // namespace

// Capping at `levelCount` lets the game that follows the last stage reuse the last level's
// bracket, instead of counting on beyond it.
int currentLevel()
{
    return std::min(gameData().currentLevel, levelCount);
}

// Builds the offer afresh on each call. The set drops the repeats between recipes and sorts what
// is left, which gives the ingredients their ascending order; the other lists ascend because idsOf
// counts upwards.
Offer offerAt(int level)
{
    // Subtracting 1 keeps the tenth level in its own bracket: levels 1 to 10 give 0, level 60
    // gives 5 with the last waffles, and level 61 gives 6 with the first burgers. A level below 1
    // or above 120 has no row.
    const int bracket = (level - 1) / levelsPerBracket;
    const std::vector<int> foods = idsOf(littleFoodRangeArr[bracket], firstFood);
    std::set<int> ingredients;
    for (const int food : foods)
        for (const int ingredient : recipeOf(food))
            ingredients.insert(ingredient);
    return {foods,
            {ingredients.begin(), ingredients.end()},
            idsOf(littleDrinkRangeArr[bracket], firstDrink),
            idsOf(littleSnackRangeArr[bracket], firstSnack)};
}

// The span ends before the first 0. For food 1001 that leaves Toast and Egg; in the full row of
// food 1049 no 0 is found and all 8 places count.
std::span<const int> recipeOf(int food)
{
    // Bound by reference so that the span points into the constant table and stays valid after the
    // return; a copy of the row would die with this function.
    const auto& row = foodRecipeArr[food - firstFood];
    return {row, std::ranges::find(row, 0)};
}

// The length comes from the recipe, as a point has no value that could mark the end. Callers can
// therefore walk both spans with one index.
std::span<const Vec2> layerPointsOf(int food)
{
    return {layerPosArr[food - firstFood], recipeOf(food).size()};
}

// Each layer counts, repeated ones too. Food 1002 has three layers and costs 15; with the second
// drink at 15 and snack 3003 at 15 the order comes to 45. The test for 0 must precede the lookup,
// since 0 less the first id lies outside the price table and `at` would throw.
int priceOf(const Order& order)
{
    return pricePerIngredient * static_cast<int>(recipeOf(order.food).size()) +
           (order.drink ? drinkPrices.at(order.drink - firstDrink) : 0) +
           (order.snack ? snackPrices.at(order.snack - firstSnack) : 0);
}

int patienceFor(std::size_t ingredientCount)
{
    // The index is the number of layers: 2 or 3 give 2 units, 4 give 3, and 8 give 6, which is 300
    // frames. Counts from 10 on fall back to 1.
    constexpr std::array byCount{1, 1, 2, 2, 3, 4, 5, 5, 6, 6};
    return ingredientCount < byCount.size() ? byCount[ingredientCount] : 1;
}

// The match is dereferenced without a test, so each member of `Ingredient` needs an entry in
// `littleFoodSlotArr`, and drink or snack ids must not be passed.
int slotOf(int ingredient)
{
    return std::ranges::find(littleFoodSlotArr, ingredient, &IngredientSlot::ingredient)->slot;
}

// Slots count from 1 and the array from 0: slot 10, the first for drinks, is the point at index 9.
// Valid slots are 1 to 18.
Vec2 slotPoint(int slot)
{
    return littleSlotPosArr[slot - 1];
}

TicketBag shuffledRewards()
{
    return TicketBag(littleRewardTicketArr);
}

} // namespace zelvit::bonus
