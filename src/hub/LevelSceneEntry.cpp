// What happens on every arrival at the map: notices of new content, then the milestone reward, then the
// tutorial or the dialog that was asked for.

#include "hub/LevelScene.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/Utils.h"
#include "hub/RemindInformation.h"
#include "hub/TopInformation.h"
#include "rewards/RewardLabel.h"
#include "rewards/RouletteLayer.h"
#include "rewards/SignInLayer.h"
#include "tutorial/NewGuideLayer.h"

namespace zelvit {

void LevelScene::onAppeared()
{
    sound().playMusic(Music::map);
    RemindInformation::initRemindVec();
    if (!gameData().remindVec.empty())
        addChild(RemindInformation::create(), MapZ::notices);
    // Scheduled whether or not there are notices: with an empty remindVec the sequence goes
    // straight on to the milestone reward.
    schedule(&LevelScene::updataTip);
    if (std::exchange(gameData().pendingPowerRefund, false))
        refundPower();
}

void LevelScene::onExit()
{
    // Leaving the map in mid-flight would cut off the callback that credits the power, so it is
    // credited here. When the flight had already ended, this call does nothing.
    creditRefund();
}

void LevelScene::refundPower()
{
    refundInFlight = true;
    TopInformation::mPowerAction(this, visibleSize().centre(), true,
                                 call([] { ActionUtil::bubbleActionQuick(TopInformation::pPower); }),
                                 call([this] { creditRefund(); }));
}

void LevelScene::creditRefund()
{
    // Both the end of the flight and onExit come here; the flag lets only the first of them add
    // the power.
    if (!std::exchange(refundInFlight, false))
        return;
    gameData().power += stagePowerCost;
    TopInformation::updataTopData();
}

// Each frame passes as many gates as are open: first the notices, then the reward label, which is
// added once, then tipBlocked. Past the last gate it unschedules itself, so what follows runs once
// per visit.
void LevelScene::updataTip()
{
    if (!gameData().remindVec.empty())
        return;
    if (!std::exchange(rewardLabelShown, true)) {
        // Set before the label is created, so that a label with nothing to show can clear it at
        // once without being overruled.
        tipBlocked = true;
        addChild(RewardLabel::create(), MapZ::overlay);
        return;
    }
    if (tipBlocked)
        return;
    unschedule(&LevelScene::updataTip);
    // The tutorial returns early, so an entry request or an owed spin is left untouched.
    if (gameData().stageProgress <= 1) {
        NewGuideLayer::showOn(this, GUIDE_MAP_1, [this](MenuItem*) { guideFunc1(); });
        return;
    }
    answerEntryRequest();
    if (RouletteLayer::isSpinOwed())
        RouletteLayer::open();
}

void LevelScene::answerEntryRequest()
{
    GameData& data = gameData();
    // The red point is taken only if the two conditions before it hold; otherwise it stays set. A
    // due sign-in replaces any other request, which is then dropped.
    if (SignInLayer::canSignIn && SignInLayer::showSingin && std::exchange(data.signInRedPoint, false))
        data.mapEntryRequest = MAP_ENTRY_SIGN_IN;
    switch (std::exchange(data.mapEntryRequest, MAP_ENTRY_NONE)) {
    case MAP_ENTRY_LEVEL_DIALOG: openLevelEntry(); break;
    case MAP_ENTRY_SIGN_IN: openDialog(SignInLayer::create()); break;
    }
}

void LevelScene::guideFunc1()
{
    sound().playSound(Sfx::click);
    NewGuideLayer::showOn(this, GUIDE_MAP_2, [this](MenuItem*) { guideFunc2(); });
}

void LevelScene::guideFunc2()
{
    Utils::addParticle(Particles::tapBurst, Utils::setRelativePos(256, 315), scrollView, 3);
    sound().playSound(Sfx::click);
    // Must come before openLevelEntry, which opens the dialog of the current level.
    gameData().currentLevel = 1;
    openLevelEntry();
    removeChildByTag(TAG_GUIDE);
}

} // namespace zelvit
