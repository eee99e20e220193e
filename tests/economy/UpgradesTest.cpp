/*
 * Plays the ingredient and kitchen upgrade lists in a running game and checks prices, limits,
 * scrolling and the effect on cooking. The fixture opens either list from the hub menu with chosen
 * balances, and rows are found by the tag of their button. Ingredients are paid with stars,
 * kitchen machines with cash and coins together, and a machine bought goes into use if there is
 * room for it. To measure an upgrade, a test leaves the list, fries an egg in a level and compares
 * price and time.
 */
#include "EconomyTest.h"
#include "economy/UpgradeFoodLayer.h"
#include "economy/UpgradeKitchenLayer.h"
#include "level/dialogs/HintLayer.h"
#include "level/kitchen/FinishFood.h"
#include "support/LevelPlayer.h"

#include <glm/geometric.hpp>

namespace zelvit::test {
namespace {

using StoreKey::ingredientLevel;
using StoreKey::upgradeActive;
using StoreKey::upgradeState;

constexpr const char* ingredientsButton = "level_scsj.png";
constexpr const char* kitchenButton = "level_cfsj.png";
/// Where the rows of both lists have their buy buttons.
constexpr float buyColumn = 523;
/// With three stars for each stage before level 10.
constexpr int starsAtLevel10 = 81;

class Upgrades : public EconomyTest {
protected:
    void open(const char* button, int level, const Saved& changes = {})
    {
        // The changes are laid over a save for that level, and each call starts the game anew, so
        // nothing bought earlier in a test carries over.
        startOnMap(level, changes);
        openFromHubMenu(*game, button);
    }

    // Looks inside the list only and finds nothing when the row is scrolled out of reach, locked
    // or without a button, which the tests use as a sign.
    MenuItem* rowButton(int id) { return game->button(id, game->find<TableView>()); }

    /// A buy button, on the right of its row, that lies wholly inside the open list.
    MenuItem* buyButtonInView()
    {
        const TableView* list = game->find<TableView>();
        for (MenuItem* button : game->all<MenuItem>(game->find<TableView>())) {
            const Rect box = button->worldBox();
            // The box has to span the buy column, and two opposite corners have to lie inside the
            // list, since a button that is partly clipped could miss the tap.
            if (isButton(button) && box.minX() < buyColumn && box.maxX() > buyColumn &&
                list->containsWorldPoint(box.origin) &&
                list->containsWorldPoint(box.origin + Vec2{box.size.width, box.size.height}))
                return button;
        }
        return nullptr;
    }

    /// Runs frames until the open list moves on by less in one than the eye sees. False when it comes to rest
    /// first.
    bool waitUntilTheListCreeps()
    {
        const TableView* list = game->find<TableView>();
        // The step starts at the limit so that at least one frame runs. Each round measures how
        // far one frame moved the list: a small step above zero ends the loop with true, and a
        // step of exactly zero means that the slow phase is over or never came.
        for (float step = ScrollView::visibleStep; step >= ScrollView::visibleStep;) {
            const Vec2 before = list->contentOffset();
            game->frame();
            step = glm::length(list->contentOffset() - before);
            if (step == 0)
                return false;
        }
        return true;
    }

    // What a fried egg sells for and how long it took.
    struct Cooked {
        float price;
        double seconds;
    };

    /// Closes the dialog and fries an egg in a stage that has no other dish.
    Cooked fryAnEgg()
    {
        tap("public_ui_close.png");
        tap("open_image.png");
        enterStage(*game, 1, 2);
        const auto dish = [this] { return game->find<FinishFood>(); };
        // Plays until the dish node exists. It is still invisible then, and the time until its
        // opacity rises above zero is taken as the frying time.
        EXPECT_TRUE(LevelPlayer(*game, {.pace = {.tapsPerSecond = 20}}).playUntil(dish));
        const double begun = game->secondsPlayed();
        EXPECT_TRUE(game->waitUntil([&] { return dish()->opacity() > 0; }));
        return {dish()->price, game->secondsPlayed() - begun};
    }
};

TEST_F(Upgrades, ATapOnAListThatVisiblyGlidesOnlyStopsItAndOneOnAListThatCreepsBuys)
{
    const struct {
        const char* drag;
        float reach;
        double seconds;
        /// Tapped once the list moves less than half a point a frame, which the eye does not see; else soon
        /// after the drag, while it visibly glides.
        bool creeping;
    } cases[] = {{"a fling", 100, 0.1, false},
                 {"a slow drag", 60, 1, false},
                 {"a fling", 100, 0.1, true},
                 {"a slow drag", 60, 1, true}};
    // Both lists go through the same four cases, each in a new game with plenty of money.
    for (const char* screen : {kitchenButton, ingredientsButton}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << screen << ", " << c.drag << (c.creeping ? ", creeping" : ""));
            open(screen, 12, {{StoreKey::cash, 100'000}, {StoreKey::coins, 1'000'000}});
            const auto purse = [] {
                // The three amounts together cover both lists: stars for ingredients, cash and
                // coins for machines.
                return std::tuple(gameData().cash, gameData().coins, gameData().starsSpent);
            };
            const auto before = purse();
            game->drag({200, 300}, {200, 300 + c.reach}, c.seconds);
            if (c.creeping)
                ASSERT_TRUE(waitUntilTheListCreeps());
            else
                game->wait(0.1);
            // The button is chosen after the drag because the list has moved by then. Its tag is
            // kept so that the row can be found again once the list is at rest.
            const MenuItem* button = buyButtonInView();
            ASSERT_TRUE(button);
            const int id = button->tag();

            const int writes = ConfigXml::writeCount;
            game->takeEvents();
            game->tap(button);
            // Read straight after the tap: the list must stop there at once and stay, whether or
            // not the tap also buys.
            const Vec2 stoppedAt = game->find<TableView>()->contentOffset();
            game->wait(0.5);
            EXPECT_EQ(game->find<TableView>()->contentOffset(), stoppedAt);
            if (c.creeping) {
                EXPECT_THAT(game->takeEvents().sounds, ElementsAre(Sfx::bought));
                EXPECT_GT(ConfigXml::writeCount, writes);
            } else {
                EXPECT_THAT(game->takeEvents().sounds, IsEmpty());
                EXPECT_EQ(ConfigXml::writeCount, writes);
                EXPECT_EQ(purse(), before);
                // The same row sells once the list is still, so the first tap was swallowed by the
                // glide and not refused for lack of money.
                EXPECT_THAT(tap(rowButton(id)), ElementsAre(Sfx::bought));
            }
            EXPECT_NE(purse(), before);
        }
    }
}

TEST_F(Upgrades, AnIngredientCostsStarsUpToItsFifthLevel)
{
    // Of the 81 stars 66 are spent, which leaves exactly the 15 that the fifth level costs.
    open(ingredientsButton, 10, {{ingredientLevel(101), 4}, {StoreKey::starsSpent, starsAtLevel10 - 15}});
    EXPECT_EQ(writesOfTap(101), 1);
    EXPECT_EQ(game->saved(ingredientLevel(101)), 5);
    EXPECT_EQ(game->saved(StoreKey::starsSpent), starsAtLevel10);

    game->wait(1);
    EXPECT_TRUE(game->picture("perfect_"));
    // At the top level the row shows this picture in place of its button. No stars are left, so
    // the next ingredient is refused.
    EXPECT_FALSE(rowButton(101));
    EXPECT_THAT(game->texts(game->find<UpgradeFoodLayer>()), testing::IsSupersetOf({"0", "Price +25%"}));
    EXPECT_THAT(tap(102), ElementsAre(Sfx::refused));
}

TEST_F(Upgrades, TheNextUpgradeWaitsForTheLastEvenWhenItsRowIsScrolledAway)
{
    open(ingredientsButton, 10);
    tap(101, 0);
    // The first upgrade has only just begun, so the second is refused although there are stars for
    // it.
    EXPECT_THAT(tap(102, 0), ElementsAre(Sfx::refused));
    // A short, fast drag carries row 101 out of the list while its upgrade is still running. The
    // upgrade has to finish without its row, or the purchase below would be refused.
    game->drag({200, 200}, {200, 800}, 0.05);
    game->wait(2);
    ASSERT_FALSE(rowButton(101));

    const Vec2 offset = game->find<TableView>()->contentOffset();
    EXPECT_THAT(tap(109, 1), ElementsAre(Sfx::bought));
    // Buying must not make the list jump back to another place.
    EXPECT_NEAR(game->find<TableView>()->contentOffset().y, offset.y, 0.5);
    EXPECT_FALSE(rowButton(110)) << "arrives at level 12";
}

TEST_F(Upgrades, AButtonThatIsClippedAwayTakesNoTap)
{
    open(ingredientsButton, 10);
    const MenuItem* button = rowButton(105);
    // The button has to exist, or the silence below would prove nothing about clipping.
    ASSERT_TRUE(button);
    EXPECT_THAT(tap(button), IsEmpty());
    EXPECT_EQ(game->saved(ingredientLevel(105)), 0);
}

TEST_F(Upgrades, AResetNeedsTheCashAndSomethingToGiveBack)
{
    const auto resetButton = [this] { return game->picture("scsj_reset.png"); };
    // One case is a single cash short of the price of 200, the other has the cash but no stars
    // spent.
    for (const auto& [cash, spent] : {std::pair{199, 6}, {200, 0}}) {
        open(ingredientsButton, 10, {{StoreKey::cash, cash}, {StoreKey::starsSpent, spent}});
        EXPECT_THAT(tap(resetButton()), ElementsAre(Sfx::refused));
        EXPECT_EQ(game->saved(StoreKey::cash), cash);
    }

    // The upgrades lie far apart in the list, so a reset that stopped at the rows in view would
    // leave ingredient 140 behind.
    open(ingredientsButton, 10,
         {{StoreKey::cash, 200},
          {StoreKey::starsSpent, 6},
          {ingredientLevel(101), 1},
          {ingredientLevel(140), 1}});
    const int writes = ConfigXml::writeCount;
    game->takeEvents();
    game->tap(resetButton());
    game->wait(0.2);
    game->tap(resetButton());
    game->wait(0.6);
    EXPECT_THAT(game->takeEvents().sounds, ElementsAre(Sfx::click))
        << "the second tap of a double tap is not refused aloud: it does nothing at all";
    EXPECT_EQ(ConfigXml::writeCount, writes + 1);
    for (const std::string& key : {ingredientLevel(101), ingredientLevel(140), std::string(StoreKey::cash),
                                   std::string(StoreKey::starsSpent)})
        EXPECT_EQ(game->saved(key), 0) << key;
    EXPECT_THAT(game->pictures("scsj_star_t.png"), IsEmpty());
}

TEST_F(Upgrades, ABetterEggSellsForMoreAndABetterGrillFriesItSooner)
{
    open(ingredientsButton, 10);
    tap(101, 1);
    const Cooked betterEgg = fryAnEgg();

    // Each run is the yardstick for the other: the first has the better egg on the old grill, the
    // second the plain egg on the better grill. The first egg should sell for 0.4 more and the
    // second be done a second sooner.
    open(kitchenButton, 10, {{StoreKey::cash, 30}, {StoreKey::coins, 50'000}});
    tap(1102);
    const Cooked betterGrill = fryAnEgg();

    EXPECT_NEAR(betterEgg.price - betterGrill.price, 0.4, 0.01);
    EXPECT_NEAR(betterEgg.seconds - betterGrill.seconds, 1, 0.1);
}

TEST_F(Upgrades, AMachineNeedsBothCurrenciesAndGoesIntoUse)
{
    // Each case is one short in one currency and exact in the other. Their sum must stay the same,
    // so neither may be taken before both are checked.
    for (const auto& [cash, coins] : {std::pair{29, 50'000}, {30, 49'999}}) {
        open(kitchenButton, 10, {{StoreKey::cash, cash}, {StoreKey::coins, coins}});
        tap(1102);
        EXPECT_TRUE(game->find<HintLayer>());
        EXPECT_EQ(gameData().cash + gameData().coins, static_cast<unsigned>(cash + coins));
        EXPECT_EQ(game->saved(upgradeState(1102)), 0);
    }

    open(kitchenButton, 10, {{StoreKey::cash, 30}, {StoreKey::coins, 50'000}});
    EXPECT_FALSE(rowButton(1103)) << "still locked";
    EXPECT_THAT(tap(1102), ElementsAre(Sfx::bought));
    EXPECT_EQ(gameData().cash + gameData().coins, 0u);
    EXPECT_EQ(game->saved(upgradeState(1102)), UPGRADE_OWNED);

    // Reads which of the two grills is in use from the save file, so a switch that changed only
    // memory would not pass.
    const auto inUse = [this] {
        return std::pair{game->saved(upgradeActive(1101)), game->saved(upgradeActive(1102))};
    };
    EXPECT_EQ(inUse(), std::pair(0, 1));
    // Tapping the grill in use must not switch it off and leave the kitchen without one.
    tap(1102);
    EXPECT_EQ(inUse(), std::pair(0, 1));
    // Both flags change with this tap, and they must reach the file together in one write.
    EXPECT_EQ(writesOfTap(1101), 1);
    EXPECT_EQ(inUse(), std::pair(1, 0));
}

TEST_F(Upgrades, TheCounterHoldsThreeDrinksAndTwoSnacks)
{
    // The counter starts full, with three drinks and two snacks in use. Snack 2503 is owned but
    // idle, ready to be tried later.
    Saved changes{{StoreKey::cash, 30}, {StoreKey::coins, 15'000}, {upgradeState(2503), UPGRADE_OWNED}};
    for (const int id : {2001, 2002, 2003, 2501, 2502}) {
        changes[upgradeState(id)] = UPGRADE_OWNED;
        changes[upgradeActive(id)] = 1;
    }
    open(kitchenButton, 20, changes);
    EXPECT_THAT(tap("cfsj_bq_1_1.png"), IsEmpty());
    EXPECT_THAT(tap("cfsj_bq_2_0.png"), ElementsAre(Sfx::click));

    // Buying works with a full counter, but the drink stays idle. The next tap tries to put it to
    // use and brings up the notice instead.
    EXPECT_THAT(tap(2004), ElementsAre(Sfx::bought));
    tap(2004);
    EXPECT_TRUE(game->find<UpgradeKitchenDrinkHint>());
    EXPECT_EQ(game->saved(upgradeActive(2004)), 0);
    // The notice's buttons work while it slides out: the second starts the slide again from where it is.
    // The kitchen's switches below stay out of reach until it has gone.
    game->tapPicture("public_ui_close.png");
    const int writes = ConfigXml::writeCount;
    game->tap(rowButton(2001));
    EXPECT_EQ(ConfigXml::writeCount, writes);
    game->wait(0.05);
    // This second button restarts the slide 0.05 seconds in. The notice is therefore still there
    // 0.12 seconds later and gone after 0.2 more, and the kitchen list behind it must stay open.
    game->tapPicture("cfsj_ypts_an.png");
    game->wait(0.12);
    EXPECT_TRUE(game->find<UpgradeKitchenDrinkHint>());
    game->wait(0.2);
    EXPECT_FALSE(game->find<UpgradeKitchenDrinkHint>());
    EXPECT_TRUE(game->find<UpgradeKitchenLayer>());
    // Taking drink 2002 off makes the room that 2004 needs.
    tap(2002);
    tap(2004);
    EXPECT_EQ(game->saved(upgradeActive(2002)), 0);
    EXPECT_EQ(game->saved(upgradeActive(2004)), 1);

    // A full snack counter answers differently from the drinks: a click, then the refusal, and the
    // snack stays idle.
    EXPECT_THAT(tap(scrollTo(2503)), ElementsAre(Sfx::click, Sfx::refused));
    EXPECT_EQ(game->saved(upgradeActive(2503)), 0);
    // As with the drinks, one snack has to go before another fits.
    tap(2502);
    tap(2503);
    EXPECT_EQ(game->saved(upgradeActive(2503)), 1);
}

} // namespace
} // namespace zelvit::test
