// The kitchen's furniture and machines, buying them inside a level, and the ticks that choose a station or a
// dish.

#include "level/scene/GameScene.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "level/dialogs/PauseLayer.h"
#include "level/dialogs/PhoneLayer.h"
#include "level/kitchen/BubbleFood.h"
#include "level/kitchen/FinishFood.h"

#include <algorithm>

namespace zelvit {
namespace {

// A picture placed in design coordinates, which may lie past the screen's left edge, as x -33
// does. z is on one scale with the machines: the counter at 9 lies under the grill's stove at 10.
struct Decor {
    const char* frame;
    Vec2 place;
    int z;
};

constexpr Decor waffleKitchen[] = {
    {"chuban_1.png", {320, 453}, 9},         {"fanqiejiang.png", {676, 350}, 12},
    {"zhuangshiShuihu.png", {-33, 376}, 12}, {"gs_gezi_big.png", {326, 126}, 1},
    {"gs_gezi_small.png", {304, 147}, 3},    {"gs_gezi_yy.png", {640, 218}, 5},
};

constexpr Decor friesKitchen[] = {
    {"chuban_2.png", {320, 440}, 9},      {"game_ui_twl.png", {-13, 368}, 12},
    {"game_ui_dz.png", {655, 351}, 12},   {"gs_gezi_ljt.png", {3, 131}, 1},
    {"gs_gezi_ljtyy.png", {50, 131}, 3},  {"gs_gezi_zyj.png", {179, 129}, 4},
    {"gs_gezi_zyjyy.png", {186, 207}, 6}, {"gs_gezi_ls.png", {389, 108}, 7},
    {"gs_gezi_dh.png", {637, 120}, 1},    {"gs_gezi_dhyy.png", {637, 153}, 3},
};

/// Above a lesson's overlay.
constexpr int dialogZ = 100;
// A tool that can be seen but is not owned yet is drawn this pale; buyCookingToolCallback sets it
// back to 255.
constexpr int notOwnedOpacity = 150;
// Compared with unlockedLevel: at 9 the machine shows the number 10, and from 10 on it shows a
// price button.
constexpr int waffleMachineUnlockLevel = 10;
constexpr int holdingSlotUnlockLevel = 11;

} // namespace

void GameScene::girdSkin()
{
    const int layout = kitchenLayoutOf(gameData().currentLevel);
    initSeat(layout);
    // The two tables differ in length, so one side is turned into a span to give both branches a
    // common type. Any layout other than 1 gets the fries kitchen.
    for (const Decor& decor : layout == 1 ? std::span<const Decor>(waffleKitchen) : friesKitchen)
        kitchen().picture(decor.frame, decor.place, decor.z);
}

void GameScene::btnSkin()
{
    const UpgradeKitchen* phone = activeItemOf(GROUP_PHONE);
    // Without a phone there is no button, and phoneLines and phoneLevel keep the values they had.
    if (!phone)
        return;
    // Sets how many calls the stage allows; menuCallback refuses once phoneLinesUsed has reached
    // it.
    gameData().phoneLines = phone->effectValue;
    gameData().phoneLevel = phone->level;
    kitchen(bindMenu(this, &GameScene::menuCallback))
        .button(formatText("gs_logo_%d.png", phone->id), phoneButtonTag, {588, 145}, 2);
}

void GameScene::initCookingTool()
{
    initHoldingSlot();
    initGrill();
    if (kitchenLayoutOf(gameData().currentLevel) == 1) {
        initWaffleMachine();
    } else {
        kitchen().picture("game_ui_yzjtp.png", {152, 344}, 10);
        friesMachineLevel = ownedLevelOf(GROUP_FRIES_MACHINE);
        // Level 0 means not owned. The machine is then drawn as level 1, while the first argument
        // tells that it is still locked.
        initSTJ(friesMachineLevel == 0, std::max(friesMachineLevel, 1));
    }
}

void GameScene::initHoldingSlot()
{
    // Level 0 means not owned, but the slot is drawn anyway, with the picture of level 1.
    holdingSlotLevel = ownedLevelOf(GROUP_HOLDING_SLOT);
    holdingSlot = Utils::addSpriteFrame(formatText("gs_logo_330%d.png", std::max(holdingSlotLevel, 1)),
                                        Utils::setAbsoluteLeftPos(55, 680), kitchenLayer, 11);
    holdingSlot->setY(holdingSlot->y() + holdingSlot->height() / 2);
    if (holdingSlotLevel > 0)
        return;

    holdingSlot->setOpacity(notOwnedOpacity);
    // Two reasons for a closed slot: the player has not come far enough and sees the level needed,
    // or may buy it now and sees the price.
    if (gameData().unlockedLevel < holdingSlotUnlockLevel) {
        Utils::addSpriteFrame("gs_ks_x.png", Utils::setAbsoluteLeftPos(55, 740), kitchenLayer, 12);
        Utils::addBMFont("bmFont/jsp_num2.fnt", formatText("%d", holdingSlotUnlockLevel),
                         Utils::setAbsoluteLeftPos(55, 725), kitchenLayer, 13);
    } else {
        addBuyButton(holdingSlot, GROUP_HOLDING_SLOT, "gs_lock_seat_lock_box.png", 0.35f,
                     "bmFont/jsp_num2.fnt", 0.35f);
    }
}

void GameScene::initGrill()
{
    kitchen().picture("luzi1.png", {476, 307}, 10);
    gCookRightType = COOK_TOOL_JG;
    grillLevel = ownedLevelOf(GROUP_GRILL);
    // Without a grill the right station gets neither a tick nor a machine picture, so it cannot be
    // selected.
    if (grillLevel == 0)
        return;

    // The tick must exist before the next statement turns it on or off.
    addToolTick(rightStation);
    // The first lesson has the player select the grill.
    turn(rightStation.tick, !isFirstStage());
    ImageControl::addArmatureFileInfoControl(formatText("skeleton/jg_ggdh_lv%d", grillLevel));
    rightStation.machine = kitchen().picture(formatText("jg_%d.png", grillLevel), {475, 341}, 11);
    rightStation.machine->setTag(COOK_TOOL_JG);
}

void GameScene::initWaffleMachine()
{
    kitchen().picture("zuobu_1.png", {169, 284}, 10);
    gCookLeftType = COOK_TOOL_HFBJ;
    waffleLevel = ownedLevelOf(GROUP_WAFFLE_MACHINE);

    // An unowned machine is still shown, pale and as level 1, because the lock or the price button
    // hangs on its picture.
    const int shownLevel = std::max(waffleLevel, 1);
    ImageControl::addArmatureFileInfoControl(formatText("skeleton/hfbj_ggdh_lv%d", shownLevel));
    leftStation.machine = kitchen().picture(formatText("hfbj_open_%d.png", shownLevel), {167, 329}, 13);
    if (waffleLevel > 0) {
        addToolTick(leftStation);
    } else {
        waffleMachine()->setOpacity(notOwnedOpacity);
        addMachineLock(waffleMachine(), GROUP_WAFFLE_MACHINE, waffleMachineUnlockLevel);
    }
}

void GameScene::addToolTick(Station& station)
{
    // What the ticks have in common. The tag comes from the tool, and the lessons recognise the
    // permitted button by it.
    const auto add = [&](const char* look, Vec2 design, int z) {
        return addTick(look, bindMenu(this, &GameScene::cookToggleCallback), toolTickTag(station.tool),
                       Utils::setAbsolutePos(design), kitchenLayer, z);
    };
    switch (station.tool) {
    case COOK_TOOL_JG: station.tick = add(TickLook::tool, {473, 324}, 12); break;
    case COOK_TOOL_HFBJ: station.tick = add(TickLook::tool, {164, 328}, 14); break;
    default: station.tick = add(TickLook::friesMachine, {188, 180}, 6); break;
    }
    // Selection works through this list: keepOnly leaves one tool on, and an ingredient goes to
    // the tool found selected here.
    cookToggles.push_back(station.tick);
}

// Number, lock and button become children of the machine, placed by fractions of its size. Buying
// can therefore clear them all with removeAllChildren.
void GameScene::addMachineLock(Sprite* machine, UpgradeGroup group, int unlockLevel)
{
    if (gameData().unlockedLevel < unlockLevel) {
        Utils::addSpriteFrame("gs_lock_seat_lock_d.png", machine->size().at(0.5f, 0.45f), machine);
        Utils::addBMFont("bmFont/jsp_num3.fnt", formatText("%d", unlockLevel),
                         machine->size().at(0.5f, 0.32f), machine, 2);
    } else {
        addBuyButton(machine, group, "gs_cj_lock_box.png", 0.45f, "bmFont/jsp_num4.fnt", 0.48f);
    }
}

void GameScene::addBuyButton(Sprite* picture, UpgradeGroup group, const char* frame, float buttonY,
                             const char* font, float priceY)
{
    // The first item of a group has the id group + 1. The button carries the group as its tag, and
    // the callback finds the same item from it.
    const UpgradeKitchen* item = gameData().findUpgrade(group + 1);
    // No item, no button. This is what lets buyCookingToolCallback use the result of the same
    // search without a check.
    if (!item)
        return;
    const Canvas canvas = Canvas::inPointsOf(picture, bindMenu(this, &GameScene::buyCookingToolCallback));
    ActionUtil::seatUpDownAction(canvas.button(frame, group, picture->size().at(0.5f, buttonY))->parent());
    ActionUtil::seatUpDownAction(
        canvas.digits(font, coinPriceText(item->coinPrice), picture->size().at(0.5f, priceY), 2));
}

void GameScene::buyCookingToolCallback(MenuItem* sender)
{
    if (lessonForbids(sender))
        return;
    const int group = sender->tag();
    UpgradeKitchen& item = *gameData().findUpgrade(group + 1);
    // Tested before anything changes, so a refused purchase leaves coins, item and stored state as
    // they were.
    if (!gameData().hasCoins(item.coinPrice)) {
        sound().playSound(Sfx::refused);
        return;
    }

    sound().playSound(Sfx::bought);
    // Lives until the method returns, so it spans the spending and both stored values.
    const SaveBatch batch;
    gameData().spendCoins(item.coinPrice);
    // The item changes in memory as well as in the store, so that the running level and a later
    // start agree.
    item.active = true;
    item.state = UPGRADE_OWNED;
    store(StoreKey::upgradeActive(item.id), 1);
    store(StoreKey::upgradeState(item.id), UPGRADE_OWNED);

    // The slot belongs to no station. It needs no tool tick, since its tick comes with a parked
    // dish.
    if (group == GROUP_HOLDING_SLOT) {
        holdingSlotLevel = 1;
        holdingSlot->setOpacity(255);
        holdingSlot->removeAllChildren();
        return;
    }
    if (group == GROUP_WAFFLE_MACHINE) {
        waffleLevel = 1;
        waffleMachine()->setOpacity(255);
    } else {
        friesMachineLevel = 1;
        friesMachine->setOpacity(255);
    }
    // Waffle and fries machines both stand at the left station, so either purchase clears the lock
    // there. The tick comes only now, when the level is no longer 0.
    leftStation.machine->removeAllChildren();
    addToolTick(leftStation);
}

void GameScene::menuCallback(MenuItem* sender)
{
    Utils::addTapBurst(sender);
    if (lessonForbids(sender))
        return;
    // A pause that lay over the result could restart a stage that has been settled, and once the last guest
    // has gone there is nothing left to restock.
    if (isClosed())
        return;
    if (sender->tag() == pauseButtonTag) {
        sound().playSound(Sfx::click);
        addChild(PauseLayer::create(), dialogZ, TAG_PAUSE);
    } else if (gameData().phoneLinesUsed < gameData().phoneLines) {
        sound().playSound(Sfx::phoneOpen);
        addChild(PhoneLayer::create(), dialogZ, TAG_PHONE);
        // The dialog is up before the lesson moves on, as that step takes the guide overlay away
        // and leaves the rest to the dialog.
        moveLessonOn(Deed::PhoneOpened);
    } else {
        sound().playSound(Sfx::refused);
    }
}

// The level owned of the station's tool, with 0 for a tool not bought. A tool that is neither
// grill nor waffle machine counts as the fries machine.
int GameScene::levelOf(const Station& station) const
{
    return station.tool == COOK_TOOL_JG     ? grillLevel
           : station.tool == COOK_TOOL_HFBJ ? waffleLevel
                                            : friesMachineLevel;
}

bool GameScene::takesIngredients(const Station& station) const
{
    // A finished dish blocks its station until it is served, binned or parked. Frying blocks the
    // left side only, so the grill stays open meanwhile.
    return !station.dish && levelOf(station) != 0 && !(station.isLeft && frying);
}

void GameScene::cookToggleCallback(Toggle* sender)
{
    if (lessonForbids(sender)) {
        // The toggle has already flipped when the callback runs, so a forbidden tap has to be
        // undone by flipping it back.
        turn(sender, !isOn(sender));
        return;
    }
    Station& station = sender == leftStation.tick ? leftStation : rightStation;
    keepOnly(sender, cookToggles);
    // Puts the opposite station to rest first. The last argument keeps this call from hiding the
    // button of the station just tapped.
    updataCookTool(!station.isLeft, false, true);

    if (!takesIngredients(station)) {
        turn(sender, false);
    } else {
        sound().playSound(Sfx::putDown);
        if (!station.isLeft) {
            // Selected fries go onto the grill.
            if (const int counter = indexOfSelected(chipsToggles); counter >= 0) {
                // The tap may have switched a selected grill off, and the fries need it on.
                turn(sender, true);
                moveChipsToGrill(counter);
            }
            moveLessonOn(Deed::GrillSelected);
        }
    }
    // Comes last, because the checks above may have changed the toggle; button and bubbles follow
    // its final state.
    updataCookTool(station.isLeft, isOn(sender), false);
}

// Brings a station's cook button and bubbles in line with its tick. Unless other is set, the
// opposite station's button is hidden too. A tap on the left tick thus calls it for the right with
// false and true, then for the left with the tick's state and false.
void GameScene::updataCookTool(bool left, bool selected, bool other)
{
    const Station& station = left ? leftStation : rightStation;
    if (station.cookButton)
        station.cookButton->setVisible(selected);
    if (Node* otherButton = left ? gRightBtn : gLeftBtn; otherButton && !other)
        otherButton->setVisible(false);
    for (BubbleFood* bubble : station.bubbles)
        bubble->setActive(selected);
}

void GameScene::tickFinishCallback(Toggle* sender)
{
    if (lessonForbids(sender)) {
        turn(sender, !isOn(sender));
        return;
    }
    keepOnly(sender, finishToggles);
    // A tick without a dish, or one whose tool is not owned, cannot stay selected, so the serving
    // code finds something behind the selection.
    if (dishOf(sender) && toolLevelOf(sender) != 0)
        sound().playSound(Sfx::putDown);
    else
        turn(sender, false);
}

// The tag tells which holder the tick belongs to. The holding slot is no cooking tool and falls to
// the default.
int GameScene::toolLevelOf(const Toggle* dishTick) const
{
    switch (dishTick->tag()) {
    case dishTickTag(COOK_TOOL_JG): return grillLevel;
    case dishTickTag(COOK_TOOL_HFBJ): return waffleLevel;
    case dishTickTag(COOK_TOOL_STJ): return friesMachineLevel;
    default: return holdingSlotLevel;
    }
}

} // namespace zelvit
