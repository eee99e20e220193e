/*
 * Shows why the stage was lost and leaves either for the map or for another try. A retry flies
 * power icons from the top bar to the button, and only the last landing spends the power and
 * changes the scene. An interstitial may follow the dialog's arrival, after which a timer watches
 * for its prize.
 */
#include "level/dialogs/ClosingLoseLayer.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "hub/LevelScene.h"
#include "hub/TopInformation.h"
#include "level/dialogs/Interstitial.h"
#include "level/scene/GameScene.h"

#include <algorithm>

namespace zelvit {
namespace {

enum Button { Close, Retry };

constexpr int powerIconTag = 1;

const StaticsReset statics{ClosingLoseLayer::powerLogo};

Sprite* retryFace()
{
    Sprite* face = Sprite::fromFrame("public_closing_menu.png");
    const Canvas on = Canvas::inFractionsOf(face);
    on.picture(localised("closing_lose_cs_%d.png"), {0.38f, 0.51f});
    // The tag lets initSkin() find this icon on the finished button, for the bubble that each
    // landing power icon sets off.
    on.picture("ui_power.png", {0.8537f, 0.51f})->setTag(powerIconTag);
    on.picture("ui_3.png", {0.71f, 0.51f});
    return face;
}

} // namespace

bool ClosingLoseLayer::init()
{
    ImageControl::initImageResourse(Atlas::Closing);
    sound().playSound(Sfx::stageLost);
    return true;
}

void ClosingLoseLayer::initSkin(LoseType type)
{
    picture("closing_lose_box.png", {320, 594});
    picture(localised("closing_lose_cgsb_%d.png"), {320, 770}, 1);
    picture(localised("closing_losetype_%d_%d.png", int{type}), {256, 621}, 1);
    picture(formatText("closing_losetype_%d.png", int{type}), {472, 621}, 1);
    popInButton("public_ui_close.png", Close, {557, 775});
    const auto* retry = static_cast<SpriteItem*>(popInButton(retryFace, Retry, {320, 443}));
    powerLogo = retry->normalImage()->childByTag(powerIconTag);
    inAction();
}

void ClosingLoseLayer::inCallback()
{
    Dialog::inCallback();
    // The watch starts only when an advertisement was due, and updateAdAward() ends it once a
    // prize has come.
    if (showInterstitialIfDue())
        schedule(&ClosingLoseLayer::updateAdAward, interstitialPrizeCheckSeconds);
}

void ClosingLoseLayer::updateAdAward()
{
    if (takeInterstitialPrize())
        unschedule(&ClosingLoseLayer::updateAdAward);
}

void ClosingLoseLayer::menuCallback(MenuItem* sender)
{
    Utils::addTapBurst(sender);
    // Also keeps close from being pressed while a retry's icons fly.
    beginClosing();
    if (sender->tag() == Close)
        sound().playSound(Sfx::click);

    // A retry without enough power takes the same way as close, back to the map.
    if (sender->tag() == Retry && gameData().canStartStage()) {
        sender->setEnabled(false);
        // The icons fly from the bar to the button, as toBar is false. Each landing bubbles the
        // button's icon, and the last one goes on to powerCallback().
        TopInformation::mPowerAction(panel(), at({453, 447}), false,
                                     call([this] { ActionUtil::bubbleActionQuick(powerLogo); }),
                                     call([this] { powerCallback(); }));
    } else {
        director().replaceScene(LevelScene::createScene());
    }
}

void ClosingLoseLayer::powerCallback()
{
    // Power is paid here and not at the press. The bar is refreshed at once, and the short delay
    // leaves the new count on screen before the scene changes.
    gameData().spendStagePower();
    TopInformation::updataTopData();
    run(sequence(delay(0.1f), call([] { director().replaceScene(GameScene::createScene()); })));
}

} // namespace zelvit
