// What lies over the map: the top bar, the side buttons, the hub menu's toggle and the power countdowns.

#include "hub/LevelScene.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/SecondTap.h"
#include "hub/LevelAddButton.h"
#include "hub/RemindInformation.h"
#include "hub/SettingLayer.h"
#include "hub/TopInformation.h"
#include "level/dialogs/HintLayer.h"
#include "rewards/RouletteLayer.h"
#include "rewards/RouletteWinLayer.h"
#include "rewards/SignInLayer.h"

namespace zelvit {
namespace {

enum Button { SignIn = 1, Settings = 2, WheelOffer = 3, MoreGames = 4, HubMenu = 6 };
// These are the toggle's picture indexes, in the order in which uiSkin hands the two pictures
// over: 0 shows more_toggle.png, 1 shows open_image.png.
enum HubMenuState { Folded = 0, Unfolded = 1 };

std::string clockText(int minutes, int seconds)
{
    return formatText("%02d:%02d", minutes, seconds);
}

// Power can stand above the maximum, since creditRefund adds to it without a cap, so the test is
// not for equality.
bool isPowerFull()
{
    return gameData().power >= gameData().powerMax;
}

/// Time spent at capacity does not count towards the next point.
void resetPowerCountdown()
{
    // 4 minutes and 60 seconds make five whole minutes. The next updataCount with power below the
    // maximum rewrites them as 5:00.
    GameData& data = gameData();
    data.powerCountdownMin = 4;
    data.powerCountdownSec = 60;
    data.powerSeconds = 0;
    store(StoreKey::powerSeconds, data.powerSeconds);
}

} // namespace

void LevelScene::uiSkin()
{
    GameData& data = gameData();
    data.initUpgradeVec();
    addChild(TopInformation::create(), MapZ::topBar);
    data.openPopupTag = TAG_POPUP_NONE;
    schedule(&LevelScene::updataData, 0.5f);
    countDown();

    const Canvas sides = Canvas::inPointsOf(this, bindMenu(this, &LevelScene::menuCallback));
    const auto left = Utils::setAbsoluteLeftPos;
    const auto right = Utils::setAbsoluteRightPos;
    // Kept beyond this visit's drawing: answerEntryRequest takes the flag on arrival and opens the
    // sign-in dialog because of it.
    data.signInRedPoint = SignInLayer::siginRedPoint();
    if (SignInLayer::showSingin)
        sides.button("level_sign_btn.png", SignIn, right(594, 1020), MapZ::sideButtons);
    sides.button("level_setting_btn.png", Settings, right(594, 50), MapZ::sideButtons);
    // The table in RemindInformation.cpp gives the roulette level 3, so the offer and its badge
    // appear from an unlockedLevel of 4 on.
    if (isFeatureUnlocked(FEATURE_ROULETTE)) {
        sides.button("level_mf.png", WheelOffer, left(50, 1020), MapZ::sideButtons);
        sides.picture("!.png", left(80, 1050), MapZ::badges);
    }
    if (data.stageProgress > stagesPerLevel)
        sides.button("more_game_btn.png", MoreGames, right(499, 50), MapZ::sideButtons);
    // A new map has no hub menu yet, so the toggle starts folded.
    hubMenuToggle =
        sides.toggle("more_toggle.png", "open_image.png", bindMenu(this, &LevelScene::toggleCallback),
                     HubMenu, left(60, 60), Folded, MapZ::badges);
}

void LevelScene::menuCallback(MenuItem* sender)
{
    // The link is the one case here that puts nothing over the button, so a double tap has to be
    // refused. The test comes before the sound and the burst, and a refused tap therefore shows no
    // response.
    if (sender->tag() == MoreGames && !takesTap(sender))
        return;
    sound().playSound(Sfx::click);
    Utils::addTapBurst(sender);
    switch (sender->tag()) {
    case SignIn: openDialog(SignInLayer::create()); break;
    // Added directly at 16, above the top bar at 15; the layer for hub dialogs, 10, would put it
    // underneath.
    case Settings: addChild(SettingLayer::create(), MapZ::settings); break;
    case WheelOffer:
        // During the cooldown the tap still clicks and bursts, but opens nothing.
        if (gameData().rouletteCooldown == 0)
            HintLayer::open(HINT_ROULETTE);
        break;
    case MoreGames: bridge().openUrl(LINK_MORE_GAMES); break;
    }
}

void LevelScene::toggleCallback(Toggle* toggle)
{
    sound().playSound(Sfx::click);
    // The menu unfolds or folds under the finger.
    director().input().refuseSecondTap();
    // The toggle has already changed its index when this runs, so the index is the state the
    // player asked for. Folding does nothing when no menu is there.
    if (toggle->selectedIndex() == Unfolded)
        openHubMenu();
    else if (auto* menu = childByTag<LevelAddButton>(TAG_MORE_MENU))
        menu->outAction();
}

void LevelScene::openHubMenu()
{
    // A caller other than the toggle leaves the index at Folded, so it is set here. With a menu
    // already in place, that is all that happens.
    hubMenuToggle->setSelectedIndex(Unfolded);
    if (!childByTag(TAG_MORE_MENU))
        addChild(LevelAddButton::create(), MapZ::sideButtons, TAG_MORE_MENU);
}

// Both clocks stand on the same point and visibility picks one of them. Opacity has a separate job
// on the power clock: 0 means that power is full. The labels must exist before updataCount is
// scheduled, as it writes to both without a check.
void LevelScene::countDown()
{
    const GameData& data = gameData();
    const auto addClock = [this](int minutes, int seconds, bool visible) {
        Label* label = Utils::addBMFont("bmFont/count_down_num.fnt", clockText(minutes, seconds),
                                        Utils::setRelativePos(451, 1060), this, MapZ::sideButtons);
        label->setVisible(visible);
        return label;
    };
    // In the second before a point the clock stands at -1 minutes, which is the start of the next round.
    const int minutesLeft = data.powerCountdownMin >= 0 ? data.powerCountdownMin : 4;
    // A whole minute is held as 60 seconds, which would read as 04:60. The cap turns 4:60 into
    // 04:59, and -1:60 gives the same text by way of minutesLeft.
    powerCountLabel = addClock(minutesLeft, std::min(data.powerCountdownSec, 59), !data.infinitePowerOn);
    infiniteCountLabel = addClock(data.infinitePowerMin, data.infinitePowerSec, data.infinitePowerOn);
    if (isPowerFull()) {
        powerCountLabel->setOpacity(0);
        resetPowerCountdown();
    }
    schedule(&LevelScene::updataCount, 1);
}

void LevelScene::updataCount()
{
    GameData& data = gameData();
    // Ended before the labels are touched, so that the lines below already see the flag switched
    // off and swap the clocks in the same tick.
    if (data.infinitePowerOn && data.infinitePowerLeft == 0)
        data.endInfinitePower();
    infiniteCountLabel->setText(clockText(data.infinitePowerMin, data.infinitePowerSec));
    infiniteCountLabel->setVisible(data.infinitePowerOn);
    powerCountLabel->setVisible(!data.infinitePowerOn);

    if (isPowerFull()) {
        // The opacity remembers the previous tick. Only the tick on which power becomes full finds
        // it above 0, so the reset and its write to the store happen once and not every second.
        if (powerCountLabel->opacity() != 0)
            resetPowerCountdown();
        powerCountLabel->setOpacity(0);
        return;
    }
    // The clock counts a whole minute as 60 seconds, and its last second as -1 minutes.
    if (data.powerCountdownSec == 60) {
        // The result goes back into the shared countdown, not just into the text: 3:60 becomes
        // 4:00, and -1:60 becomes 5:00, the start of a new round.
        data.powerCountdownMin = data.powerCountdownMin >= 0 ? data.powerCountdownMin + 1 : 5;
        data.powerCountdownSec = 0;
    }
    // Besides showing the clock, this arms the reset above for the next time that power fills up.
    powerCountLabel->setOpacity(255);
    powerCountLabel->setText(clockText(data.powerCountdownMin, data.powerCountdownSec));
}

void LevelScene::updataData()
{
    TopInformation::updataTopData();
    // The flag is cleared as it is read. This runs twice a second, and a flag left standing would
    // open another wheel each time.
    if (std::exchange(gameData().videoRewardPending, false))
        RouletteLayer::open();
    // Tested on its own and not as an alternative to the wheel above. The prize is coins when it
    // is fixed, otherwise whatever getIndexWithSelf returns.
    if (std::exchange(gameData().adRewardPending, false))
        RouletteWinLayer::open(gameData().adRewardFixedPrize ? PRIZE_COINS
                                                             : RouletteWinLayer::getIndexWithSelf());
}

} // namespace zelvit
