/*
 * Plays the shop in a running game: prices, purchases, and how it takes the place of a dialog and
 * gives it back. The tests open it with one of the three buttons on the map, buy by the tag of a
 * pack and compare balances in memory and in the save file. Packs for real money send a request to
 * the host and wait for its answer, while coins and power are paid from cash at once. Several
 * tests tap again while the shop slides out, when neither a purchase nor a second dialog may
 * follow.
 */
#include "EconomyTest.h"
#include "economy/Packs.h"
#include "economy/StoreLayer.h"
#include "economy/UpgradeFoodLayer.h"
#include "hub/CheckedLayer.h"
#include "level/dialogs/HintLayer.h"

namespace zelvit::test {
namespace {

using testing::Each;
using testing::HasSubstr;

constexpr const char* cashButton = "btn_level_cash.png";
constexpr const char* coinButton = "btn_level_coin.png";
constexpr const char* powerButton = "btn_level_power.png";

class Shop : public EconomyTest {
protected:
    // The search is limited to the shop because the dialogs use the same close picture. The wait
    // of a second lets the slide finish.
    void close() { tap(game->picture("public_ui_close.png", game->find<StoreLayer>()), 1); }
};

TEST(PriceTags, FollowTheLanguageForRealMoneyOnly)
{
    const std::tuple<int, const char*, const char*> cases[]{{LANGUAGE_SPANISH, "unit_0.png", "0.99"},
                                                            {LANGUAGE_CHINESE, "unit_0.png", "0.99"},
                                                            {LANGUAGE_ENGLISH, "unit_1.png", "6"},
                                                            {LANGUAGE_JAPANESE, "unit_9.png", "120"}};
    for (const auto& [language, icon, number] : cases) {
        EXPECT_EQ(priceTagOf(cashPacks[0], language).icon, icon);
        EXPECT_EQ(priceTagOf(cashPacks[0], language).number, number);
        // This pack is paid in cash, so its number is 60 whatever the language.
        EXPECT_EQ(priceTagOf(coinPacks[1], language).number, "60");
    }
}

TEST_F(Shop, ARealMoneyPackIsCreditedOnlyOnTheHostsAnswer)
{
    startOnMap(5, {{StoreKey::cash, 7}, {StoreKey::firstPurchaseDone, 1}});
    tap(cashButton);
    EXPECT_EQ(game->pictures("remove_ad_").size(), 4u);

    game->takeEvents();
    // Tapped through the game itself, because the fixture's tap takes the events and hands on only
    // the sounds, which would lose the request to the host.
    game->tap(game->button(103));
    EXPECT_THAT(game->takeEvents().host, ElementsAre(R"({"cmd":"pay","sku":"org_tavrelix_zelvit_103"})"));
    EXPECT_EQ(gameData().cash, 7u);

    // The credit comes with this answer, which names the same pack: 7 and 330 make 337.
    game->host(R"({"cmd":"pay_b","sku":"org_tavrelix_zelvit_103"})");
    EXPECT_EQ(game->saved(StoreKey::cash), 337);
    close();
    tap(cashButton);
    EXPECT_THAT(game->pictures("remove_ad_"), IsEmpty());
}

TEST_F(Shop, CashBuysCoinsAndPowerExactlyAndInOneWrite)
{
    // Too large for a float to hold.
    constexpr int fortune = 100'000'001;
    startOnMap(5, {{StoreKey::cash, fortune}, {StoreKey::coins, 5}});
    tap(coinButton);
    EXPECT_EQ(writesOfTap(205), 1);
    // The 5 coins held before are kept: the pack adds 113'700.
    EXPECT_EQ(game->saved(StoreKey::coins), 113'705);

    tap("cz_bq_3_0.png");
    const int power = gameData().power;
    EXPECT_EQ(writesOfTap(304), 1);
    EXPECT_EQ(game->saved(StoreKey::power), power + 15);
    // A float near 100 million can hold only multiples of 8, so rounding anywhere would spoil this
    // difference. Both purchases together cost 1025, which the achievement counts as well.
    EXPECT_EQ(game->saved(StoreKey::cash), fortune - 1025);
    EXPECT_EQ(game->saved(StoreKey::achievementProgress(8)), 1025);
}

TEST_F(Shop, APageRestsForHalfASecondEvenWhileHidden)
{
    startOnMap(5, {{StoreKey::cash, 130}});
    tap(coinButton);
    tap(202, 0);
    // The page is still resting from the purchase just made, so this tap is not even answered with
    // a sound.
    EXPECT_THAT(tap(202, 0), IsEmpty());

    game->tapPicture("cz_bq_3_0.png");
    // The fixture's tap waits 0.6 seconds, longer than the rest of the coin page, which is hidden
    // meanwhile. Pack 202 must therefore sell again on return, and the 130 cash is used up by two
    // of it and one of 302.
    tap(302);
    game->tapPicture("cz_bq_2_0.png");
    tap(202);
    EXPECT_EQ(game->saved(StoreKey::cash), 0);
}

TEST_F(Shop, TooLittleCashLeadsToTheCashPageOfTheSameShop)
{
    startOnMap(5, {{StoreKey::cash, 9}});
    tap(powerButton);
    const StoreLayer* shop = game->find<StoreLayer>();
    tap(302);
    EXPECT_EQ(gameData().cash, 9u);

    tap(game->button(HINT_NO_CASH, game->waitFor<HintLayer>()));
    // Comparing the pointer shows that the open shop changed its page and that no second one was
    // put over it.
    EXPECT_THAT(game->all<StoreLayer>(), ElementsAre(shop));
    EXPECT_EQ(shop->currentPage(), STORE_PAGE_CASH);
    EXPECT_TRUE(game->picture("cz_bq_1_1.png") && game->button(106));
}

TEST_F(Shop, GivesBackTheDialogItReplaced)
{
    startOnMap(12);
    tap(cashButton);
    close();
    EXPECT_FALSE(game->find<Dialog>());

    // Expects a dialog to be open. The shop replaces it, closing the shop brings it back, and
    // closing the dialog must clear the popup tag. A failed ASSERT in here leaves the lambda, not
    // the whole test.
    const auto expectItBack = [this](const std::string& dialog) {
        tap(coinButton);
        EXPECT_FALSE(game->find<HubDialog>());
        close();
        ASSERT_EQ(game->all<Dialog>().size(), 1u);
        EXPECT_EQ(classNameOf(*game->find<Dialog>()), dialog);
        tap("public_ui_close.png");
        EXPECT_EQ(gameData().openPopupTag, TAG_POPUP_NONE);
    };
    for (const auto& [button, dialog] : {std::pair{"level_scsj.png", "UpgradeFoodLayer"},
                                         {"level_cfsj.png", "UpgradeKitchenLayer"},
                                         {"level_cp.png", "FoodMenuLayer"},
                                         {"level_cj.png", "AchievementLayer"}}) {
        openFromHubMenu(*game, button);
        expectItBack(dialog);
    }
    // This dialog is opened from a level on the map, not from the hub menu, and must come back the
    // same way.
    openLevel(*game, 12);
    expectItBack("CheckedLayer");
}

TEST_F(Shop, ASecondCloseWhileItSlidesOutGivesTheDialogBackOnce)
{
    startOnMap(12);
    openFromHubMenu(*game, "level_scsj.png");
    tap(coinButton);
    // The button is looked up once so that both taps go to the same node, the second while the
    // panel is already moving.
    const Node* closeButton = game->picture("public_ui_close.png", game->find<StoreLayer>());
    game->takeEvents();
    game->tap(closeButton);
    game->tap(closeButton);
    game->wait(1);
    EXPECT_THAT(game->takeEvents().sounds, Contains(Sfx::click).Times(2)) << "the second close is taken too";
    EXPECT_FALSE(game->find<StoreLayer>());
    EXPECT_EQ(game->all<UpgradeFoodLayer>().size(), 1u);
    EXPECT_EQ(gameData().openPopupTag, TAG_UPGRADE_FOOD);
    tap("public_ui_close.png");
    EXPECT_EQ(gameData().openPopupTag, TAG_POPUP_NONE);
}

TEST_F(Shop, ADoubleTapOnItsCloseBuysNothingOnAnyPage)
{
    // As the panel slides up, the packs of each page pass under the finger that tapped the close button.
    for (const char* page : {cashButton, coinButton, powerButton}) {
        for (const int milliseconds : {50, 80, 100, 120, 150}) {
            SCOPED_TRACE(testing::Message() << page << " after " << milliseconds << " ms");
            // Both balances are large enough to buy something, so a stray tap on a pack would show
            // in them. Each round starts a new game.
            startOnMap(12, {{StoreKey::cash, 3000}, {StoreKey::coins, 5000}});
            openFromHubMenu(*game, "level_scsj.png");
            tap(page);
            const int writes = ConfigXml::writeCount;
            game->tapAt(585, 1008);
            game->wait(milliseconds / 1000.0);
            game->tapAt(585, 1008);
            game->wait(1);

            EXPECT_EQ(ConfigXml::writeCount, writes);
            EXPECT_EQ(gameData().cash, 3000u);
            EXPECT_EQ(gameData().coins, 5000u);
            // The cash page leaves the balances alone until the host answers, so a stray tap there
            // would show up here, as a request to pay.
            EXPECT_THAT(game->takeEvents().host, Each(Not(HasSubstr("pay"))));
            EXPECT_FALSE(game->find<StoreLayer>());
            EXPECT_EQ(game->all<UpgradeFoodLayer>().size(), 1u) << "the shop goes once";
        }
    }
}

TEST_F(Shop, OverALevelItBringsNoMapDialogAlong)
{
    startOnMap(2);
    enterStage(*game, 2);
    StoreLayer::open(STORE_PAGE_COIN);
    // The shop is closed by a direct call. The level was entered from the map, but the dialog that
    // belongs there must not appear over the level.
    game->waitFor<StoreLayer>()->outAction();
    game->wait(1);
    EXPECT_FALSE(game->find<StoreLayer>());
    EXPECT_FALSE(game->find<CheckedLayer>());
}

} // namespace
} // namespace zelvit::test
