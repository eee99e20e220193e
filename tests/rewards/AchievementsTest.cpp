/*
 * Drives the achievement list from the hub menu and checks that claims pay the right goods, are
 * saved, and leave the list in a usable state. A save with chosen levels and progress is loaded
 * first, then taps on the claim picture are compared with the goods gained, the number of writes
 * and what the rows show.
 */
#include "rewards/RewardsTest.h"

#include "core/state/AchievementData.h"
#include "rewards/AchievementLayer.h"

namespace zelvit::test {
namespace {

class Achievements : public RewardsTest {
protected:
    void open(ACH_TAG id, int level, int progress)
    {
        arrive(savedAt(
            2, 1, {{StoreKey::achievementLevel(id), level}, {StoreKey::achievementProgress(id), progress}}));
        openFromHubMenu(*game, "level_cj.png");
    }

    static constexpr const char* claim = "cj_klq_an.png";
};

TEST_F(Achievements, EachReachedLevelIsClaimedInOneWrite)
{
    // A progress of 34 passes the first two levels but not the third, which needs 50. Exactly two
    // claims are therefore possible, and afterwards the claim picture is gone.
    open(ACH_SIGN_IN, 0, 34);
    EXPECT_THAT(game->texts(), Contains("34/10"));
    EXPECT_TRUE(game->picture("cj_cjui_01_0"));

    // One write for both the goods and the new level means that an interruption cannot keep one
    // without the other.
    EXPECT_EQ(writesOfTap(claim), 1);
    EXPECT_EQ(takeGain(), (Goods{.coins = 500, .cash = 3}));
    EXPECT_TRUE(game->picture("cj_cjui_01_1"));
    // The next claim comes where the last one was: a double tap would take only one.
    game->wait(0.5);
    game->tapPicture(claim);
    game->wait(0.6);
    EXPECT_FALSE(game->picture(claim));
    EXPECT_THAT(game->texts(), Contains("34/50"));
    EXPECT_EQ(game->texts(game->find<AchievementLayer>()).back(), "2");

    powerCut();
    EXPECT_EQ(takeGain(), (Goods{.coins = 1000, .cash = 5}));
    EXPECT_EQ(achievements().front().level, 2);
    EXPECT_FALSE(AchievementData::achievementRedPoint());
}

TEST_F(Achievements, ATapThatStopsAFlungListClaimsNothingAndTheNextTapClaims)
{
    Saved reached{{StoreKey::cash, 3000}, {StoreKey::coins, 5000}, {StoreKey::power, 20}};
    // A progress this high makes the rows claimable, so one is likely to glide under the finger
    // wherever the list is caught.
    for (int id = ACH_SIGN_IN; id <= ACH_DRINKS; ++id)
        reached[StoreKey::achievementProgress(id)] = 1'000'000;
    arrive(savedAt(12, 1, reached));
    openFromHubMenu(*game, "level_cj.png");
    const auto purse = [] {
        return std::tuple(gameData().cash, gameData().coins, gameData().achievementStars);
    };
    const auto before = purse();
    const Vec2 finger{523, 420};
    game->drag({200, 300}, {200, 500}, 0.1);
    game->wait(0.1);
    // Without a button at this spot the tap below would claim nothing for the wrong reason.
    ASSERT_TRUE(game->buttonAt(finger)) << "a claim glides under the finger";

    const int writes = ConfigXml::writeCount;
    game->tap(finger);
    // Taken right after the tap: an equal offset half a second later proves that the list was
    // stopped, not just slowed.
    const Vec2 stoppedAt = game->find<TableView>()->contentOffset();
    game->wait(0.5);
    EXPECT_EQ(game->find<TableView>()->contentOffset(), stoppedAt);
    EXPECT_EQ(ConfigXml::writeCount, writes);
    EXPECT_EQ(purse(), before);

    game->tap(game->buttonAt(finger));
    // Element 2 of the purse is the star count. The finger has not moved, so only the halted list
    // makes this tap a claim.
    EXPECT_EQ(gameData().achievementStars, std::get<2>(before) + 1);
}

TEST_F(Achievements, TheLastClaimCompletesTheRowAndKeepsTheListWhereItIs)
{
    open(ACH_DRINKS, 5, 20000);
    // Brings the last row into view. The offset is read after a pause, once the list has settled,
    // so that a change can only come from the claim.
    director().wheel(visibleSize().centre(), -30);
    game->wait(1);
    const Vec2 offset = game->find<TableView>()->contentOffset();
    game->tapPicture(claim);

    EXPECT_EQ(takeGain(), (Goods{.coins = 10000, .cash = 40}));
    EXPECT_EQ(game->saved(StoreKey::achievementState(ACH_DRINKS)), ACHIEVEMENT_COMPLETE);
    EXPECT_TRUE(game->picture("perfect_"));
    EXPECT_FALSE(game->picture(claim));
    EXPECT_EQ(game->find<TableView>()->contentOffset(), offset);

    game->tapPicture("public_ui_close.png");
    game->wait(0.3);
    EXPECT_FALSE(game->find<AchievementLayer>());
}

} // namespace
} // namespace zelvit::test
