/*
 * Spins the prize wheel and checks that the save gains what the sector under the pointer promises.
 * The host's video message or a purchase brings the wheel; spin turns it and reads the sector from
 * its rotation, and claim takes the prize from the win dialog. Prizes for advertisements open that
 * dialog directly, without a spin, and the last test counts the tickets behind both kinds of draw.
 */
#include "rewards/RewardsTest.h"

#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "level/dialogs/HintLayer.h"
#include "rewards/RouletteLayer.h"
#include "rewards/RouletteWinLayer.h"

namespace zelvit::test {
namespace {

// Indexed by sector, as spin returns it.
constexpr Goods prizes[] = {{.powerMax = 1}, {.power = 1},    {.unlimitedHour = true},
                            {.coins = 200},  {.coins = 2500}, {.cash = 1},
                            {.cash = 4},     {.cash = 12},    {1000, 2, 2},
                            {2500, 10, 5}};

class Wheel : public RewardsTest {
protected:
    void watchVideo() { game->host(R"({"cmd":"videoCallback"})"); }

    void startSpin()
    {
        game->waitFor<RouletteLayer>();
        game->tapPicture("xyzp_an.png");
    }

    /// Answers the sector under the pointer.
    int spin()
    {
        startSpin();
        game->waitFor<RouletteWinLayer>();
        // The win dialog appears once the wheel has stopped. Whole turns remain in the rotation:
        // 756 degrees is two turns and 36, so sector 1.
        const int degrees = static_cast<int>(game->picture("xyzp_1.png")->rotation());
        EXPECT_EQ(degrees % 36, 0);
        return degrees % 360 / 36;
    }

    void claim()
    {
        EXPECT_EQ(writesOfTap(claimButton), 1);
        // A second tap follows at once. The callers' takeGain would show it if the prize were paid
        // twice.
        game->tapPicture(claimButton);
        game->settle();
        EXPECT_FALSE(game->find<Dialog>());
    }
};

TEST_F(Wheel, PaysTheSectorThatItStopsOn)
{
    arrive(savedAt(50));
    // Every sector by force, then some that are drawn.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The stored prize counts from 1, and 0 means none is drawn: round 0 stores 1 and must
        // stop on sector 0, while rounds 10 to 19 draw freely.
        store(StoreKey::wheelPrizeDrawn, round < PRIZE_COUNT ? round + 1 : 0);
        // takeGain reports an unlimited hour only when it goes from off to on, so an earlier one
        // has to end first. Full power keeps the refill over time out of the gain.
        gameData().endInfinitePower();
        gameData().power = gameData().powerMax;
        gameData().saveData(SAVE_POWER);
        takeGain();

        watchVideo();
        const int sector = spin();
        if (round < PRIZE_COUNT) {
            EXPECT_EQ(sector, round);
        }
        EXPECT_TRUE(game->picture(formatText("xyzp_indx_%d", sector)));
        EXPECT_TRUE(game->picture("xyzp_sjx_28"));
        EXPECT_EQ(sound().loopIds[LOOP_WHEEL], 0u);
        claim();
        EXPECT_EQ(takeGain(), prizes[sector]);
    }
    EXPECT_EQ(game->saved(StoreKey::achievementProgress(ACH_ROULETTE)), 20);
}

TEST_F(Wheel, ABoughtSpinOutlivesEveryInterruptionAndKeepsItsPrize)
{
    arrive(savedAt(5, 1, {{StoreKey::coins, 700}}));
    game->tapPicture("level_mf.png");
    game->waitFor<HintLayer>();
    game->tapPicture("hint_b_an.png");
    powerCut();
    // The price is on disk before the wheel has turned, so the spin is owed after the restart.
    EXPECT_EQ(takeGain(), Goods{.coins = -500});

    startSpin();
    EXPECT_FALSE(game->picture("xyzp_an.png"));
    game->back();
    game->wait(1);
    EXPECT_EQ(sound().loopIds[LOOP_WHEEL], 0u);
    game->goToMap();

    const int sector = spin();
    // Until it is claimed the prize stays drawn, and every restart spins to the same sector again.
    for (int again = 0; again < 3; ++again) {
        powerCut();
        EXPECT_EQ(spin(), sector);
    }
    claim();
    powerCut();
    EXPECT_FALSE(game->find<RouletteLayer>());
    EXPECT_EQ(takeGain(), prizes[sector]);
}

TEST_F(Wheel, APrizeForAnAdvertisementGrowsWithTheLevelAndIsNoSpin)
{
    // The coin sector of the wheel pays 200 even at level 50, where this prize has grown to 350.
    for (const auto& [level, coins] : {std::pair{9, 200}, {50, 350}}) {
        arrive(savedAt(level));
        RouletteWinLayer::open(PRIZE_COINS);
        game->waitFor<RouletteWinLayer>();
        claim();
        EXPECT_EQ(takeGain(), Goods{.coins = coins});
    }

    for (int click = 0; click < 20; ++click)
        game->host(R"({"cmd":"clickedChaping"})");
    game->settle();
    EXPECT_EQ(game->all<RouletteWinLayer>().size(), 1u);
    claim();
    EXPECT_NE(takeGain(), Goods{});
    EXPECT_EQ(game->saved(StoreKey::achievementProgress(ACH_ROULETTE)), 0);
}

TEST_F(Wheel, APrizeForAnAdvertisementCanBeClaimedOnTheTitle)
{
    start({.saved = savedAt(5)}).wait(1);
    // start sets no baseline, as arrive would. This call does.
    takeGain();
    for (int click = 0; click < 20; ++click)
        game->host(R"({"cmd":"clickedChaping"})");
    game->waitFor<RouletteWinLayer>();
    claim();
    EXPECT_NE(takeGain(), Goods{});
    game->goToMap();
}

TEST(PrizeBags, HoldTheirTickets)
{
    const auto counts = [](const TicketBag& bag) {
        std::array<int, PRIZE_COUNT> byPrize{};
        for (const int ticket : bag.tickets())
            ++byPrize.at(ticket);
        return byPrize;
    };
    // Each bag holds 400 tickets, so the last prize of the wheel has 1 chance in 400. The second
    // bag has no ticket for prizes 2, 7, 8 and 9.
    EXPECT_THAT(counts(TicketBag(wheelWeightArr)), ElementsAre(2, 135, 2, 143, 10, 90, 5, 2, 10, 1));
    EXPECT_THAT(counts(TicketBag(selfPrizeWeightArr)), ElementsAre(2, 145, 0, 150, 10, 88, 5, 0, 0, 0));
}

} // namespace
} // namespace zelvit::test
