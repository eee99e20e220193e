// A cook that serves every order by itself, in the time that its station would take. Nothing in the game
// starts it: schedule `AI_guestNeedOneFinish` to watch it work.

#include "level/scene/GameScene.h"

#include "level/guests/Guest.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/kitchen/Snack.h"

#include <algorithm>

namespace zelvit {

// Needs calling again and again: a guest whose tool is busy is passed over and gets a turn in a
// later call.
void GameScene::AI_guestNeedOneFinish()
{
    for (Guest* guest : guests) {
        if (guest->leaving || !guest->ready)
            continue;
        // Nothing to cook, so the order is served at once.
        if (!isDish(guest->need1)) {
            AI_guestNeedOneFinishCallback(guest);
            continue;
        }

        const int tool = recipeOf(guest->need1).tool();
        // One flag for each tool, so a tool cooks for one guest at a time. The flags are static,
        // which lets the delayed call keep a reference.
        bool& busy = tool == COOK_TOOL_JG     ? AI_makeingJG
                     : tool == COOK_TOOL_HFBJ ? AI_makeingHFBJ
                                              : AI_makeingZYG;
        if (std::exchange(busy, true))
            continue;
        run(sequence(delay(cookingSeconds(levelOf(stationOf(tool)))),
                     call([this, &busy, waiting = Weak(guest)] {
                         busy = false;
                         // The guest may have left or been served during the delay.
                         if (std::ranges::count(guests, waiting.get()) > 0 && !waiting->served)
                             AI_guestNeedOneFinishCallback(waiting);
                     })));
    }
}

// The second item goes first, and its fries are made on the spot if need be.
void GameScene::AI_guestNeedOneFinishCallback(Guest* guest)
{
    if (!guest->need2Done) {
        if (isFriesDish(guest->need2))
            AI_createChips(guest->need2);
        serve(guest, guest->need2, AI_takeSide(guest->need2));
    }
    AI_allFinish(guest);
}

// Takes one portion and answers its price, or 0 when the item is not in stock.
float GameScene::AI_takeSide(int item)
{
    for (FoodIngredients* drink : gDrinkVec) {
        if (drink->food.id == item && drink->canBeTaken()) {
            drink->minusCount();
            return drink->food.price;
        }
    }
    // The index is a member and stays at the counter that served.
    for (aiFriesIndex = 0; aiFriesIndex < chips.size(); ++aiFriesIndex) {
        Snack* counter = chips[aiFriesIndex];
        if (counter->itemId == item && counter->count > 0) {
            counter->takeOne();
            return counter->price;
        }
    }
    return 0;
}

void GameScene::AI_allFinish(Guest* guest)
{
    // An order of two alike has had its first item ticked off by now.
    const int item = guest->need1Done ? guest->need2 : guest->need1;
    if (guest->waitsFor(item))
        serve(guest, item,
              isDish(item) ? dishPrice(recipeOf(item).items(), gameData().foodVec, gameData().currentLevel)
                           : AI_takeSide(item));
}

// `fryingDish` is set before `initChips`, the same call that ends a normal round of frying.
// Nothing happens while the left station takes no ingredients.
void GameScene::AI_createChips(int dishId)
{
    if (!takesIngredients(leftStation))
        return;
    fryingDish = dishId;
    initChips();
}

} // namespace zelvit
