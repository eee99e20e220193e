/*
 * Runs the bonus game as a chain of delayed steps, each of which leads to the next. createGuest
 * puts out a guest, a plate and a tray; taps go to both plate and guest until the order is
 * complete; then completedNeed pays out, and the sequence on its coin heap calls createGuest
 * again. A guest out of patience is noticed by gameStep, which returns to createGuest by a shorter
 * way. The flag guestResolved keeps the two ways apart, so that a guest is counted once. The
 * clock's end takes effect at the next createGuest, which opens the result instead.
 */
#include "minigame/LittleGameScene.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/state/CalculateTimes.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "level/LevelRules.h"
#include "level/dialogs/PauseLayer.h"
#include "level/guests/Harvest.h"
#include "level/scene/Scenery.h"
#include "minigame/BonusMenu.h"
#include "minigame/LittleActionUtil.h"
#include "minigame/LittleGameClosing.h"
#include "minigame/LittleGameFinish.h"
#include "minigame/LittleGameGuest.h"
#include "minigame/Tally.h"

namespace zelvit {
namespace {

enum SceneZ { MainZ = 0, TopZ = 1, LeftZ = 1, RightZ = 2, HeapZ = 11, ResultZ = 50, PauseZ = 100 };

constexpr int guestLooks = 8;
constexpr std::size_t sideChoices = 5;
constexpr int largestHeap = 5;
constexpr float drinkScale = 0.78f;

constexpr float snackScale(int id)
{
    return bonus::isLargeSnack(id) ? 0.74f : 0.86f;
}

// Clears the pointer before the node goes, so that the null checks on it hold. A null pointer is
// skipped, as on the first createGuest, when the counter is still empty.
template <class T>
void discard(T*& node)
{
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

} // namespace

Scene* LittleGameScene::createScene()
{
    auto* scene = Scene::create();
    scene->addChild(create(), 0, TAG_LITTLE_GAME_LAYER);
    return scene;
}

bool LittleGameScene::init()
{
    for (const Atlas atlas :
         {Atlas::BonusGame, Atlas::BonusDishes, Atlas::BonusFood, Atlas::Hud, Atlas::LevelProps})
        ImageControl::initImageResourse(atlas);
    ImageControl::addArmatureFileInfoControl("skeleton/jinbi_5");

    const SaveBatch batch;
    gameData().savePowerData();
    CalculateTimes::addTo(this);
    rng().seedFromClock();
    // The count restarts on entry, not at the result, so it is reset even when the game is left
    // halfway.
    store(StoreKey::winsSinceBonusGame, 0);

    // Has to come before initSkin, which builds the buttons from the lists filled here.
    initNeedVec();
    initSkin();
    bridge().showBanner(true);
    run(sequence(delay(0.5f), call([this] { createGuest(); })));
    return true;
}

void LittleGameScene::onAppeared()
{
    sound().playMusic(Music::bonusGame);
}

void LittleGameScene::initNeedVec()
{
    const bonus::Offer offer = bonus::offerAt(bonus::currentLevel());
    foodIds = offer.foods;
    ingredientIds = offer.ingredients;
    drinkIds = offer.drinks;
    snackIds = offer.snacks;
    rewardBag = bonus::shuffledRewards();
}

// The screen

Layer* LittleGameScene::addLayer(int z)
{
    Layer* layer = Layer::create();
    addChild(layer, z);
    return layer;
}

void LittleGameScene::initSkin()
{
    const int level = bonus::currentLevel();
    mainLayer = addLayer(MainZ);
    const Canvas room = Canvas::inDesignSpace(mainLayer);
    addStreet(mainLayer, level);
    addAwning(mainLayer, level, 1);
    room.picture("littleGame_wood.png", {320, 726}, 4, 1.1f);
    room.picture("littleGame_Kitchen_board.png", {320, 445}, 3);
    Utils::addSpriteFrame("littleGame_ui_qz.png", Utils::setAbsoluteRightPos(592, 793), mainLayer, 5);
    room.picture("littleGame_ui_bottom.png", {320, 107}, 1);

    schedule(&LittleGameScene::gameStep, 0.1f);
    initLayerTop();
    initLayerLeft();
    initLayerRight();
    initAllFood();
}

void LittleGameScene::initLayerTop()
{
    topLayer = addLayer(TopZ);
    const Canvas hud = Canvas::inDesignSpace(topLayer, bindMenu(this, &LittleGameScene::menuCallback));
    hud.picture("littleGame_top_box.png", {320, 1090});
    hud.picture(localised("jlgq_jlgq_%d.png"), {200, 1121}, 1);

    hud.picture("gs_time_logo.png", {59, 1105}, 1);
    clockLabel = hud.digits("bmFont/gs_num_time.fnt", clockText(secondsLeft - 1), {22, 1065}, 1);
    clockLabel->setAnchor(Anchor::middleLeft);
    schedule(&LittleGameScene::updataTime, 1);

    Harvest::coinRegister = hud.picture("liggleGame_score_coin.png", {301, 1100}, 2);
    gameData().levelMoney = 0;
    scoreLabel = hud.digits("bmFont/gs_num_score.fnt", "0", {200, 1097}, 3);

    servedLabel =
        addTally(hud.picture("jlgq_kxbq.png", {375, 1099}, 1), "bmFont/jlgq_num1.fnt", served, 1096, 2);
    missedLabel =
        addTally(hud.picture("jlgq_sqbq.png", {491, 1099}, 1), "bmFont/jlgq_num2.fnt", missed, 1096, 2);
    hud.button("gs_pause_btn.png", 0, {605, 1100});
}

void LittleGameScene::initLayerLeft()
{
    leftLayer = addLayer(LeftZ);
    Canvas::inDesignSpace(leftLayer).picture("littleGame_food_box_1.png", {160, 357}, 2);
}

void LittleGameScene::initLayerRight()
{
    rightLayer = addLayer(RightZ);
    const Canvas right = Canvas::inDesignSpace(rightLayer);
    right.picture("littleGame_drink_box.png", {486, 598}, 1);
    right.picture("littleGame_snack_box_1.png", {481, 320}, 2);
    for (int i = 0; i < 3; ++i)
        right.picture(formatText("littleGame_export_%d.png", i + 1), {383 + 94 * i, 583}, 3);
}

void LittleGameScene::initAllFood()
{
    for (const int id : ingredientIds)
        initFood(id, bonus::slotOf(id), IngredientButton);
    for (int slot = bonus::firstDrinkSlot; const int id : drinkIds)
        initFood(id, slot++, DrinkButton);
    for (int slot = bonus::firstSnackSlot; const int id : snackIds)
        initFood(id, slot++, SnackButton);
    // With two drinks on offer the list becomes two ids and three zeros, so three of the five
    // entries mean no drink. This has to wait until the loops above are done, or the zeros would
    // get buttons too. A list that already holds five gains no zero, and a longer one would be
    // cut.
    drinkIds.resize(sideChoices);
    snackIds.resize(sideChoices);
}

// Slots below firstDrinkSlot go to the left layer, the rest to the right. The id becomes the
// button's tag, which the tap callbacks read back.
void LittleGameScene::initFood(int id, int slot, ButtonKind kind)
{
    const auto addButton = [&](const std::string& frame, auto callback, int z, float scale) {
        Utils::addMenuFrame(frame, "", "", bindMenu(this, callback), id,
                            Utils::setAbsolutePos(bonus::slotPoint(slot)),
                            slot < bonus::firstDrinkSlot ? leftLayer : rightLayer, z, scale);
    };
    switch (kind) {
    case IngredientButton: return addButton(bonus::ingredientFrame(id), &LittleGameScene::foodCallback, 3, 1);
    case DrinkButton: return addButton(bonus::drinkFrame(id), &LittleGameScene::drinkCallback, 2, drinkScale);
    case SnackButton:
        return addButton(bonus::snackFrame(id), &LittleGameScene::snackCallback, 2, snackScale(id));
    }
}

// Taps

void LittleGameScene::foodCallback(MenuItem* sender)
{
    if (!acceptTap(sender, 1))
        return;
    plate->updataFood(sender->tag());
    guest->updataFood(sender->tag());
    checkOrder();
}

void LittleGameScene::drinkCallback(MenuItem* sender)
{
    sound().playSound(Sfx::bonusDrink);
    if (!acceptTap(sender, drinkScale))
        return;
    plate->updataDrink(sender->tag());
    guest->updataDrink(sender->tag());
    checkOrder();
}

void LittleGameScene::snackCallback(MenuItem* sender)
{
    if (!acceptTap(sender, snackScale(sender->tag())))
        return;
    plate->updataSnack(sender->tag());
    guest->updataSnack(sender->tag());
    checkOrder();
}

void LittleGameScene::menuCallback(MenuItem*)
{
    sound().playSound(Sfx::click);
    addChild(PauseLayer::create(), PauseZ, TAG_PAUSE);
}

// The button reacts even when the tap doesn't count. Before the first guest the pointer is null;
// once a guest is served or has given up, the flag refuses taps until createGuest brings the next
// one.
bool LittleGameScene::acceptTap(MenuItem* sender, float scale)
{
    ActionUtil::touchFoodAct(sender, scale);
    Utils::addTapBurst(sender);
    return guest && !guestResolved;
}

void LittleGameScene::checkOrder()
{
    if (!guest->allOk())
        return;
    // Set before the wait, so that further taps are refused and gameStep can't book the guest as
    // missed during the second before completedNeed runs.
    guestResolved = true;
    guest->removePerson();
    run(sequence(delay(1), call([this] { completedNeed(); })));
}

// Guests

void LittleGameScene::createGuest()
{
    discard(plate);
    discard(guest);
    discard(orderTray);

    // The time is checked only here, so a guest who is at the counter when the clock reaches 0 can
    // still be served and pay. The counter is cleared first, which leaves it empty under the
    // result too.
    if (secondsLeft <= 0) {
        bridge().showBanner(false);
        auto* result = LittleGameClosing::create();
        result->initSkin(served, missed, cashRewards, powerRewards);
        addChild(result, ResultZ);
        return;
    }

    const int look = 1 + rng().index(guestLooks);
    const int food = rng().pick(foodIds);
    const int drink = rng().pick(drinkIds);
    const int snack = rng().pick(snackIds);

    guest = LittleGameGuest::create();
    guest->initSkin(look, food, drink, snack);
    mainLayer->addChild(guest, 5);

    plate = LittleGameFinish::create();
    plate->initSkin(food, drink, snack);
    leftLayer->addChild(plate, 5);

    orderTray = Canvas::inDesignSpace(leftLayer).picture("littleGame_finish_box.png", {160, 610}, 1);
    ActionUtil::bubbleActionBig(orderTray);
    guestResolved = false;
}

void LittleGameScene::completedNeed()
{
    if (!guest)
        return;
    servedLabel->setText(tallyText(++served));

    const int ticket = rewardBag.draw();
    cashRewards += ticket == Harvest::CashBonus;
    powerRewards += ticket == Harvest::PowerBonus;

    coinHeap = Harvest::create();
    coinHeap->initSkin(Utils::setAbsolutePos(160, 0).x, largestHeap, guest->getPrice(), ticket, 0, true, 0);
    addChild(coinHeap, HeapZ);
    // The coins are collected after 0.5 s and the next guest comes after 1.5 s; with the second
    // from checkOrder, that is 2.5 s from the last tap. The sequence runs on the heap, so removing
    // the heap early would keep the next guest from coming.
    coinHeap->run(sequence(delay(0.5f), call([this] { completedCallback(); }), delay(1),
                           call([this] { createGuest(); })));
    clearCounter();
}

void LittleGameScene::completedCallback()
{
    coinHeap->moveAction();
    sound().playSound(Sfx::collectCoins);
}

// Shared by a served guest and one who gave up. The guest's node and pointer stay until
// createGuest discards them.
void LittleGameScene::clearCounter()
{
    LittleActionUtil::movePlate(plate);
    LittleActionUtil::movePlate(orderTray);
    guest->patienceBar->setVisible(false);
    LittleActionUtil::removeBox(guest->orderBox);
}

void LittleGameScene::gameStep()
{
    // Patience is polled every tenth of a second, so without the flag the same guest would be
    // counted again at each tick of the 0.5 s wait.
    if (guest && guest->getTimeOver() && !guestResolved) {
        missedLabel->setText(tallyText(++missed));
        guestResolved = true;
        clearCounter();
        run(sequence(delay(0.5f), call([this] { createGuest(); })));
    }
    scoreLabel->setText(std::to_string(gameData().levelMoney));
}

void LittleGameScene::updataTime()
{
    // Counts down before it shows the time: the first call takes 61 to 60 and repeats the text
    // from initLayerTop, and the sixty-first shows 0 and ends the schedule.
    clockLabel->setText(clockText(--secondsLeft));
    if (secondsLeft <= 0)
        unschedule(&LittleGameScene::updataTime);
}

} // namespace zelvit
