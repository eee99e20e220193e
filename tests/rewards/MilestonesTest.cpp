/*
 * Checks the prizes and unlocks that wait on the map after certain levels. The fixture loads a
 * save just past a milestone with its mark still 0, and the tests then follow the mark, the goods
 * and the RewardLabel through claims and restarts. Prizes that need a claim must survive an
 * interruption and pay once, while the other kinds are marked on arrival. The last test draws
 * prizes directly, without a game, to check their ranges.
 */
#include "rewards/RewardsTest.h"

#include "hub/CheckedLayer.h"
#include "hub/LevelAddButton.h"
#include "hub/LevelScene.h"
#include "rewards/RewardLabel.h"

#include <set>

namespace zelvit::test {
namespace {

class Milestones : public RewardsTest {
protected:
    void reach(const Milestone& milestone)
    {
        // The key is kept so that a test can read back whether this milestone has been marked.
        mark = StoreKey::milestoneTaken(milestone.kind, milestone.level);
        // The player stands one level past the milestone, and the 0 says that it has not been
        // taken yet.
        arrive(savedAt(milestone.level + 1, 1, {{mark, 0}}));
    }

    std::string mark;
};

TEST_F(Milestones, APrizeWaitsForItsClaimAndIsPaidOnce)
{
    const struct {
        Milestone milestone;
        /// Nothing where the amount is drawn.
        std::optional<Goods> goods;
    } cases[] = {
        {{REWARD_COINS, 32}, {}},
        {{REWARD_POWER, 2}, {}},
        {{REWARD_RANDOM, 4}, {}},
        {{REWARD_CASH, 99}, Goods{.cash = 4}},
        {{REWARD_POWER_MAX, 6}, Goods{.powerMax = 1}},
        {{REWARD_PACK_SMALL, 120}, Goods{1000, 2, 2}},
        {{REWARD_PACK_BIG, 30}, Goods{2500, 10, 5}},
    };
    for (const auto& [milestone, goods] : cases) {
        SCOPED_TRACE(milestone.kind);
        reach(milestone);
        // Interrupts the game before the claim: the prize must be offered again, with nothing paid
        // so far.
        powerCut();
        const auto shown = game->texts(game->waitFor<RewardLabel>());
        EXPECT_EQ(takeGain(), Goods{});

        EXPECT_EQ(writesOfTap(claimButton), 1);
        // A second tap on the same button must not pay again, which the gain read below would
        // reveal.
        game->tapPicture(claimButton);
        const Goods gain = takeGain();
        if (goods) {
            EXPECT_EQ(gain, *goods);
        } else {
            // A drawn prize holds a single kind of goods, so the sum is just its amount and has to
            // equal the number shown before the claim.
            EXPECT_THAT(shown, ElementsAre(std::to_string(gain.coins + gain.cash + gain.power)));
        }

        powerCut();
        EXPECT_FALSE(game->find<RewardLabel>());
    }
}

TEST_F(Milestones, WhatNeedsNoClaimIsMarkedAtOnce)
{
    for (const Milestone milestone : {Milestone{REWARD_INFINITE_POWER, 20},
                                      {FEATURE_HUB_MENU, 8},
                                      {FEATURE_ROULETTE, 3},
                                      {LANDMARK_KITCHEN, 9},
                                      {LANDMARK_RECIPES, 15},
                                      {LANDMARK_TROPHY, 35}}) {
        SCOPED_TRACE(milestone.kind);
        // Of these kinds only the hour of unlimited power gives goods and shows a label to tap
        // away. It is granted on arrival all the same.
        const bool isHour = milestone.kind == REWARD_INFINITE_POWER;
        reach(milestone);
        EXPECT_EQ(game->saved(mark), 1);
        EXPECT_EQ(takeGain(), Goods{.unlimitedHour = isHour});
        game->wait(5);
        if (isHour) {
            game->tapPicture(claimButton);
            game->wait(0.3);
            // More than three seconds are gone although the label was closed only just now, so the
            // hour runs from arrival and not from the tap.
            EXPECT_LT(gameData().infinitePowerLeft, infinitePowerSeconds - 3);
        }
        EXPECT_FALSE(game->find<RewardLabel>());
        EXPECT_FALSE(LevelScene::running()->tipBlocked);
        EXPECT_EQ(game->find<LevelAddButton>() != nullptr, milestone.kind == FEATURE_HUB_MENU);
    }
}

TEST_F(Milestones, TheLevelDialogWaitsForTheClaim)
{
    reach({REWARD_POWER, 2});
    gameData().mapEntryRequest = MAP_ENTRY_LEVEL_DIALOG;
    game->wait(2);
    // The requested dialog must still be held back after two seconds, because the prize has not
    // been claimed.
    EXPECT_FALSE(game->find<CheckedLayer>());
    game->tapPicture(claimButton);
    game->wait(0.5);
    EXPECT_TRUE(game->find<CheckedLayer>());
}

TEST(MilestonePrizes, DrawnAmountsKeepToTheirRanges)
{
    // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance from
    // run to run.
    rng().seed(1);
    std::set<int> coins, power;
    std::map<Prize, int> picks;
    for (int draw = 0; draw < 2000; ++draw) {
        const MilestonePrize purse = drawMilestonePrize(REWARD_COINS, 32);
        // The picture depends on the amount: 999 coins would still show PRIZE_COINS, while 1000
        // would show another one.
        EXPECT_EQ(purse.picture == PRIZE_COINS, purse.goods.coins < 1000);
        coins.insert(purse.goods.coins);
        power.insert(drawMilestonePrize(REWARD_POWER, 2).goods.power);
        const MilestonePrize pick = drawMilestonePrize(REWARD_RANDOM, 4);
        EXPECT_THAT(pick.goods, testing::AnyOf(Goods{.coins = 400}, Goods{.cash = 1}, Goods{.power = 1}));
        ++picks[pick.picture];
    }
    // With 2000 draws the smallest and largest purse should come close to the ends of the range,
    // about 965 and 2555.
    EXPECT_NEAR(*coins.begin(), 965, 5);
    EXPECT_NEAR(*coins.rbegin(), 2555, 5);
    EXPECT_THAT(power, ElementsAre(3, 4, 5, 6));
    // Half of the picks are coins and a fifth are cash, which leaves about 600 of the 2000 for
    // power.
    EXPECT_NEAR(picks[PRIZE_COINS], 1000, 70);
    EXPECT_NEAR(picks[PRIZE_CASH], 400, 70);
}

} // namespace
} // namespace zelvit::test
