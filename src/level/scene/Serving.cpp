// Every tap on the restaurant floor that is not a button: taking ingredients, handing over what is selected,
// the bin, the holding slot, coin heaps and the recipe board.

#include "level/scene/GameScene.h"

#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "core/ui/ActionUtil.h"
#include "engine/platform/DebugLog.h"
#include "level/guests/Guest.h"
#include "level/guests/Harvest.h"
#include "level/kitchen/Blackboard.h"
#include "level/kitchen/BubbleFood.h"
#include "level/kitchen/FinishFood.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/kitchen/Snack.h"
#include "tutorial/NewGuideLayer.h"

#include <glm/common.hpp>

#include <algorithm>

namespace zelvit {
namespace {

// The first match in list order as a plain pointer, or null. The double dereference goes through
// the iterator and then through the pointer it holds, so the list may hold plain or owning
// pointers.
template <class List, class Test>
auto* firstOf(const List& list, Test test)
{
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &**found;
}

/// A dish may be taken while it still pops up on its station.
void settle(FinishFood* dish)
{
    // Stopping the pop-up halfway could leave the dish half transparent, so it is made opaque by
    // hand.
    dish->stopAllActions();
    dish->setOpacity(255);
}

/// Clears the members that hold the item under the finger and its copy in flight when a handler returns:
/// nothing reads them between touches.
template <class Touched>
struct Holding {
    Touched*& touched;
    Sprite*& carried;

    // Clears the pointers only. The sprites stay in their layer, and the copy goes on with its
    // flight.
    ~Holding()
    {
        touched = nullptr;
        carried = nullptr;
    }
};

// Ends the selection along with the portion, so the player has to select the counter again for the
// next guest.
void takePortion(Snack* counter, Toggle* tick)
{
    turn(tick, false);
    ActionUtil::bubbleAction(counter, 0.07f);
    counter->takeOne();
}

} // namespace

void GameScene::addEvent()
{
    // The touch is not swallowed, so other listeners under the finger still get it.
    addTouchListener(
        {.began = [this](const Touch& touch) { return onTouchBegan(touch.location); }, .swallows = false});
}

bool GameScene::onTouchBegan(Vec2 point)
{
    // An ingredient claims the tap, which then cannot also serve a guest or collect coins at the
    // same spot.
    if (touchIngredienisBegan(point))
        return true;
    // One tap on a guest hands over everything that is selected.
    touchDrinkBegan(point);
    touchChipsBegan(point);
    touchFinishFoodBegan(point);
    touchSnackBegan(point);
    touchBlackboardBegan(point);
    touchHarvestBeganAndEnd(point);
    touchBoxBeganAndEnd(point);
    // The handlers finish their work as the touch begins, so there is no need to follow it
    // further.
    return false;
}

Sprite* GameScene::carryCopyOf(const Sprite* item)
{
    // Takes over the item's position unchanged, so the item must be placed in kitchenLayer's
    // coordinates.
    return Utils::addSpriteFrame(item->frameName(), item->position(), kitchenLayer, dragZOrder);
}

void GameScene::showTapOn(Sprite* item)
{
    ActionUtil::touchFoodAct(item, 1);
    Utils::addParticle(Particles::tapBurst, item->position(), kitchenLayer, dragZOrder + 1);
}

bool GameScene::touchIngredienisBegan(Vec2 point)
{
    const auto found = std::ranges::find_if(gFoodVec, [&](const FoodIngredients* item) {
        return item->canBeTaken() && Utils::containsPoint(item, point);
    });
    if (found == gFoodVec.end())
        return false;
    const Holding holding{touchedIngredient, carriedIngredient};
    touchedIngredient = *found;
    showTapOn(touchedIngredient);

    const int selected = indexOfSelected(cookToggles);
    // The tap still counts as used: it hit an ingredient, even though no tool is there to take it.
    if (selected < 0)
        return true;
    logDebug(formatText("COOK TOOL = %d", cookToggles[selected]->tag()));
    Station& station = cookToggles[selected].get() == leftStation.tick ? leftStation : rightStation;
    BubbleFood* bubble = freeBubbleOf(station);
    // A full station costs nothing, because the count goes down only after a free bubble was
    // found.
    if (!bubble)
        return true;

    carriedIngredient = carryCopyOf(touchedIngredient);
    ActionUtil::touchFoodAct(carriedIngredient, 1);
    dropIntoBubble(carriedIngredient, touchedIngredient->food.id, bubble);
    touchedIngredient->minusCount();
    // The lesson teaches the grill, which is the right station; food for the left must not move it
    // on.
    if (!station.isLeft)
        moveLessonOn(Deed::IngredientTaken);
    // Offered at the moment the last portion is taken, when the player first has a reason to
    // restock.
    if (touchedIngredient->count == 0)
        offerPhoneLesson();
    return true;
}

Guest* GameScene::guestWaitingFor(int item, Vec2 point) const
{
    return firstOf(guests,
                   [&](const Guest* guest) { return guest->isTouchedAt(point) && guest->waitsFor(item); });
}

// Books one item and sends the guest off when both needs are done. Callers make sure beforehand
// that the guest wants the item, since anything that does not match an open first need is booked
// as the second.
void GameScene::serve(Guest* guest, int item, float price)
{
    guest->bill += price;
    // A guest who wants the same item twice gets the first portion on need1. By the second,
    // need1Done is set and it goes to need2.
    const bool isFirst = item == guest->need1 && !guest->need1Done;
    guest->setNeedOk(isFirst, !isFirst);
    if (!guest->need1Done || !guest->need2Done)
        return;

    guest->served = true;
    // Fixed from the patience left at the moment of the last item, before the guest turns to
    // leave.
    guest->hearts = heartsFor(guest->patience);
    guest->updataPersonAction(PERSON_LEAVE);
    guest->run(sequence(delay(0.2f), call([this, guest] { guestLeave(guest); })));
}

void GameScene::touchDrinkBegan(Vec2 point)
{
    const int selected = indexOfSelected(gDrinkToggleVec);
    if (selected < 0)
        return;
    const Holding holding{touchedIngredient, carriedIngredient};
    touchedIngredient = gDrinkVec[selected];
    Guest* guest = guestWaitingFor(touchedIngredient->food.id, point);
    // Nothing has changed yet, so a tap beside the right guest leaves the drink selected for
    // another try.
    if (!guest || !touchedIngredient->canBeTaken())
        return;

    showTapOn(touchedIngredient);
    turn(gDrinkToggleVec[selected], false);
    carriedIngredient = carryCopyOf(touchedIngredient);
    ActionUtil::touchFoodAct(carriedIngredient, 1);
    ActionUtil::jumpForGuestAction(carriedIngredient, guest->servingPoint());
    touchedIngredient->minusCount();
    AchievementData::achievementCount(ACH_DRINKS, 1);
    serve(guest, touchedIngredient->food.id, touchedIngredient->food.price);
}

void GameScene::touchChipsBegan(Vec2 point)
{
    const int selected = indexOfSelected(chipsToggles);
    if (selected < 0)
        return;
    const Holding holding{touchedChips, carriedChips};
    touchedChips = chips[selected];
    // Fries are picked by the selected counter's item, so a guest waiting for something else is
    // passed over and the selection stays.
    if (Guest* guest = guestWaitingFor(touchedChips->itemId, point)) {
        carriedChips = carryCopyOf(touchedChips);
        ActionUtil::jumpForGuestAction(carriedChips, guest->servingPoint());
        takePortion(touchedChips, chipsToggles[selected]);
        serve(guest, touchedChips->itemId, touchedChips->price);
    }
}

void GameScene::touchSnackBegan(Vec2 point)
{
    const int selected = indexOfSelected(snackToggles);
    if (selected < 0)
        return;
    const auto hasLostAHeart = [&](const Guest* guest) {
        // The snack is for a guest who has lost at least one whole heart of patience; exactly one
        // lost is enough. A fuller guest cannot use it up.
        return guest->isTouchedAt(point) && guest->patience <= fullPatience - patiencePerHeart;
    };
    if (Guest* guest = firstOf(guests, hasLostAHeart)) {
        const Holding holding{touchedSnack, carriedSnack};
        touchedSnack = snacks[selected];
        sound().playSound(Sfx::give);
        carriedSnack = carryCopyOf(touchedSnack);
        ActionUtil::jumpForGuestAction(carriedSnack, guest->servingPoint());
        takePortion(touchedSnack, snackToggles[selected]);
        guest->eatSnack(touchedSnack->level);
    }
}

// Returns the member itself, not a copy, so that updataToggle can empty it. Any tick that is
// neither the holding slot's nor the grill's belongs to the left station.
Weak<FinishFood>& GameScene::dishOf(const Toggle* tick)
{
    return tick->tag() == holdingTickTag              ? holdingFinish
           : tick->tag() == dishTickTag(COOK_TOOL_JG) ? rightFinish
                                                      : leftFinish;
}

// Tries three places in turn: a guest who ordered the dish, the bin, then the holding slot. A tap
// elsewhere changes nothing and the dish stays selected.
void GameScene::touchFinishFoodBegan(Vec2 point)
{
    const int selected = indexOfSelected(finishToggles);
    if (selected < 0)
        return;
    Toggle* tick = finishToggles[selected];
    FinishFood* dish = dishOf(tick);
    if (!dish)
        return;

    const auto orderedIt = [&](const Guest* guest) {
        // Only the first need is compared here, so a guest's dish has to be ordered as need1.
        return guest->takesDishAt(point) && guest->need1 == dish->dishId && !guest->need1Done;
    };
    if (Guest* guest = firstOf(guests, orderedIt)) {
        settle(dish);
        ActionUtil::jumpForGuestAction(dish, guest->servingPoint());
        // Burning stands still in a lesson, so the lesson's dish takes its clock along.
        if (gIsGuideing && NewGuideLayer::state == GUIDE_COOK_7)
            removeBurnClock(rightStation);
        moveLessonOn(Deed::DishServed);
        serve(guest, dish->dishId, dish->price);
        // The dish is on its way now; this empties its holder, drops the tick and opens the
        // station for new ingredients.
        updataToggle(tick);
    } else if (Utils::containsPoint(binArea, point)) {
        // The first lesson waits for its dish to reach the guest. The step of a lesson that the end of a
        // level cut short stays behind, and must not close the bin.
        const int step = NewGuideLayer::state;
        if (gIsGuideing && (step == GUIDE_COOK_6 || step == GUIDE_COOK_7))
            return;
        moveLessonOn(Deed::DishBinned);
        throwAway(dish);
        updataToggle(tick);
    } else if (holdingSlotLevel != 0 && !holdingFinish && dish->dishId != FINISH_FAILED &&
               Utils::containsPoint(holdingSlot, point)) {
        // Reached only with the slot owned and empty, so park overwrites nothing. A dish already
        // in the slot cannot be parked again, since holdingFinish is still set.
        park(dish, tick);
    }
}

void GameScene::throwAway(FinishFood* dish)
{
    sound().playSound(Sfx::bin);
    settle(dish);
    ActionUtil::jumpInAction(dish, binArea->position(), true, 0.5f);
    bin->play(0);

    GameData& data = gameData();
    // What a dish costs in the bin depends on the dish, its price and the money at hand, so it is
    // worked out before levelMoney changes.
    const int deduction = binDeduction(dish->dishId, dish->price, data.levelMoney);
    ActionUtil::moveUpAction(Utils::addBMFont("bmFont/rubbish_num.fnt", formatText("-%d", deduction),
                                              binArea->position(), kitchenLayer, dragZOrder - 1));
    data.levelMoney -= deduction;
    // A free throw leaves the flag alone, so the money label does not start counting for nothing.
    if (deduction > 0)
        data.moneyChanged = true;
}

void GameScene::park(FinishFood* dish, Toggle* tick)
{
    // A fifth of the slot's height below its position: with a height of 100, 20 lower.
    const Vec2 place = holdingSlot->position() - holdingSlot->size().at(0, 0.2f);
    settle(dish);
    ActionUtil::jumpInAction(dish, place, false, 0.5f);
    ActionUtil::bubbleAction(holdingSlot, 0.07f);
    // Empties the holder the dish came from, so that station can cook again while the dish waits
    // in the slot.
    updataToggle(tick);
    holdingFinish = dish;
    // The dish gets a new tick under the slot's tag, through which dishOf finds it in
    // holdingFinish.
    addDishTick(holdingTickTag, place);
}

// Frees the holder behind a dish tick once its dish has gone. The holding slot needs no more than
// that; a station also gets its effects removed and its tool tick back.
void GameScene::updataToggle(Toggle* tick)
{
    // Must be empty before the station reopens, because takesIngredients refuses a station that
    // has a dish.
    dishOf(tick) = nullptr;
    std::erase_if(finishToggles, [&](const Toggle* other) { return other == tick; });
    tick->parent()->removeFromParent();
    if (tick->tag() == holdingTickTag)
        return;

    Station& station = tick->tag() == dishTickTag(COOK_TOOL_JG) ? rightStation : leftStation;
    // The waffle machine has a picture for each state and goes back to the open one.
    if (station.tool == COOK_TOOL_HFBJ)
        station.machine->setFrame(formatText("hfbj_open_%d.png", waffleLevel));
    removeEffects(station);
    // The burn clock goes with its next step, which finds the station empty.
    reopen(station);
}

void GameScene::reopen(Station& station)
{
    station.tick->setVisible(true);
    // The freed station is selected only if no other tool is, so the player's own choice is not
    // taken away.
    if (indexOfSelected(cookToggles) < 0)
        turn(station.tick, true);
}

void GameScene::touchBlackboardBegan(Vec2 point)
{
    if (blackboard->shown && Utils::containsPoint(blackboard->board, point))
        blackboard->showBlackboard(false);
}

void GameScene::touchHarvestBeganAndEnd(Vec2 point)
{
    Harvest* heap = firstOf(harvests, [&](const Harvest* candidate) {
        return candidate->ready && candidate->containsPoint(point);
    });
    if (!heap)
        return;

    moveLessonOn(Deed::CoinsCollected);
    Utils::addParticle("lz/particle_jinbi10.plist", {heap->hitSprite->x(), visibleSize().height * 0.7f}, this,
                       12);
    sound().playSound(Sfx::collectCoins);
    // The flag and the removal from harvests both keep a second tap from collecting the same heap.
    heap->ready = false;
    heap->moveAction();
    std::erase(harvests, heap);

    // The emptied heap stays until the level ends, and keeps its seat from the next guest a while longer. A
    // beginner has one seat, and should not have to wait for it.
    const GameData& data = gameData();
    // With a seatDelay of 5, a player whose unlockedLevel is 2 waits 3 seconds; later players wait
    // 5 plus a random part.
    const float seatDelay = data.seatDelay + (data.unlockedLevel <= 2 ? -2 : 2 * rng().unit());
    // The callback receives only the node, so the seat number travels as its tag.
    heap->setTag(heap->seat);
    heap->run(sequence(delay(seatDelay), call([this](Node* sender) { seatCallback(sender->tag()); })));
}

void GameScene::touchBoxBeganAndEnd(Vec2 point)
{
    for (const Guest* guest : guests) {
        // A guest on the way out, or one without an order box, has no recipe to show.
        if (guest->leaving || !guest->orderBox || !Utils::containsPoint(guest->orderBox, point))
            continue;
        // An open dish in the first need comes before fries in the second. Once need1 is done, the
        // tap shows the fries recipe if that is still open.
        if (!guest->need1Done && isDish(guest->need1))
            showRecipe(guest->need1);
        else if (!guest->need2Done && isFriesDish(guest->need2))
            showRecipe(guest->need2);
    }
}

void GameScene::showRecipe(int dishId)
{
    blackboard->showBlackboard(true);
    blackboard->updataRecipe(dishId);
}

void GameScene::delayShowBlackBoard(const Guest* guest)
{
    showRecipe(guest->need1);
}

void GameScene::tickMove(Node* sprite, Vec2 point)
{
    // Goes two thirds of the way to the finger, but at most dragStep along each axis: 30 away
    // means a move of 20 if dragStep allows it. The sprite slows down as it gets near.
    sprite->setPosition(sprite->position() +
                        glm::clamp((point - sprite->position()) / 1.5f, -dragStep, dragStep));
    // Made on the first move and used again while it is there, one step below the dragged sprite
    // so that it trails behind it.
    if (!dragTrail) {
        dragTrail = MotionStreak::create(0.5f, 10, 30, Color3{}, "trace.png");
        kitchenLayer->addChild(dragTrail, dragZOrder - 1);
    }
    dragTrail->setPosition(sprite->position());
}

} // namespace zelvit
