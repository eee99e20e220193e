/*
 * Builds the bar of four amounts and lets the rest of the game refresh, move and fly icons to it
 * through static calls. Those calls reach the widgets through static weak pointers that initSkin()
 * fills, so each checks that the bar exists or touches no widget of it. A tap on an amount opens
 * the matching shop page.
 */
#include "hub/TopInformation.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "economy/StoreLayer.h"
#include "hub/HubDialog.h"

namespace zelvit {
namespace {

/// The first three are in the order of the shop's pages.
enum Button { Cash = 1, Coins = 2, Power = 3, Stars = 4 };

constexpr const char* powerIcon = "btn_level_power_ui.png";

} // namespace

// Lists the weak pointers that initSkin() sets; a new static widget belongs here as well.
const StaticsReset TopInformation::statics{mLayer,  pPower, lbCash,    lbMoney,
                                           lbPower, lbStar, pPowerAdd, pPowerInfinite};

bool TopInformation::init()
{
    // The widgets have to exist before updataTopData() writes their texts.
    initSkin();
    updataTopData();
    return true;
}

void TopInformation::initSkin()
{
    mLayer = Layer::create();
    addChild(mLayer);
    const Canvas bar = Canvas::inPointsOf(mLayer, bindMenu(this, &TopInformation::menuCallback));
    const auto plus = [&](Vec2 point) { return bar.picture("level_ui_add.png", point, 2); };
    const auto amount = [&](Vec2 button, float dx, float room) {
        Label* label = bar.digits("bmFont/level_data_num.fnt", "", button + Vec2{dx, -7.5f}, 3);
        label->shrinkToFit({room, 0});
        return label;
    };

    const Vec2 cash = Utils::setRelativePos(87, 1098);
    bar.button("btn_level_cash.png", Cash, cash);
    bar.picture("btn_level_cash_ui.png", cash + Vec2{-52, 0}, 2);
    plus(cash + Vec2{70, 2});
    lbCash = amount(cash, 15, 78);

    const Vec2 coins = Utils::setRelativePos(282, 1097);
    bar.button("btn_level_coin.png", Coins, coins);
    bar.picture("btn_level_coin_ui.png", coins + Vec2{-69, 2}, 2);
    plus(coins + Vec2{81, 2});
    lbMoney = amount(coins, 6, 104);

    const Vec2 power = Utils::setRelativePos(455, 1098);
    bar.button("btn_level_power.png", Power, power);
    pPower = bar.picture(powerIcon, power + Vec2{-42, 1}, 2);
    pPowerAdd = plus(power + Vec2{47, 3});
    lbPower = amount(power, 7, 54);
    // Placed from the label and the plus, so both have to be built first. It takes the place of
    // the two when power is unlimited.
    pPowerInfinite =
        bar.picture("xyzp_jl_logo_wxtl.png", {lbPower->x() + pPowerAdd->width() / 2, power.y + 2}, 4, 0.8f);

    const Vec2 stars = Utils::setRelativePos(582, 1098);
    // Stars cannot be bought. Disabling the button also keeps menuCallback() from asking for a
    // page past the third.
    bar.button("btn_level_star.png", Stars, stars)->setEnabled(false);
    bar.picture("btn_level_star_ui.png", stars + Vec2{-29, 6}, 2);
    lbStar = amount(stars, 19, 54);
}

void TopInformation::updataTopData()
{
    if (!mLayer)
        return;
    const GameData& data = gameData();
    lbCash->setText(formatText("%u", data.cash));
    lbMoney->setText(formatText("%u", data.coins));
    lbPower->setText(formatText("%d/%d", data.power, data.powerMax));
    lbStar->setText(formatText("%d", data.totalStars));
    // Unlimited power swaps the count and its plus for the one picture, so the two states never
    // show together.
    lbPower->setVisible(!data.infinitePowerOn);
    pPowerAdd->setVisible(!data.infinitePowerOn);
    pPowerInfinite->setVisible(data.infinitePowerOn);
}

void TopInformation::topInfoAct()
{
    if (!mLayer || !runningScene()->childByTag(TAG_LEVEL_LAYER))
        return;
    // Stopping a duck or slide under way lets repeated calls start afresh. The way back goes to
    // the fixed endPos, so the bar cannot drift.
    mLayer->stopAllActions();
    mLayer->run(sequence(moveTo(0.1f, {0, visibleSize().height / 8}), delay(0.1f), moveTo(0.1f, endPos)));
}

void TopInformation::topUiActInGame()
{
    if (!mLayer)
        return;
    // Read before the layer is lifted to the top of the screen, since the target is relative to
    // where it stands now: from {0, 0} it is {0, -100}.
    const Vec2 target = mLayer->position() - Vec2{0, 100};
    mLayer->setY(visibleSize().height);
    ActionUtil::layerAction(mLayer, target);
}

void TopInformation::menuCallback(MenuItem* sender)
{
    sound().playSound(Sfx::click);
    // Tags 1, 2 and 3 become pages 0, 1 and 2.
    StoreLayer::open(sender->tag() - Cash);
}

void TopInformation::RemoveBeforeLayer()
{
    if (const Node* map = runningScene()->childByTag(TAG_LEVEL_LAYER))
        if (auto* dialog = map->childByTag<HubDialog>(gameData().openPopupTag))
            dialog->dismiss();
}

void TopInformation::mPowerAction(Node* node, Vec2 point, bool toBar, const Action& eachAction,
                                  const Action& lastAction)
{
    // Without a bar nothing flies and neither action runs.
    if (!pPower)
        return;
    const Vec2 from = toBar ? point : pPower->position();
    const Vec2 to = toBar ? pPower->position() : point;
    for (int i = 0; i < stagePowerCost; ++i) {
        Sprite* icon = Utils::addSpriteFrame(powerIcon, from, node, 20 - i);
        Utils::addFlightTrail(icon);
        const bool isLast = i == stagePowerCost - 1;
        // The flights last 0.3, 0.4 and 0.5 s, so the icons land one after another and the last
        // one started is the last to arrive. lastAction is left out when eachAction is empty.
        icon->run(sequence(moveTo(0.3f + 0.1f * static_cast<float>(i), to), removeSelf(), eachAction,
                           isLast && eachAction ? lastAction : Action()));
    }
}

} // namespace zelvit
