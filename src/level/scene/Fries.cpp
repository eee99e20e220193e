// The side counters: the fries machine with a counter for each kind of fries, and the two snack counters.

#include "level/scene/GameScene.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "engine/platform/DebugLog.h"
#include "level/kitchen/FinishFood.h"
#include "level/kitchen/Snack.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr int friesMachineUnlockLevel = 36;
constexpr float doubleTapSeconds = 0.2f;
/// The last two slots of a counter row, counted from 1.
constexpr int firstSnackSlot = 4;

// Slots stand 100 apart, so slot 4 is at x 340 and slot 5 at 440.
Vec2 placeOf(const kitchenLock& snackSlot)
{
    return Utils::setAbsolutePos(340 + 100 * static_cast<float>(snackSlot.index - firstSnackSlot), 143);
}

} // namespace

// The level picks the skeleton and, through a checked lookup, its height: level 2 stands at 278,
// and anything outside 1 to 3 throws. This holds for a locked machine too, so its level must not
// be 0.
void GameScene::initSTJ(bool locked, int level)
{
    constexpr std::array topOfLevel{240.f, 278.f, 300.f};
    ImageControl::addArmatureFileInfoControl(formatText("skeleton/stj_ggdh_lv%d", level));
    friesMachine = Armature::create(formatText("stj_dh_lv%d", level));
    friesMachine->setAnchor(Anchor::middleTop);
    friesMachine->setPosition(Utils::setAbsolutePos(194, topOfLevel.at(level - 1)));
    kitchenLayer->addChild(friesMachine, 5, friesMachineTag + armatureTagOffset);
    leftStation.machine = kitchen().picture("shutiaojiAnniu.png", {193, 165}, 5);
    leftStation.machine->setTag(friesMachineTag);
    leftStation.machine->setOpacity(0);
    // leftStation.tool refers to this variable, so the assignment turns the left station into the
    // fries machine.
    gCookLeftType = COOK_TOOL_STJ;

    for (const int dish : gameData().snackVec) {
        // Reads the size before the counter is appended, so the row starts at x 70 and goes on
        // with 155 and 240.
        const Vec2 place = Utils::setAbsolutePos(70 + 85 * static_cast<float>(chips.size()), 362);
        Snack* counter = chips.emplace_back(Snack::create());
        counter->initChips(dish, 0);
        counter->setPosition(place);
        kitchenLayer->addChild(counter, 11);
        chipsToggles.emplace_back(addTick(TickLook::item, bindMenu(this, &GameScene::chipsToggleCallback),
                                          dish, place, kitchenLayer, 12));
        // The three vectors grow together, because the tap handlers address them with one index.
        chipsTapped.push_back(false);
    }

    if (locked) {
        friesMachine->setOpacity(150);
        addMachineLock(leftStation.machine, GROUP_FRIES_MACHINE, friesMachineUnlockLevel);
    } else {
        addToolTick(leftStation);
    }
}

void GameScene::startFrying(const std::vector<int>& items)
{
    frying = true;
    friesMachine->play(0, Armature::Loop::Forever);
    // The outcome is settled here, FINISH_FAILED included, and waits in fryingDish until initChips
    // hands it out.
    fryingDish = FinishFood::create()->contrastType(items);
}

// Good fries go to the counter of their kind, and the station reopens at once. A failure becomes a
// dish lying on the machine, so the station is not reopened here.
void GameScene::initChips()
{
    frying = false;
    if (fryingDish != FINISH_FAILED) {
        for (Snack* counter : chips) {
            if (counter->itemId != fryingDish)
                continue;
            // A level 2 machine brings a counter from 3 portions to 5.
            counter->count += friesMachineLevel;
            counter->updataNum();
            ActionUtil::bubbleAction(counter, 0.07f);
        }
        reopen(leftStation);
    } else if (!leftFinish) {
        leftFinish = FinishFood::create();
        leftFinish->createFinishFood(FINISH_FAILED);
        leftFinish->setPosition(leftStation.machine->position());
        kitchenLayer->addChild(leftFinish, leftStation.machine->zOrder() + 2);
        showFailure(leftStation);
        ActionUtil::bubbleAction(leftFinish, 0.07f);
        ActionUtil::bubbleAction(addDishTick(dishTickTag(COOK_TOOL_STJ), leftFinish->position()), 0.07f);
    }
}

void GameScene::chipsToggleCallback(Toggle* sender)
{
    const int counter = keepOnly(sender, chipsToggles);
    // An empty counter loses its tick again, and the early return keeps this tap from counting as
    // the first of a pair.
    if (chips[counter]->count == 0) {
        turn(sender, false);
        return;
    }

    sound().playSound(Sfx::putDown);
    if (!chipsTapped[counter]) {
        chipsTapped[counter] = true;
        sender->run(sequence(delay(doubleTapSeconds), call([this, counter] { updataDoubleClick(counter); })));
        return;
    }

    // A double tap puts a portion onto the grill.
    logDebug("double click");
    // The first tap's reset may still be pending. With taps at 0, 0.1 and 0.15 seconds, it would
    // otherwise clear at 0.2 the flag that the third tap has just set.
    sender->stopAllActions();
    updataDoubleClick(counter);
    if (!takesIngredients(rightStation))
        return;
    sound().playSound(Sfx::putDown);
    turn(rightStation.tick, true);
    keepOnly(rightStation.tick, cookToggles);
    updataCookTool(false, true, false);
    // The last argument spares the grill's cook button, which this call for the left station would
    // otherwise hide.
    updataCookTool(true, false, true);
    moveChipsToGrill(counter);
}

void GameScene::moveChipsToGrill(int counter)
{
    BubbleFood* bubble = freeBubbleOf(rightStation);
    if (!bubble)
        return;
    Snack* fries = chips[counter];
    // Comes after the check for a full tray, so a refused portion leaves both tick and count as
    // they were.
    turn(chipsToggles[counter], false);
    dropIntoBubble(carryCopyOf(fries), fries->itemId, bubble);
    fries->takeOne();
}

void GameScene::initSnack(int layout)
{
    for (const kitchenLock& slot : gameData().drinkAndSnackLockVec.at(layout - 1)) {
        if (slot.index < firstSnackSlot)
            continue;
        if (slot.unlocked)
            createSnack(slot);
        else
            addCounterLock(slot, "gs_ks_d.png", placeOf(slot), 21, kitchenLayer);
    }
}

// Takes the first active snack entry that the first counter does not already sell. With entries 7
// and 9 active, the first counter gets 7 and the second 9; with 7 alone, the second slot stays
// empty.
void GameScene::createSnack(const kitchenLock& slot)
{
    const auto& catalogue = gameData().upgradeVec.at(ROW_DRINKS_AND_SNACKS);
    const auto item = std::ranges::find_if(catalogue, [&](const UpgradeKitchen& candidate) {
        return candidate.drinkKind == KIND_SNACK_COUNTER && candidate.active &&
               (snacks.empty() || snacks.front()->itemId != candidate.id);
    });
    if (item == catalogue.end())
        return;

    Snack* counter = snacks.emplace_back(Snack::create());
    counter->initSnack(item->id, item->effectValue + 1, item->level);
    counter->setPosition(placeOf(slot));
    kitchenLayer->addChild(counter, 9);
    snackToggles.emplace_back(addTick(TickLook::item, bindMenu(this, &GameScene::snackToggleCallback),
                                      item->id, placeOf(slot), kitchenLayer, 10));
}

void GameScene::snackToggleCallback(Toggle* sender)
{
    // createSnack fills snacks and snackToggles in pairs, so the tick's index is also the
    // counter's.
    if (snacks[keepOnly(sender, snackToggles)]->count > 0)
        sound().playSound(Sfx::putDown);
    else
        turn(sender, false);
}

} // namespace zelvit
