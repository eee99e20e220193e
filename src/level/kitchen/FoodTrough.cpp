/*
 * Lays out the two shelves of a level and sells the drinks counter's locks. `init` empties the
 * static lists, then fills the left shelf and the right one; each is a layer that starts one
 * screen width to its side and slides in with its items already in place. Ingredients go straight
 * to their slots, while a drink slot gets either a lock or the next drink not yet on show. A lock
 * that is bought comes back through `slotOpened` to `createDrink`, so bought slots and open ones
 * fill in the same way.
 */
#include "level/kitchen/FoodTrough.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "level/LevelRules.h"
#include "level/scene/GameScene.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr int lastLeftSlot = 9;
constexpr int drinkSlots = 3;
constexpr int itemZ = 2;

/// By slot - 1.
constexpr std::array<Vec2, 18> cells{{
    {68, 622},
    {164, 622},
    {260, 622},
    {68, 546},
    {164, 546},
    {260, 546},
    {68, 470},
    {164, 470},
    {260, 470},
    {381, 593},
    {476, 593},
    {571, 593},
    {381, 552},
    {476, 552},
    {571, 552},
    {381, 478},
    {476, 478},
    {571, 478},
}};

// Slots count from 1, so slot 10 reads `cells[9]`, {381, 593}. `at` throws for slot 0 or 19.
Vec2 cellOf(int slot)
{
    return Utils::setAbsolutePos(cells.at(slot - 1));
}

// The lock's index counts from 1 as well: index 1 is `firstDrinkSlot` itself.
Vec2 cellOf(const kitchenLock& drinkSlot)
{
    return cellOf(firstDrinkSlot + drinkSlot.index - 1);
}

FoodIngredients* addItem(const Food& food, Vec2 position, Node* shelf)
{
    FoodIngredients* item = FoodIngredients::create();
    item->initSkin(food, food.kind == FOOD_DRINK);
    item->setPosition(position);
    shelf->addChild(item, itemZ);
    return item;
}

// Both ends of the range belong to it. Items join `gFoodVec` in the catalogue's order, not by
// slot.
void addIngredients(int firstSlot, int lastSlot, Node* shelf)
{
    for (const Food& food : gameData().foodVec)
        if (food.kind == FOOD_INGREDIENT && food.slot >= firstSlot && food.slot <= lastSlot)
            GameScene::gFoodVec.emplace_back(addItem(food, cellOf(food.slot), shelf));
}

// An id without a case of its own, such as 2004, gets the general pouring sound.
const char* pouringSoundOf(int drink)
{
    switch (drink) {
    case 2001:
    case 2002: return Sfx::pourSoda;
    case 2003:
    case 2006: return Sfx::pourFrothy;
    case 2005: return Sfx::pourCoffee;
    default: return Sfx::pourDrink;
    }
}

} // namespace

// The lists are static and outlive a shelf, so they must be emptied before filling. An old entry
// would shift the indices by which a tick finds its drink.
bool FoodTrough::init()
{
    GameScene::gFoodVec.clear();
    GameScene::gDrinkVec.clear();
    GameScene::gDrinkToggleVec.clear();
    foodDrinkVec.clear();
    initSkinLeft();
    initSkinRight();
    return true;
}

// The entries are weak, so one whose drink is gone is null and must be skipped.
bool FoodTrough::offersDrink(int id)
{
    return std::ranges::any_of(foodDrinkVec,
                               [id](const FoodIngredients* drink) { return drink && drink->food.id == id; });
}

// Levels up to 60 use picture 1 of the pattern, later levels picture 2.
Node* FoodTrough::addShelf(const char* framePattern, Vec2 design, float startX)
{
    Layer* shelf = Layer::create();
    shelf->setX(startX);
    addChild(shelf, 1);
    Canvas::inDesignSpace(shelf).picture(formatText(framePattern, gameData().currentLevel <= 60 ? 1 : 2),
                                         design, 1);
    return shelf;
}

void FoodTrough::initSkinLeft()
{
    Node* shelf = addShelf("shicaikuangZuo%d.png", {156, 544}, -visibleSize().width);
    initFoodLift(shelf);
    ActionUtil::foodTroughAction(shelf, {0, 0}, 5, 0.1f,
                                 call([] { sound().playSound(Sfx::shelvesSlideIn); }));
}

void FoodTrough::initSkinRight()
{
    // Must be set before `initFoodRight`, because `createDrink` puts its drink and tick on
    // `rightShelf`.
    rightShelf = addShelf("shicaikuangYou%d.png", {484, 540}, visibleSize().width);
    initFoodRight(rightShelf);
    ActionUtil::foodTroughAction(rightShelf, {0, 0}, -5, 0.1f);
}

void FoodTrough::initFoodLift(Node* shelf)
{
    addIngredients(1, lastLeftSlot, shelf);
}

void FoodTrough::initFoodRight(Node* shelf)
{
    // The ingredients start behind the three drink slots and run to slot 18. The counter below is
    // picked by level: 1 to 30 read entry 0, 31 to 60 entry 1.
    addIngredients(firstDrinkSlot + drinkSlots, cells.size(), shelf);

    // Every thirty levels have a counter of their own.
    const auto& counter = gameData().drinkAndSnackLockVec.at((gameData().currentLevel - 1) / 30);
    // Only the first three entries are drink slots, and the counter must have at least that many.
    for (const kitchenLock& slot : std::span(counter).first(drinkSlots)) {
        if (slot.unlocked)
            createDrink(slot);
        else
            addCounterLock(slot, "gs_ks_x.png", cellOf(slot) + Vec2{0, 30}, 15, shelf,
                           bindMenu(this, &FoodTrough::drinkLockCallback));
    }
}

void FoodTrough::createDrink(const kitchenLock& slot)
{
    // The shelf list holds the drinks that are switched on, in the catalogue's order.
    const auto& shelfList = gameData().foodVec;
    const auto food = std::ranges::find_if(
        shelfList, [](const Food& item) { return item.kind == FOOD_DRINK && !offersDrink(item.id); });
    // With every switched-on drink already on the counter, the opened slot stays empty.
    if (food == shelfList.end())
        return;

    FoodIngredients* drink = addItem(*food, cellOf(slot), rightShelf);
    // Comes before the tick is made, which takes over the raised position.
    drink->setY(drink->y() + drink->height() / 2);
    foodDrinkVec.emplace_back(drink);
    // The drink and its tick are added as a pair, which keeps both lists in the same order;
    // `drinkToggleCallback` relies on that.
    GameScene::gDrinkVec.emplace_back(drink);
    GameScene::gDrinkToggleVec.emplace_back(addTick(TickLook::item,
                                                    bindMenu(this, &FoodTrough::drinkToggleCallback),
                                                    food->id, drink->position(), rightShelf, itemZ + 1));
}

void FoodTrough::drinkLockCallback(MenuItem* sender)
{
    if (isCounterSlot(sender->tag()))
        kitchenLockCallback(sender);
}

void FoodTrough::drinkToggleCallback(Toggle* sender)
{
    // The tick's index is also its drink's index. The other ticks are off from here on, so a
    // refused drink leaves none selected.
    const FoodIngredients* drink = GameScene::gDrinkVec[keepOnly(sender, GameScene::gDrinkToggleVec)];
    if (!drink->canBeTaken())
        turn(sender, false);
    else if (isOn(sender))
        sound().playSound(pouringSoundOf(drink->food.id));
}

} // namespace zelvit
