/*
 * Looks up the first milestone that is due for the newest unlocked level and settles it. A prize
 * is drawn, laid out on the panel and copied into the reward fields, which the claim then pays and
 * empties. A feature is marked as taken at once, and its picture flies across the map. When the
 * label is through, outCallback lets the map go on.
 */
#include "rewards/RewardLabel.h"

#include "core/store/ConfigXml.h"
#include "hub/LevelScene.h"
#include "hub/TopInformation.h"

#include <algorithm>

namespace zelvit {
namespace {

// Repeats weigh the draw: coins hold five of the ten places, power three and cash two.
constexpr MilestoneKind randomRewards[] = {REWARD_COINS, REWARD_POWER, REWARD_COINS, REWARD_POWER,
                                           REWARD_COINS, REWARD_POWER, REWARD_COINS, REWARD_CASH,
                                           REWARD_COINS, REWARD_CASH};
constexpr int flierZ = 100;

MilestonePrize coinPrize(int coins)
{
    // 999 coins show the plain picture, 1000 the big one.
    return {coins < 1000 ? PRIZE_COINS : PRIZE_COINS_BIG, {.coins = coins}};
}

MilestonePrize cashPrize(int cash)
{
    return {cash < 3 ? PRIZE_CASH : PRIZE_CASH_MID, {.cash = cash}};
}

MilestonePrize powerPrize(int power)
{
    return {PRIZE_POWER, {.power = power}};
}

MilestonePrize fixedPrize(Prize prize)
{
    return {prize, prizeAmountArr[prize]};
}

bool isDue(const Milestone& milestone)
{
    // A milestone at level 30 is due while unlockedLevel is 31. At 32 it no longer matches, taken
    // or not.
    return milestone.level + 1 == gameData().unlockedLevel &&
           stored(StoreKey::milestoneTaken(milestone.kind, milestone.level)) == 0;
}

} // namespace

MilestonePrize drawMilestonePrize(MilestoneKind kind, int level)
{
    // Whole division: levels up to 29 give 1, 30 gives 2, 60 gives 3.
    const int few = level / 30 + 1;
    switch (kind) {
    case REWARD_COINS:
        // The product is cut to whole coins at the end: at level 20 a unit of 0.5 gives 20 * 55 =
        // 1100, which takes the big picture.
        return coinPrize(static_cast<int>(static_cast<float>(level) * (50 * rng().unit() + 30)));
    case REWARD_CASH: return cashPrize(few);
    case REWARD_POWER: return powerPrize(static_cast<int>(4 * rng().unit() + 3));
    case REWARD_POWER_MAX: return fixedPrize(PRIZE_POWER_MAX);
    case REWARD_INFINITE_POWER: return fixedPrize(PRIZE_INFINITE_POWER);
    case REWARD_PACK_SMALL: return fixedPrize(PRIZE_PACK_SMALL);
    case REWARD_PACK_BIG: return fixedPrize(PRIZE_PACK_BIG);
    default: break;
    }
    switch (rng().pick(randomRewards)) {
    case REWARD_COINS: return coinPrize(level * 100);
    case REWARD_CASH: return cashPrize(few);
    default: return powerPrize(few);
    }
}

bool RewardLabel::init()
{
    initSkin();
    return true;
}

void RewardLabel::initSkin()
{
    if (const auto due = std::ranges::find_if(milestoneRewardArr, isDue); due != milestoneRewardArr.end()) {
        milestone = *due;
        // Relies on the enum's order: kinds up to REWARD_PACK_BIG are prizes, those after it
        // features.
        if (milestone.kind <= REWARD_PACK_BIG) {
            offer(drawMilestonePrize(milestone.kind, milestone.level));
        } else {
            // No amounts are set yet, so this only marks the feature as taken, before its picture
            // starts to fly.
            handOut();
            if (milestone.kind == FEATURE_HUB_MENU) {
                prizeIndex = featureFlying;
                if (LevelScene* map = LevelScene::running())
                    map->openHubMenu();
                announce("level_scsj.png", {61, 305});
            } else if (milestone.kind == FEATURE_ROULETTE) {
                prizeIndex = featureFlying;
                announce("level_mf.png", {50, 1020});
            }
        }
    }
    // With nothing to show the label ends at once, hidden meanwhile so that it covers nothing, not even a
    // press in progress; a flying feature ends it when it lands.
    if (prizeIndex == nothingToShow) {
        setVisible(false);
        // Put off by an action, since this still runs inside init, before create has handed the
        // label to its caller.
        run(call([this] { bqCallback(); }));
    }
}

void RewardLabel::offer(const MilestonePrize& prize)
{
    prizeIndex = prize.picture;
    showPrize(prizeIndex);
    if (isPack(prize.picture)) {
        addPack(prize.goods);
    } else if (prize.picture == PRIZE_POWER_MAX) {
        picture("xyzp_indx_0.png", lineCentre, 1, 0.5f);
    } else {
        const Amount amount = addAmount(prize.goods);
        Utils::twoCenter(amount.icon, amount.label, at(lineCentre).x, 5);
    }

    rewardCoins = prize.goods.coins;
    rewardCash = prize.goods.cash;
    rewardPower = prize.goods.power;
    rewardPowerMax = prize.goods.powerMax;
    // The hour runs from now, not from the claim.
    if (prize.goods.unlimitedHour)
        handOut(true);
}

void RewardLabel::announce(const char* frame, Vec2 target)
{
    LevelScene* map = LevelScene::running();
    if (!map)
        return;
    Sprite* flier = Utils::addSpriteFrame(frame, visibleSize().centre(), map, flierZ);
    Utils::addFlightTrail(flier);
    flier->run(sequence(moveTo(0.5f, Utils::setAbsoluteLeftPos(target.x, target.y)), removeSelf(),
                        call([this] { bqCallback(); })));
}

void RewardLabel::handOut(bool unlimitedHour)
{
    const SaveBatch batch;
    // Each amount is emptied as it is read, so a second call pays nothing more. A prize with the
    // hour needs that: offer already pays all of it, and the claim comes here again.
    pay({.coins = std::exchange(rewardCoins, 0),
         .cash = std::exchange(rewardCash, 0),
         .power = std::exchange(rewardPower, 0),
         .powerMax = std::exchange(rewardPowerMax, 0),
         .unlimitedHour = unlimitedHour});
    store(StoreKey::milestoneTaken(milestone.kind, milestone.level), 1);
}

void RewardLabel::willSlide()
{
    TopInformation::topInfoAct();
}

void RewardLabel::menuCallback(MenuItem* sender)
{
    handOut();
    PrizeDialog::menuCallback(sender);
}

void RewardLabel::outCallback()
{
    if (LevelScene* map = LevelScene::running())
        map->tipBlocked = false;
    PrizeDialog::outCallback();
}

void RewardLabel::bqCallback()
{
    if (LevelScene::running())
        outCallback();
}

} // namespace zelvit
