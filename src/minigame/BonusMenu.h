// What the bonus game serves: its own foods, drinks and snacks, which of them a level offers, and what an
// order is worth. The ids are the bonus game's own and mean something else in the restaurant.
#pragma once

#include "core/Common.h"
#include "core/TicketBag.h"

#include <span>
#include <vector>

namespace zelvit::bonus {

// clang-format off
enum Ingredient {
    // Toasts and waffles, up to `lastBreakfastLevel`
    Toast = 101, Egg, Bacon, Salad, Cheddar, Waffle, Syrup, CocoaWaffle, Strawberries, Blueberries,
    // Burgers
    SesameBun, RyeBun, Muffin, Tomato, Cheese, Onion, BunBase, Ketchup, Lettuce, Beef, Chicken,
};
// clang-format on

inline constexpr int firstFood = 1001;
inline constexpr int foodCount = 50;
inline constexpr int lastBreakfastLevel = 60;

/// A drink and a snack are 0 when the guest wants none.
struct Order {
    int food = firstFood;
    int drink = 0;
    int snack = 0;
};

/// All in ascending order.
struct Offer {
    std::vector<int> foods, ingredients, drinks, snacks;
};

/// The level whose food and scenery the game shows. After the last stage the current level is one beyond the
/// last.
int currentLevel();
Offer offerAt(int level);

/// The ingredients from the bottom up, and the design point of each on the plate.
std::span<const int> recipeOf(int food);
std::span<const Vec2> layerPointsOf(int food);

int priceOf(const Order& order);
/// A guest waits 50 frames for each unit of this.
int patienceFor(std::size_t ingredientCount);
/// Snacks from 3004 on have pictures of another size.
constexpr bool isLargeSnack(int snack)
{
    return snack > 3003;
}

// The buttons stand in slots: 1 to 9 on the left shelf, then the drink machine, then the right shelf.

inline constexpr int firstDrinkSlot = 10;
inline constexpr int firstSnackSlot = 13;
int slotOf(int ingredient);
Vec2 slotPoint(int slot);

/// The tickets of which each served guest draws one, as `Harvest::Bonus` values.
TicketBag shuffledRewards();

inline std::string ingredientFrame(int id)
{
    return formatText("littleGame_food_%d.png", id);
}
inline std::string drinkFrame(int id)
{
    return formatText("littleGame_drink_%d.png", id);
}
inline std::string snackFrame(int id)
{
    return formatText("littleGame_snack_%d.png", id);
}

} // namespace zelvit::bonus
