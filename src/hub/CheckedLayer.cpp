/*
 * Builds the entry dialog from `GameData`, then turns a choice of stage into a start. `init` draws
 * the stars, pages and tabs before it slides the dialog in, and `inCallback` begins the tutorial
 * for a new player. `chooseStage` keeps tabs, page, flash and `GameData::currentStage` in step,
 * and `menuCallback` starts that stage. A start runs from `start` through the flight of the power
 * icons to `powerCallback`, which spends the power and leaves the map; `starting` is true for just
 * that stretch.
 */
#include "hub/CheckedLayer.h"

#include "core/Service.h"
#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "hub/LevelButton.h"
#include "hub/LevelScene.h"
#include "hub/TopInformation.h"
#include "level/dialogs/HintLayer.h"
#include "tutorial/NewGuideLayer.h"

#include <algorithm>
#include <utility>

namespace zelvit {
namespace {

enum Button { Close = 0, Start = 1 };

/// The flash over the chosen stage's tab.
constexpr int flashTag = 1000;
/// Over everything else of the panel.
constexpr int powerFlightZ = 20;

constexpr Vec2 bigStarPoints[] = {{180, 784}, {320, 794}, {460, 784}};
/// The middle of each stage's tab.
constexpr float tabX[] = {135, 320, 505};

bool oneIn(int times)
{
    return rng().index(times) == 0;
}

MenuItem* tabFace(int stage, int state)
{
    const std::string frame = formatText("xg_bq_%d_%d.png", stage, state);
    return SpriteItem::create(Sprite::fromFrame(frame), nullptr, nullptr);
}

} // namespace

const StaticsReset statics{CheckedLayer::powerLogo};

bool CheckedLayer::init()
{
    ImageControl::initImageResourse(Atlas::LevelEntry);
    ImageControl::addArmatureFileInfoControl("skeleton/Shanguangdonghua_1007");
    initSkin();
    inAction();
    return true;
}

void CheckedLayer::initSkin()
{
    const int level = gameData().currentLevel;
    for (int stage = 1; stage <= stagesPerLevel; ++stage) {
        // Levels and stages count from one and the vectors from zero: stage 2 of level 3 is
        // `stageStarVec[2][1]`.
        const int stars = gameData().stageStarVec[level - 1][stage - 1];
        initSmallStar(stars, stage);
        // The minimum settles on the first stage without stars. Stars of 2, 0, 0 give stage 2; if
        // no stage lacks stars, the initial value, the last stage, stands.
        if (stars == 0)
            selectableStage = std::min(selectableStage, stage);
    }

    picture("cgc_bj.png", {320, 605});
    picture(localised("public_level_%d.png"), {267, 922}, 1);
    picture(localised("xgc_sm_%d.png"), {320, 517}, 2);
    picture("xgc_mbdb.png", {320, 437}, 1);
    for (int i = 0; i < maxStars; ++i) {
        picture(formatText("public_star_b_%d.png", i + 1), bigStarPoints[i], 1);
        if (i < levelRating(level))
            litStars.push_back(picture(formatText("public_star_%d.png", i + 1), bigStarPoints[i], 2));
    }
    popInButton("public_ui_close.png", Close, {556, 924}, 6);
    // The normal face is built first, and its icon is the one that pops.
    powerLogo = nullptr;
    popInButton([this] { return startFace(); }, Start, {320, 318});
    // Has to follow the loop above, because it shuts the tabs beyond `selectableStage` and opens
    // the dialog on that stage.
    initToggle(selectableStage);
}

Node* CheckedLayer::startFace()
{
    const Canvas face = Canvas::inFractionsOf(Sprite::fromFrame("public_closing_menu.png"));
    face.picture(localised("xgc_ks_%d.png"), {0.3032f, 0.5368f});
    face.picture("xgc_3.png", {0.6729f, 0.5368f});
    Sprite* logo = face.picture("ui_power.png", {0.8059f, 0.5053f});
    // `powerLogo` is static and outlives a dialog, so `initSkin` clears it before the button is
    // built; a later face then finds it set and leaves it alone.
    if (!powerLogo)
        powerLogo = logo;
    return face.node();
}

void CheckedLayer::initSmallStar(int stars, int stage)
{
    // The second star sits on the middle of the tab and the others 47 to either side. For stage 1,
    // three stars stand at 88, 135 and 182, and a single one at 88.
    for (int i = 0; i < stars; ++i)
        picture("xgc_xxx.png", {tabX[stage - 1] + 47 * static_cast<float>(i - 1), 650}, 3);
}

void CheckedLayer::initToggle(int selected)
{
    stageInfo = Multiplexer::create({initSmallLayer(1), initSmallLayer(2), initSmallLayer(3)});
    stageInfo->setCascadesOpacity(true);
    panel()->addChild(stageInfo, 6);

    tabMenu = Menu::create();
    tabMenu->setPosition(at({320, 611}));
    panel()->addChild(tabMenu, 2);
    for (int stage = 1; stage <= stagesPerLevel; ++stage) {
        auto* tab = Toggle::create({tabFace(stage, 0), tabFace(stage, 1)},
                                   bindMenu(this, &CheckedLayer::toggleCallback));
        // Spreads the tabs evenly around the menu's middle: stage 1 one step to the left, stage 2
        // at 0, stage 3 one step to the right. A step is a tab's width plus 0.9% of the visible
        // height.
        tab->setX(static_cast<float>(stage - 2) * (tab->width() + 0.009f * visibleSize().height));
        tab->setEnabled(stage <= selected);
        // The tag is the stage number, which `toggleCallback` and `chooseStage` read back, also as
        // an index into `tabX` after subtracting one.
        tabMenu->addChild(tab, 0, stage);
        stageTabs.push_back(tab);
    }
    Utils::addArmature("shanguang", Armature::Loop::Forever, Anchor::middle, {0, 0}, panel(), 3)
        ->setTag(flashTag);
    // Comes last because it needs the pages, the finished list of tabs and the flash.
    chooseStage(selected);
}

Node* CheckedLayer::initSmallLayer(int stage)
{
    GameData& data = gameData();
    // Called for its effect on `GameData`, since the result is not used; the money and guest
    // targets are read only after it.
    data.gameScore(data.currentLevel, stage);

    const Canvas page = Canvas::inDesignSpace(Layer::create());
    page.node()->setCascadesOpacity(true);
    page.digits("bmFont/js_gq_num.fnt", formatText("%d-%d", data.currentLevel, stage), {350, 923}, 1)
        ->setAnchor(Anchor::middleLeft);

    // The figure is anchored at its right end, so a longer number grows to the left, away from the
    // icon that follows it.
    const auto target = [&](const std::string& figure, float figureEnd, const char* icon, float iconX) {
        page.picture(icon, {iconX, 435}, 1);
        page.digits("bmFont/js_jl_num.fnt", figure, {figureEnd, 435}, 1)->setAnchor(Anchor::middleRight);
    };
    const std::string money = formatText("%.0f", data.passMoney);
    // The last stage is won by guests, as `start` sets its goal, so its page shows a second
    // target. The money figure ends at 327 instead of 385 to make room for it.
    if (stage == stagesPerLevel) {
        page.picture("xg_sj_ui.png", {155, 435}, 1);
        target(money, 327, "xg_jb_ui.png", 370);
        target(formatText("%d", data.targetGuests), 451, "xg_rs_ui.png", 487);
    } else {
        page.picture("xg_sj_ui.png", {210, 435}, 1);
        target(money, 385, "xg_jb_ui.png", 428);
    }
    return page.node();
}

void CheckedLayer::inCallback()
{
    HubDialog::inCallback();
    for (std::size_t i = 0; i < litStars.size(); ++i)
        ActionUtil::goalPopAction(0.15f * static_cast<float>(i), litStars[i]);
    // The overlay goes up at once, without a step, and the first step follows half a second later.
    // It hangs on the dialog's parent, so removing the dialog does not remove it.
    if (gameData().stageProgress <= 1 && LevelScene::running()) {
        NewGuideLayer::showOn(parent(), GUIDE_NONE);
        run(sequence(delay(0.5f), call([this] { guideFunc1(); })));
    }
    if (oneIn(50))
        HintLayer::open(HINT_RATE);
}

void CheckedLayer::outCallback()
{
    callOffLesson();
    HubDialog::outCallback();
}

void CheckedLayer::dismiss()
{
    // `HubDialog::dismiss` takes the dialog off its parent, and the overlay can only be found
    // through that parent, so the lesson goes first.
    callOffLesson();
    HubDialog::dismiss();
}

void CheckedLayer::callOffLesson()
{
    parent()->removeChildByTag(TAG_GUIDE);
}

void CheckedLayer::toggleCallback(Toggle* tab)
{
    sound().playSound(Sfx::click);
    particles(Particles::tapBurst, {tabX[tab->tag() - 1], 624}, tabMenu->zOrder() + 1);
    chooseStage(tab->tag());
}

void CheckedLayer::chooseStage(int stage)
{
    // The comparison serves as the index of the face: 1 for the chosen tab, 0 for the others.
    for (Toggle* tab : stageTabs)
        tab->setSelectedIndex(tab->tag() == stage);
    stageInfo->switchTo(stage - 1);
    if (Node* flash = panel()->childByTag(flashTag))
        flash->setPosition(at({tabX[stage - 1], 625}));
    stagePlayable = stage <= selectableStage;
    // `menuCallback` takes the stage to start from here, so a change of tab must pass through this
    // method.
    gameData().currentStage = stage;
    gameData().initNeedFood(gameData().currentLevel, stage);
}

void CheckedLayer::menuCallback(MenuItem* sender)
{
    GameData& data = gameData();
    sound().playSound(Sfx::click);
    if (sender->tag() == Close) {
        // The power that has not arrived goes with the dialog, and the start with it.
        if (std::exchange(starting, false))
            powerFlight->removeFromParent();
        data.openPopupTag = TAG_POPUP_NONE;
        outAction();
        return;
    }

    Utils::addTapBurst(sender);
    if (!stagePlayable || starting)
        return;
    if (!data.canStartStage()) {
        HintLayer::open(HINT_NO_POWER);
        return;
    }
    // Shut off only after the power check has passed, so a player who was refused can tap again.
    sender->setEnabled(false);
    start(data.currentLevel, data.currentStage);
}

void CheckedLayer::start(int level, int stage)
{
    // Keeps `menuCallback` from starting a second time. `guideFunc3` also comes here, and it does
    // not disable the button.
    starting = true;
    // With the tabs shut, `currentStage` cannot be changed by a tap while the power is in flight.
    tabMenu->setEnabled(false);
    // Building the pages called this for each stage in turn, the last stage last, so it is called
    // again for the one about to be played.
    gameData().gameScore(level, stage);
    gameData().goalType = stage == stagesPerLevel ? LEVEL_GOAL_PEOPLE : LEVEL_GOAL_MONEY;
    powerFlight = Node::create();
    panel()->addChild(powerFlight, powerFlightZ);
    TopInformation::mPowerAction(powerFlight, at({435, 317}), false, call([] {
                                     // `powerLogo` is a weak reference, hence the check before it
                                     // is popped.
                                     if (powerLogo)
                                         ActionUtil::bubbleActionQuick(powerLogo);
                                 }),
                                 call([this] { powerCallback(); }));
}

void CheckedLayer::powerCallback()
{
    sound().playSound(Sfx::powerSpent);
    // Power is spent on arrival and not in `start`, so closing the dialog during the flight costs
    // nothing. The top bar is refreshed afterwards, to show the new amount.
    gameData().spendStagePower();
    TopInformation::updataTopData();
    starting = false;
    LevelScene::running()->leaveForStage();
}

void CheckedLayer::guideFunc1()
{
    // Each step hands the next one to its overlay as the callback, so the lesson moves on only
    // when the player taps.
    NewGuideLayer::showOn(parent(), GUIDE_CHECKED_1, [this](MenuItem*) { guideFunc2(); });
}

void CheckedLayer::guideFunc2()
{
    sound().playSound(Sfx::click);
    NewGuideLayer::showOn(parent(), GUIDE_CHECKED_2, [this](MenuItem*) { guideFunc3(); });
}

void CheckedLayer::guideFunc3()
{
    if (auto* overlay = parent()->childByTag<NewGuideLayer>(TAG_GUIDE))
        overlay->outAction();
    sound().playSound(Sfx::click);
    // A start that is already under way is left to finish; a second one would send out another
    // flight and spend power twice.
    if (!starting)
        start(1, 1);
}

void CheckedLayer::estimate(float)
{
    if (oneIn(30) && gameData().stageProgress > stagesPerLevel)
        HintLayer::open(HINT_RATE);
}

void CheckedLayer::operationCallback(MenuItem* sender)
{
    for (int mode = 0; mode < std::ssize(operationTabs); ++mode) {
        const bool chosen = operationTabs[mode]->tag() == sender->tag();
        operationTabs[mode]->setSelectedIndex(chosen);
        // The exchange returns the former mode, so tapping the mode already in use stores nothing.
        // The loop still visits each tab, to deselect the others.
        if (chosen && std::exchange(gameData().operationMode, mode) != mode)
            store(StoreKey::operationMode, mode);
    }
}

} // namespace zelvit
