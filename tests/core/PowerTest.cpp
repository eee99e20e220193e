// Power over time: while playing, in the background and between runs.
#include "support/GameTest.h"

namespace zelvit::test {
namespace {

using PowerTest = GameTest;

TEST_F(PowerTest, APointComesEveryFiveMinutesAndIsSaved)
{
    // Two seconds short of the 300 that make a point. The wait of 1.1 s allows one tick, and the
    // next wait brings the second.
    start({.saved = {{StoreKey::power, 10}, {StoreKey::powerSeconds, 298}}});
    game->wait(1.1);
    EXPECT_EQ(gameData().power, 10);
    EXPECT_EQ(gameData().powerCountdownMin, -1);
    game->wait(1);
    EXPECT_EQ(game->saved(StoreKey::power), 11);
    EXPECT_EQ(gameData().powerCountdownMin, 4);
    EXPECT_EQ(gameData().powerCountdownSec, 59);
}

TEST_F(PowerTest, TimeAwayIsCreditedUpToTheCapacity)
{
    struct Case {
        int power;
        double away;
        int expected;
    };
    // 950 s hold three whole intervals of 300, so 3 becomes 6. A day fills 14 up to the capacity
    // of 15, 20 is above it and stays, and a clock set back takes nothing away.
    for (const auto [power, away, expected] :
         {Case{3, 950, 6}, {14, 90000, 15}, {20, 950, 20}, {3, -950, 3}}) {
        SCOPED_TRACE(formatText("power %d, away %.0f", power, away));
        start({.saved = {{StoreKey::power, power}}});
        game->quit();
        game->skip(away);
        game->restart();
        EXPECT_EQ(gameData().power, expected);

        // The same absence once more, this time with the game kept in the background instead of
        // ended.
        start({.saved = {{StoreKey::power, power}}});
        game->background();
        game->skip(away);
        game->foreground();
        game->wait(1.1);
        EXPECT_EQ(game->saved(StoreKey::power), expected);
    }
}

TEST_F(PowerTest, QuittingFromTheBackgroundKeepsTheTimeSpentThere)
{
    start({.saved = {{StoreKey::power, 3}}});
    game->background();
    game->skip(600);
    // The game ends without returning to the foreground. The 600 s are worth two points and must
    // still count.
    game->restart();
    EXPECT_EQ(gameData().power, 5);
}

TEST_F(PowerTest, TheUnlimitedHourRunsOnBetweenRuns)
{
    start();
    gameData().grantInfinitePower();
    game->kill();
    game->skip(3500);
    game->restart();
    EXPECT_TRUE(gameData().infinitePowerOn);
    // Of 3600 s, 100 are left, which is 1:40, and one second has already been counted down.
    EXPECT_EQ(gameData().infinitePowerMin, 1);
    EXPECT_EQ(gameData().infinitePowerSec, 39);

    // Uses up the remaining time, so the hour must be found expired at the next start, and the
    // save must say so.
    game->skip(100);
    game->restart();
    EXPECT_FALSE(gameData().infinitePowerOn);
    EXPECT_EQ(game->saved(StoreKey::infinitePowerOn), 0);
}

} // namespace
} // namespace zelvit::test
