// Commands to and from the host.
#include "core/bridge/PlatfromBridge.h"
#include "support/GameTest.h"

namespace zelvit::test {
namespace {

// Plays the part of the host, which sends its commands as JSON text.
class BridgeTest : public GameTest {
protected:
    // Reports a paid purchase. The command "pay", which the game itself sends, merely asks for
    // one.
    void deliver(int product)
    {
        game->host(formatText(R"({"cmd":"pay_b","sku":"org_tavrelix_zelvit_%d"})", product));
    }
};

TEST_F(BridgeTest, EachProductIsCreditedInOneWriteAndOnlyTheFirstCashPackDoubles)
{
    struct Case {
        int product, firstCash, cash, coins, capacity, price, adsRemoved;
    };
    // Cash for the first delivery, then for the second. Product 101 gives 30 and then 15, in total
    // 45. 201 gives 10 both times because it is not a cash pack, and 999 is unknown and credits
    // nothing.
    for (const Case c : {Case{101, 30, 15, 1000, 0, 6, 0},
                         {102, 120, 60, 0, 0, 18, 0},
                         {103, 660, 330, 0, 0, 98, 1},
                         {104, 1430, 715, 0, 0, 198, 1},
                         {105, 2480, 1240, 0, 0, 328, 1},
                         {106, 5260, 2630, 0, 0, 648, 1},
                         {201, 10, 10, 1500, 0, 6, 0},
                         {301, 0, 0, 0, 3, 6, 0},
                         {999, 0, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.product);
        start();
        const int writes = ConfigXml::writeCount;
        deliver(c.product);
        // A single write means that an interruption cannot leave half a purchase in the save.
        EXPECT_EQ(ConfigXml::writeCount, writes + 1);
        // The second delivery follows a restart, so both the first credit and the used bonus must
        // come from the save.
        game->kill();
        game->restart();
        deliver(c.product);

        EXPECT_EQ(game->saved(StoreKey::cash), c.firstCash + c.cash);
        EXPECT_EQ(game->saved(StoreKey::coins), 2 * c.coins);
        EXPECT_EQ(game->saved(StoreKey::powerMax), 15 + 2 * c.capacity);
        EXPECT_EQ(game->saved(StoreKey::paidTotal), 2 * c.price);
        EXPECT_EQ(game->saved(StoreKey::adsRemoved), c.adsRemoved);
        // Equal amounts mark the products without doubling, and those must leave the bonus
        // available.
        EXPECT_EQ(gameData().firstPurchaseBonus, c.firstCash == c.cash);
    }
}

TEST_F(BridgeTest, MalformedCommandsChangeNothing)
{
    start();
    const int writes = ConfigXml::writeCount;
    // Among these are a number in place of a text, a missing brace and a valid name followed by an
    // escaped null character, which must not be cut down to the valid name.
    for (const char* json :
         {"", "null", "[]", "{}", R"({"cmd":7})", R"({"cmd":"noVideo"})", R"({"cmd":"pay_b"})",
          R"({"cmd":"pay_b","sku":101})", R"({"cmd":"videoCallback")", R"({"cmd":"videoCallback\u0000"})"})
        game->host(json);
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    game->host(std::string(1'000'000, '['));
    EXPECT_EQ(ConfigXml::writeCount, writes);
    EXPECT_FALSE(gameData().videoRewardPending);

    // The well-formed command works, so the silence above was not due to a deaf bridge.
    game->host(R"({"cmd":"videoCallback"})");
    EXPECT_TRUE(gameData().videoRewardPending);
}

TEST_F(BridgeTest, RemovingAdvertisementsStopsOnlyBannersAndInterstitials)
{
    start();
    const auto askForEverything = [this] {
        bridge().pay(201);
        bridge().showVideoAd();
        bridge().showInsetAd();
        bridge().showBanner(true);
        bridge().showBanner(false);
        return game->takeEvents().host;
    };
    const char* pay = R"({"cmd":"pay","sku":"org_tavrelix_zelvit_201"})";
    const char* video = R"({"cmd":"showVideo"})";
    const char* hide = R"({"cmd":"hideBanner"})";
    EXPECT_THAT(askForEverything(),
                ElementsAre(pay, video, R"({"cmd":"showChaping"})", R"({"cmd":"showBanner"})", hide));
    // Asking for a purchase credits nothing; that waits for the host's answer.
    EXPECT_EQ(gameData().cash, 0u);
    deliver(103);
    // Product 103 removes the advertisements. Hiding a banner still goes through, as one may be
    // showing from before.
    EXPECT_THAT(askForEverything(), ElementsAre(pay, video, hide));
}

TEST_F(BridgeTest, HalfOfTheAdClicksOfferAPrizeButNeverASecondDialog)
{
    start();
    int offers = 0;
    // Replaces the dialog by a counter, so no dialog opens that could block the following offers.
    bridge().openPrizeDialog = [&] { ++offers; };
    const auto clickOften = [&] {
        for (int i = 0; i < 200; ++i)
            game->host(R"({"cmd":"clickedChaping"})");
        // Returns the count and resets it for the next series.
        return std::exchange(offers, 0);
    };
    // The standard deviation of 200 even chances is about 7, so 25 is over three and a half of
    // them and chance seldom fails this.
    EXPECT_NEAR(clickOften(), 100, 25);
    // An empty layer is enough, since an open dialog is recognised by its tag.
    runningScene()->addChild(Layer::create(), 0, TAG_ROULETTE_WIN);
    EXPECT_EQ(clickOften(), 0);
}

} // namespace
} // namespace zelvit::test
