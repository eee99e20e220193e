/*
 * Shows one prize and pays it on the claim, either as a child of the wheel or on its own over the
 * scene. initSkin fixes the goods and their origin before the popup is added. initAward first lays
 * the amount out and later, called with the button, pays those same goods.
 */
#include "rewards/RouletteWinLayer.h"

#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ImageControl.h"
#include "rewards/RouletteLayer.h"

namespace zelvit {

void RouletteWinLayer::open(int prize)
{
    if (runningScene()->childByTag(TAG_ROULETTE_WIN))
        return;
    // The host may report the tap on the title, before the loading screen has run.
    ImageControl::initImageResourse(Atlas::WheelPrize);
    ImageControl::initImageResourse(Atlas::Common);
    RouletteWinLayer* popup = create();
    popup->initSkin(prize, false);
    runningScene()->addChild(popup, RouletteLayer::sceneZ, TAG_ROULETTE_WIN);
}

int RouletteWinLayer::getIndexWithSelf()
{
    rng().seedFromClock();
    return TicketBag(selfPrizeWeightArr).draw();
}

void RouletteWinLayer::initSkin(int prize, bool fromWheel)
{
    setCascadesOpacity(true);
    prizeIndex = prize;
    belongsToWheel = fromWheel;
    goods = prizeAmountArr.at(prize);
    // The division drops the remainder first: with level 47 unlocked, 4 * 30 = 120 coins are
    // added.
    if (prize == PRIZE_COINS && !fromWheel)
        goods.coins += gameData().unlockedLevel / 10 * 30;
    showPrize(prize);
    initAward(nullptr);
}

void RouletteWinLayer::initAward(MenuItem* sender)
{
    if (sender) {
        // The payment and the settled spin share one batch, so that a prize already paid is not
        // owed again.
        const SaveBatch batch;
        pay(goods);
        if (belongsToWheel) {
            AchievementData::achievementCount(ACH_ROULETTE, 1);
            RouletteLayer::settleSpin();
        }
        sound().playSound(Sfx::click);
        outAction();
    } else if (isPack(prizeIndex)) {
        addPack(goods);
    } else {
        const Amount amount = addAmount(goods);
        Utils::twoCenter(amount.label, amount.icon, at(lineCentre).x, 10);
    }
}

void RouletteWinLayer::outCallback()
{
    // Over the wheel the popup's parent is the wheel, which has to leave too; on the scene the
    // cast gives null.
    if (auto* wheel = dynamic_cast<RouletteLayer*>(parent()))
        wheel->outAction();
    PrizeDialog::outCallback();
}

void RouletteWinLayer::updataFlish()
{
    if (!frontRays || !backRays)
        return;
    frontRays->setRotation(frontRays->rotation() + 0.5f);
    backRays->setRotation(backRays->rotation() - 0.4f);
}

} // namespace zelvit
