/*
 * Draws a cell for the items on the shelves, lets the player tick cells against the free phone
 * lines, and turns the ticks into a delivery. `addCell` fills `ticks` and `cellFrames` side by
 * side, and a tick's opacity is the record of whether its cell is chosen. `order` marks the chosen
 * items, `buy` charges and restocks them, and `hangUp` ends input and closes. During the lesson
 * `NewGuideLayer::state` decides which taps count, and the overlay's finger takes the place of the
 * touch listener.
 */
#include "level/dialogs/PhoneLayer.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "level/dialogs/Purse.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/scene/GameScene.h"
#include "tutorial/NewGuideLayer.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr int cellCount = 18;
// Also the count at which a cell's used-up bar is empty.
constexpr int ingredientPortions = 9;
constexpr int drinkPortions = 10;
/// Before the dialog's own listeners.
constexpr int cellPriority = -2;

/// The cells lie as the shelf slots do: in two blocks of three by three, each counted from its top left.
Vec2 cellPoint(int slot)
{
    // Slot 14 has index 13, so it lies in the second block: column 3 + 1 = 4 and row 4 / 3 = 1,
    // which gives the point (470, 572).
    const int index = slot - 1;
    const int column = index / 9 * 3 + index % 3;
    const int row = index % 9 / 3;
    return {70 + 100 * column, 718 - 146 * row};
}

Node* normalOrderFace()
{
    Sprite* face = Sprite::fromFrame("dh_pt_an.png");
    const Canvas on = Canvas::inFractionsOf(face);
    on.picture(localised("dh_dd_%d.png"), {0.5f, 0.79f});
    on.picture(localised("dh_mf_%d.png"), {0.5f, 0.39f});
    return face;
}

Node* expressOrderFace(int price)
{
    Sprite* face = Sprite::fromFrame("dh_js_an.png");
    const Canvas on = Canvas::inFractionsOf(face);
    on.picture(localised("dh_js_%d.png"), {0.5f, 0.79f});
    on.picture("dh_ui_cash.png", {0.32f, 0.39f});
    on.digits("bmFont/dh_js_num.fnt", std::to_string(price), {0.6f, 0.39f});
    return face;
}

bool isTicked(const Sprite* tick)
{
    // Anything short of full opacity counts as not ticked.
    return tick->opacity() == 255;
}

/// Visits the ingredient and the drink that stand on the shelf slot.
template <class Visit>
void forItemsOn(int slot, Visit visit)
{
    for (const auto* shelf : {&GameScene::gFoodVec, &GameScene::gDrinkVec})
        for (FoodIngredients* item : *shelf)
            if (item->food.slot == slot)
                visit(item);
}

/// Something on the slot is being restocked already.
bool isRestocking(int slot)
{
    // One item that is not ready blocks the whole slot, so a second delivery cannot be ordered on
    // top of the first.
    bool restocking = false;
    forItemsOn(slot, [&](const FoodIngredients* item) { restocking = restocking || !item->ready; });
    return restocking;
}

void restockOrdered(bool express)
{
    for (FoodIngredients* item : GameScene::gFoodVec)
        if (item->ordered)
            item->addCount(ingredientPortions, express);
    // Goes by index because `gDrinkToggleVec` runs parallel to `gDrinkVec`: drink i has toggle i,
    // and `at` throws if the lists ever differ in length. In tap mode the toggle of a restocked
    // drink is turned off.
    for (std::size_t i = 0; i < GameScene::gDrinkVec.size(); ++i) {
        FoodIngredients* drink = GameScene::gDrinkVec[i];
        if (!drink->ordered)
            continue;
        drink->addCount(drinkPortions, express);
        if (gameData().operationMode == OPERATION_TAP)
            turn(GameScene::gDrinkToggleVec.at(i), false);
    }
}

} // namespace

bool PhoneLayer::init()
{
    ImageControl::initImageResourse(Atlas::Phone);
    // In the lesson only the overlay's finger ticks a cell.
    if (NewGuideLayer::state != GUIDE_PHONE_2)
        addEvent();
    initSkin();
    ingredientsSkin();
    labelSkin();
    inAction();
    return true;
}

void PhoneLayer::initSkin()
{
    picture("dh_bg.png", {320, 625});
    picture(localised("dh_scgy_%d.png"), {320, 895}, 2);
    cashLabel = addPurse(*this, gameData().levelMoney);
    popInButton("public_ui_close.png", Close, {582, 897});
    popInButton([] { return expressOrderFace(expressPrice); }, ExpressOrder, {165, 250});
    popInButton(normalOrderFace, NormalOrder, {475, 250});
}

void PhoneLayer::ingredientsSkin()
{
    // Slots count from 1, as `cellPoint` expects. A slot with nothing on it gets no cell, so a
    // cell's index in `ticks` is not its slot number; the tick's tag holds that.
    for (int slot = 1; slot <= cellCount; ++slot) {
        for (const bool isDrink : {false, true}) {
            const auto& shelf = isDrink ? GameScene::gDrinkVec : GameScene::gFoodVec;
            const auto item =
                std::ranges::find(shelf, slot, [](const auto& each) { return each->food.slot; });
            if (item != shelf.end())
                addCell(*item, isDrink);
        }
    }
}

void PhoneLayer::addCell(FoodIngredients* item, bool isDrink)
{
    const Vec2 point = at(cellPoint(item->food.slot));
    const Canvas on = Canvas::inPointsOf(panel());

    auto* usedUp = ProgressTimer::create("gezi1.png", ProgressTimer::Type::Bar);
    usedUp->setMidpoint({0.5f, 0});
    usedUp->setBarChangeRate({0, 1});
    // The bar grows from the bottom with what has been used: 3 portions left of 9 fill it to about
    // 67 percent, and a full 9 leaves it empty.
    usedUp->setPercentage(static_cast<float>(ingredientPortions - item->count) / ingredientPortions * 100);
    usedUp->setPosition(point);
    panel()->addChild(usedUp, 1);

    // A separate object for the panel, since the shelf's own node already has its place in the
    // level.
    auto* copy = FoodIngredients::create();
    copy->initSkin(item->food, isDrink);
    copy->setFountHide();
    copy->setPosition(point);
    panel()->addChild(copy, 3);

    Sprite* tick = on.picture("public_dg.png", point, 5);
    Utils::holdByLeftEdge(tick);
    // The way back from a tick to its items: `order` and `isRestocking` look up the shelves by
    // this slot.
    tick->setTag(item->food.slot);
    tick->setOpacity(0);
    ticks.push_back(tick);
    Sprite* touchArea = on.picture("gezi1.png", point, 5);
    // Invisible, but its frame is still what `toggleCellAt` tests touches against.
    touchArea->setOpacity(0);
    cellFrames.push_back(touchArea);

    const float top = visibleSize().height;
    // Offsets are fractions of the visible height: at a height of 1000 the coin sits 15.8 to the
    // left of the cell's centre and 48.2 below it.
    on.picture("dh_ui_coin.png", point + top * Vec2{-0.0158f, -0.0482f}, 4);
    on.digits("bmFont/level_data_num.fnt", std::to_string(item->food.restockPrice),
              point + top * Vec2{0.0123f, -0.059f}, 4);

    // An empty item swaps the bar for its own background and bobs for attention. Later cells
    // overwrite `guideTarget`, so it ends at the last empty one.
    if (item->count == 0) {
        usedUp->setVisible(false);
        ActionUtil::bubbleForeverAction(copy);
        on.picture("gezi2.png", point, 2);
        guideTarget = point;
    }
}

void PhoneLayer::labelSkin()
{
    linesLabel = digits("bmFont/dh_num.fnt", "", {320, 825}, 2);
    updataPhoneData();
    // Polls, because the level runs on behind the panel and a delivery can free a line while it is
    // open. It also spares `toggleCellAt` from updating the label.
    schedule(&PhoneLayer::updataPhoneData, 0.1f);
}

void PhoneLayer::updataPhoneData()
{
    linesLabel->setText(formatText("%d/%d", gameData().phoneLinesUsed, gameData().phoneLines));
}

void PhoneLayer::inCallback()
{
    Dialog::inCallback();
    // Starts once the panel has landed, when the cells lie where the finger will point.
    // `guideTarget` was set by `addCell` during `init`.
    if (NewGuideLayer::state == GUIDE_PHONE_2)
        NewGuideLayer::showOn(this, GUIDE_PHONE_3)
            ->setPhoneFingerPos(guideTarget, bindMenu(this, &PhoneLayer::guideFunc1));
}

void PhoneLayer::addEvent()
{
    cellListener = addArrivedTouchListener(
        {.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .swallows = false},
        cellPriority);
}

bool PhoneLayer::onTouchBegan(const Touch& touch)
{
    toggleCellAt(touch.location);
    return true;
}

void PhoneLayer::toggleCellAt(Vec2 point)
{
    const auto frame = std::ranges::find_if(
        cellFrames, [&](const Sprite* each) { return Utils::containsPoint(each, point); });
    if (frame == cellFrames.end())
        return;
    // Relies on `ticks` and `cellFrames` having the same order.
    Sprite* tick = ticks[frame - cellFrames.begin()];

    auto& data = gameData();
    // Taking a tick off is tested first, so it works even when no line is free. With 2 lines and 2
    // in use, a third cell is refused until one of the others is given up.
    if (isTicked(tick)) {
        sound().playSound(Sfx::click);
        tick->setOpacity(0);
        --data.phoneLinesUsed;
    } else if (data.phoneLinesUsed < data.phoneLines && !isRestocking(tick->tag())) {
        sound().playSound(Sfx::click);
        // An earlier stamp may have been cut short, and the next one starts from the tick's scale.
        tick->stopAllActions();
        tick->setScale(1);
        ActionUtil::tickAction(tick);
        Utils::addParticle(Particles::tapBurst, (*frame)->position(), panel(), tick->zOrder() + 1);
        ++data.phoneLinesUsed;
    } else {
        sound().playSound(Sfx::refused);
    }
}

// Returns the lines of ticked cells alone. Lines still held by earlier normal orders stay counted
// until their delivery.
void PhoneLayer::freeLines()
{
    for (Sprite* tick : ticks) {
        if (isTicked(tick)) {
            tick->setOpacity(0);
            --gameData().phoneLinesUsed;
        }
    }
}

void PhoneLayer::putDown()
{
    freeLines();
    hangUp();
}

void PhoneLayer::menuCallback(MenuItem* sender)
{
    // Only the normal order ends the lesson; leaving any other way would keep the level frozen.
    const int step = NewGuideLayer::state;
    if (step == GUIDE_PHONE_2 || (step == GUIDE_PHONE_4 && sender->tag() != NormalOrder))
        return;
    if (sender->tag() == Close) {
        sound().playSound(Sfx::click);
        putDown();
        return;
    }
    order(sender->tag() == ExpressOrder);
    if (step == GUIDE_PHONE_4)
        finishLesson();
}

void PhoneLayer::order(bool express)
{
    int cost = 0;
    for (const Sprite* tick : ticks) {
        if (isTicked(tick)) {
            forItemsOn(tick->tag(), [&](FoodIngredients* item) {
                // The mark is how `restockOrdered` finds the items, since it walks the shelves and
                // not the cells.
                item->ordered = true;
                cost += item->food.restockPrice;
            });
        }
    }
    // With nothing ticked the cost is 0 and the order is refused without asking `buy`. Two items
    // at 30 and 45 cost 75.
    const bool bought = cost > 0 && buy(express, cost);
    // Clears the marks whether or not the order went through; a mark left behind would be
    // restocked by the next order without being paid for.
    for (const Sprite* tick : ticks)
        forItemsOn(tick->tag(), [](FoodIngredients* item) { item->ordered = false; });

    sound().playSound(bought ? Sfx::phoneOrder : Sfx::refused);
    if (!bought)
        return;
    // The items of a normal order keep their lines until they are delivered.
    if (express) {
        freeLines();
        cashLabel->setText(std::to_string(gameData().cash));
    }
    // Not `putDown`, which would give back the lines that a normal order still needs.
    hangUp();
}

bool PhoneLayer::buy(bool express, int cost)
{
    auto& data = gameData();
    const int fee = express ? expressPrice : 0;
    // Both purses are checked before anything changes, so a refusal leaves stock and money as they
    // were. An express order needs the cash fee as well as the full cost in the level's money.
    if (!data.hasCash(fee) || data.levelMoney < cost)
        return false;
    restockOrdered(express);
    data.levelMoney -= cost;
    data.moneyChanged = true;
    // The level's money is saved with the stage's result; only cash that was spent is saved at once.
    if (express)
        data.spendCash(fee);
    return true;
}

void PhoneLayer::hangUp()
{
    unschedule(&PhoneLayer::updataPhoneData);
    // Without this a tap during the slide out could tick a cell and take a line that nobody gives
    // back. The listener is null in the lesson, where `init` does not add one.
    if (cellListener)
        cellListener->remove();
    outAction();
}

void PhoneLayer::guideFunc1(Node* sender)
{
    // Goes through the same path as a real touch, so the guided tick takes a phone line like any
    // other.
    toggleCellAt(sender->parent()->position());
    NewGuideLayer::showOn(this, GUIDE_PHONE_4);
}

void PhoneLayer::finishLesson()
{
    removeChildByTag(TAG_GUIDE);
    GameScene::endLesson(GameScene::LessonEnd::finished);
    // On the first stage the lesson is not recorded as done, and the ingredient hint is left as it
    // was.
    if (!isFirstStage()) {
        gameData().ingredientHintPending = false;
        store(StoreKey::restockLessonDone, 1);
    }
}

} // namespace zelvit
