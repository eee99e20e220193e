/*
 * Builds one dialog whose pictures and buttons follow from the notice type, and carries out what
 * the pressed button offers. open() allows a single notice per scene by its tag. The type's number
 * also serves as picture number and as the main button's tag, so menuCallback() can act on the tag
 * alone.
 */
#include "level/dialogs/HintLayer.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "economy/StoreLayer.h"
#include "hub/TopInformation.h"
#include "rewards/RouletteLayer.h"

namespace zelvit {
namespace {

/// A notice's main button is tagged with its type.
enum Button {
    Close = 0,
    Video = HINT_ROULETTE,
    CashShop = HINT_NO_CASH,
    PowerShop = HINT_NO_POWER,
    Rate = HINT_RATE,
    Update = HINT_UPDATE,
    // Kept clear of the types 1 to 5 and of Close, because all of them share one switch.
    WheelForCoins = 100,
};

constexpr int hintZ = 16;
constexpr int lastLevelWithoutVideo = 3;
constexpr Vec2 leftButton{200, 327};
constexpr Vec2 rightButton{440, 327};
constexpr Vec2 onlyButton{320, 327};

Node* wheelPriceFace(int price)
{
    Sprite* face = Sprite::fromFrame("hint_b_an.png");
    // Lets the price and coin fade together with the button face they sit on.
    face->setCascadesOpacity(true);
    const Canvas on = Canvas::inPointsOf(face);
    on.picture("hint_xyzp_coin.png", {60, face->height() / 2});
    on.digits("bmFont/hint_xyzp_num1.fnt", std::to_string(price), {100, 41})->setAnchor(Anchor::middleLeft);
    return face;
}

Node* freeSpinFace()
{
    Sprite* face = Sprite::fromFrame("hint_g_an.png");
    face->setCascadesOpacity(true);
    const Canvas on = Canvas::inPointsOf(face);
    on.picture(localised("hint_xyzp_%d.png"), {82, face->height() / 2}, 2);
    on.picture("hint_xyzp_logo.png", {176, face->height() / 2}, 2);
    return face;
}

} // namespace

void HintLayer::open(HINT_TYPE type)
{
    // A second request is dropped, whatever its type, while a notice is on screen.
    if (!runningScene()->childByTag(TAG_HINT))
        runningScene()->addChild(createHint(type), hintZ, TAG_HINT);
}

HintLayer* HintLayer::createHint(HINT_TYPE type)
{
    auto* hint = engine::create<HintLayer>();
    return hint && hint->initHint(type) ? hint : nullptr;
}

bool HintLayer::initHint(HINT_TYPE type)
{
    // Stored first, since initSkin() chooses pictures and buttons by it.
    hintType = type;
    initSkin();
    inAction();
    return true;
}

void HintLayer::initSkin()
{
    const int type = hintType;
    picture("hint_bg.png", {320, 575});
    picture(localised("hint_bt_%d_%d.png", type), {320, 849}, 1);
    picture(localised("hint_sm_%d_%d.png", type), {320, 751}, 1);
    picture(formatText("hint_logo_%d.png", type), {320, 387}, 1)->setAnchor(Anchor::middleBottom);
    popInButton("public_ui_close.png", Close, {520, 855});

    if (hintType == HINT_ROULETTE) {
        popInButton([] { return wheelPriceFace(wheelPrice); }, WheelForCoins, leftButton);
        popInButton(ButtonFace("hint_g_an.png", "hint_antw_1.png"), Video, rightButton);
    } else if (hintType == HINT_NO_POWER && gameData().unlockedLevel > lastLevelWithoutVideo) {
        // From the fourth unlocked level a lack of power offers the shop or a video. Before that
        // it falls through to the single button, whose tag 3 is PowerShop.
        popInButton({"hint_b_an.png", localised("hint_antw_p_%d.png")}, PowerShop, leftButton);
        popInButton(freeSpinFace, Video, rightButton);
    } else {
        // The type is the tag: a rating notice is type 4, so its button arrives in menuCallback()
        // as Rate.
        popInButton({"hint_an.png", localised("hint_antw_%d_%d.png", type)}, type, onlyButton);
    }
}

void HintLayer::menuCallback(MenuItem* sender)
{
    const int tag = sender->tag();
    // buyWheel() plays its own sound, a click or a refusal, so none is played here.
    if (tag != WheelForCoins)
        sound().playSound(Sfx::click);
    // Whatever the notice leads to should not open on top of the hub dialog that is still on the
    // map.
    if (tag != Close)
        TopInformation::RemoveBeforeLayer();

    switch (tag) {
    case Video:
        bridge().showVideoAd();
        // Removed at once, without the closing animation. Nothing may use the dialog's members
        // after this.
        removeFromParent();
        break;
    case CashShop:
    case PowerShop: openShop(hintType); break;
    case Rate:
    case Update:
        bridge().openUrl(LINK_APP_PAGE);
        outAction();
        break;
    case WheelForCoins: buyWheel(); break;
    default: outAction();
    }
}

void HintLayer::buyWheel()
{
    // Too few coins leave the notice open, so the player can still choose the video.
    if (!gameData().hasCoins(wheelPrice)) {
        sound().playSound(Sfx::refused);
        return;
    }
    sound().playSound(Sfx::click);
    // Coins are taken only when a wheel is really opened, never for one that is already there.
    if (!runningScene()->childByTag(TAG_ROULETTE)) {
        // The price and the spin it owes go out together.
        const SaveBatch batch;
        gameData().spendCoins(wheelPrice);
        RouletteLayer::open();
    }
    outAction();
}

void HintLayer::openShop(HINT_TYPE lack)
{
    // The shop is opened only over the map. Elsewhere the notice simply closes.
    if (!runningScene()->childByTag(TAG_LEVEL_LAYER)) {
        outAction();
        return;
    }
    StoreLayer::open(lack == HINT_NO_CASH ? STORE_PAGE_CASH : STORE_PAGE_POWER);
    removeFromParent();
}

} // namespace zelvit
