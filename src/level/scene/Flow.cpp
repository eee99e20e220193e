// The level from set-up to result: the ready banner, the clock, the goal marks, overtime, and win or loss.

#include "level/scene/GameScene.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/state/CalculateTimes.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "core/ui/TouchShield.h"
#include "hub/TopInformation.h"
#include "level/dialogs/ClosingLoseLayer.h"
#include "level/dialogs/ClosingWinLayer.h"
#include "level/dialogs/OverTimeLayer.h"
#include "level/dialogs/PhoneLayer.h"
#include "level/dialogs/ReadyLayer.h"
#include "level/kitchen/BubbleFood.h"
#include "level/kitchen/FinishFood.h"
#include "level/kitchen/FoodTrough.h"
#include "level/scene/Scenery.h"
#include "tutorial/NewGuideLayer.h"

namespace zelvit {
namespace {

constexpr int stageSeconds = 90;
constexpr int firstStageSeconds = 30;
/// The first tick comes before anyone has seen the clock, so it shows 0:20.
constexpr int overtimeSeconds = 21;

// The floor's shield lies above the kitchen and the ready banner but below the result, so a closed
// level still lets the player use the dialogs at `ResultZ`.
enum Z {
    AwningZ = 1,
    KitchenZ = 4,
    ReadyZ = 30,
    ClosedFloorZ = 47,
    BackdropZ = 48,
    TopBarZ = 49,
    ResultZ = 50
};

const StaticsReset statics{GameScene::gTime, GameScene::gIsGuideing, GameScene::AI_makeingJG,
                           GameScene::AI_makeingHFBJ, GameScene::AI_makeingZYG};

} // namespace

Scene* GameScene::createScene()
{
    Scene* scene = Scene::create();
    scene->addChild(create(), 0, TAG_GAME_LAYER);
    return scene;
}

bool GameScene::init()
{
    for (const Atlas atlas : {Atlas::OrderBox, Atlas::Smoke, Atlas::Hud, Atlas::PayToSkip, Atlas::LevelProps})
        ImageControl::initImageResourse(atlas);

    GameData& data = gameData();
    data.savePowerData();
    CalculateTimes::addTo(this);
    data.levelMoney = 0;
    data.moneyChanged = false;
    data.phoneLinesUsed = 0;
    data.feverOn = false;
    rng().seedFromClock();

    gTime = isFirstStage() ? firstStageSeconds : stageSeconds;
    gIsGuideing = false;
    gFoodVec.clear();
    gDrinkVec.clear();
    gDrinkToggleVec.clear();
    removeTray(leftStation);
    removeTray(rightStation);
    FinishFood::initFoodVec();

    // Creates `kitchenLayer`, so it must come before anything that is put there.
    initSkin();
    initLayerTop();
    girdSkin();
    btnSkin();
    initCookingTool();

    readyLayer = ReadyLayer::create();
    // A goal of 0 guests stands for no guest goal. The clock and the guests wait for `gameStep`,
    // which the banner calls.
    readyLayer->initSkin(static_cast<int>(data.passMoney), hasGuestGoal() ? data.targetGuests : 0,
                         call([this] { gameStep(); }));
    addChild(readyLayer, ReadyZ);
    bridge().showBanner(true);
    return true;
}

void GameScene::initSkin()
{
    kitchenLayer = Layer::create();
    addChild(kitchenLayer, KitchenZ);
    // One shield serves the whole level and asks `isClosed` each time, so `setClosed` need not add
    // or remove it.
    TouchShield::addTo(this, ClosedFloorZ, [this](Vec2) { return isClosed(); });
    addStreet(this, gameData().currentLevel);

    for (const char* skeleton :
         {"smoke", "Hheiyan", "ash_bin", "jinbi_1", "jinbi_3", "jinbi_5", "question_mark"})
        ImageControl::addArmatureFileInfoControl(std::string("skeleton/") + skeleton);

    bin = Armature::create("ljt");
    bin->setAnchor(Anchor::middleTop);
    bin->setPosition(Utils::setAbsolutePos(68, 217));
    // The bin is two nodes: the armature that is seen, and `binArea` with the plain tag. The
    // offset keeps their tags apart.
    kitchenLayer->addChild(bin, 2, binTag + armatureTagOffset);
    binArea = kitchen().picture("lajitongAnniu.png", {39, 120}, 3);
    binArea->setTag(binTag);
    // Never meant to be seen; it only marks out the bin's area.
    binArea->setOpacity(0);
}

void GameScene::onAppeared()
{
    sound().playMusic(Music::level);
    if (isFirstStage() && peopleCount == 0)
        showGuide(GUIDE_NONE);
}

void GameScene::onExit()
{
    // A station may still be cooking or burning behind the result dialog.
    for (const LoopSlot slot : {LOOP_BURN_LEFT, LOOP_BURN_RIGHT, LOOP_WAFFLE_MACHINE, LOOP_GRILL,
                                LOOP_FRIES_MACHINE, LOOP_CLOCK_LEFT, LOOP_CLOCK_RIGHT})
        sound().stopLoop(slot);
}

void GameScene::gameStep()
{
    startAction();
    addEvent();
    schedule(&GameScene::watingStep, 1);
    schedule(&GameScene::timeStep, 1);
    schedule(&GameScene::updataPlayingMoney, 0.1f);
    scheduleSpawning(2.5f);
}

void GameScene::scheduleSpawning(float firstGuestSeconds)
{
    scheduleOnce(&GameScene::createGuest, firstGuestSeconds);
    scheduleOnce(&GameScene::createGuestStepOnce, firstGuestSeconds + 0.5f);
}

void GameScene::startAction()
{
    readyLayer->removeFromParent();

    Sprite* logo = kitchen().picture("gs_start.png", {320, 900}, 10);
    logo->setOpacity(0);
    ActionUtil::startLogoAct(logo);
    kitchenLayer->addChild(FoodTrough::create(), 11);

    Sprite* awning = addAwning(this, gameData().currentLevel, AwningZ);
    const Vec2 place = awning->position();
    awning->setY(place.y + 200);
    ActionUtil::inOrOutAction(awning, 0.2f, place, ORIENTATION_DOWN, true);
    sound().playSound(Sfx::awning);
}

// Runs once a second and stands still during lessons. From 30, thirty ticks bring the clock to 0
// and the next one ends the spawning. With a guest goal it ends sooner, once `peopleCount` is down
// to 0. `timeCallbackStep` then takes over.
void GameScene::timeStep()
{
    if (gIsGuideing)
        return;
    const bool everyoneServed = hasGuestGoal() && peopleCount <= 0;
    if (gTime > 0 && !everyoneServed) {
        --gTime;
        showTime();
        return;
    }
    unschedule(&GameScene::timeStep);
    stopSpawning();
    schedule(&GameScene::timeCallbackStep, 0.5f);
}

// The time is up, but the guests still present may be served and the last harvests must go before
// the level closes.
void GameScene::timeCallbackStep()
{
    if (gIsGuideing || !guests.empty() || !harvests.empty())
        return;
    unschedule(&GameScene::timeCallbackStep);
    scheduleOnce(&GameScene::closingStep, 1);
}

void GameScene::closingStep()
{
    if (gIsGuideing) {
        removeChildByTag(TAG_GUIDE);
        endLesson(LessonEnd::cutShort);
    }
    if (auto* phone = childByTag<PhoneLayer>(TAG_PHONE))
        phone->putDown();
    // Closed here rather than when the overtime is decided: until then no lesson, pause, phone or guest may
    // start on top of the closing, and the goal mark that the closing reads and stamps must stay.
    setClosed(true);

    const Action decide = call([this] { closingCallback(); });
    // A mark that is already there only needs a short pause. Otherwise the missed mark is stamped
    // first, and the decision is handed over to follow it.
    if (topLayer->childByTag(MoneyMark))
        run(sequence(delay(0.3f), decide));
    else
        stampGoalMark(MoneyMark, false, decide);
    if (hasGuestGoal())
        stampGoalMark(GuestsMark, metGuestGoal());
}

void GameScene::closingCallback()
{
    // Only the first closing may offer overtime, and only for a goal that is missed but can still be met.
    const bool offerDue =
        !overTimeJudged() && !(hasGuestGoal() ? lostGuests > 0 || metGuestGoal() : litStars() >= 2);
    // Set before the offer opens, because declining it calls this method again, and that second
    // pass must go on to the result. With a guest goal, one lost guest is enough to rule out the
    // offer; without one, two stars are.
    overTimeDone = true;
    if (!offerDue) {
        closingCalculate();
        return;
    }
    OverTimeLayer* offer = OverTimeLayer::create();
    offer->initSkin(hasGuestGoal() ? peopleCount : 0);
    addChild(offer, ResultZ);
}

void GameScene::overTimeCallback(int choice)
{
    if (choice == OVERTIME_DECLINED) {
        scheduleOnce(&GameScene::closingCallback, 0.5f);
    } else if (choice == OVERTIME_BOUGHT) {
        // Two stars mean that the money goal is met, so its mark stays. The guests' mark always
        // goes, and the next closing stamps it anew.
        if (litStars() < 2)
            topLayer->removeChildByTag(MoneyMark);
        topLayer->removeChildByTag(GuestsMark);
        gTime = overtimeSeconds;
        // `timeStep` unscheduled itself when the time ran out, and spawning was stopped with it,
        // so both must be started again.
        schedule(&GameScene::timeStep, 1);
        scheduleSpawning(1);
        setClosed(false);
    }
}

// `exchange` answers the old value, so the touch is cancelled only on the change from open to
// closed, not when closing twice.
void GameScene::setClosed(bool value)
{
    // The floor's shield goes up with it: what the finger holds now acts on nothing.
    if (!std::exchange(closed, value) && value)
        director().input().cancelTouch();
}

void GameScene::closingCalculate()
{
    addChild(TopInformation::create(), TopBarZ);
    TopInformation::topUiActInGame();
    addChild(ColorLayer::create(backdropColor), BackdropZ);

    const int stars = litStars();
    // Winning takes at least two stars and, where there is one, the guest goal. If both are
    // missed, the loss is put down to the stars.
    if (stars >= 2 && (!hasGuestGoal() || metGuestGoal())) {
        ClosingWinLayer* win = ClosingWinLayer::create();
        win->initSkin(stars, specialItems);
        addChild(win, ResultZ);
    } else {
        ClosingLoseLayer* loss = ClosingLoseLayer::create();
        loss->initSkin(stars < 2 ? LOSE_TARGETS : LOSE_GUESTS);
        addChild(loss, ResultZ);
    }
    bridge().showBanner(false);
    gameData().savePowerData();
}

} // namespace zelvit
