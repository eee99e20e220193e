/*
 * Plays the bonus game through its real scenes and checks its rules, its payouts and the ways in
 * and out of it. Most tests open it with openAt on a prepared save, let a BonusPlayer or single
 * taps serve the guests, and then compare the labels on screen with gameData() and the saved
 * values. Money gathers in levelMoney during a round and reaches the saved coins only with the
 * result dialog, so the tests look at both sides of that step.
 */
#include "core/sound/Sounds.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelScene.h"
#include "level/dialogs/ClosingWinLayer.h"
#include "level/dialogs/PauseLayer.h"
#include "minigame/BonusMenu.h"
#include "minigame/LittleGameClosing.h"
#include "minigame/LittleGameFinish.h"
#include "minigame/LittleGameGuest.h"
#include "minigame/LittleGameScene.h"
#include "support/BonusPlayer.h"
#include "support/Driver.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

#include <set>

namespace zelvit::test {
namespace {

constexpr Pace brisk{10, 0.1};

class BonusGame : public GameTest {
protected:
    void openAt(int level, Saved changes = {})
    {
        // insert leaves existing keys alone, so a value passed in by the caller wins over these
        // defaults.
        changes.insert({{StoreKey::coins, 100}, {StoreKey::cash, 10}, {StoreKey::winsSinceBonusGame, 5}});
        // The save is capped at the last stage while currentLevel below takes the level as given,
        // so openAt(levelCount + 1) gives the state after everything has been won.
        start({.saved = savedAt(std::min(level, levelCount), 1, changes)});
        game->show([level] {
            gameData().currentLevel = level;
            return LittleGameScene::createScene();
        });
    }

    /// Lets guests go until one orders what the test needs.
    std::vector<int> waitForOrder(const std::function<bool(const std::vector<int>&)>& suits)
    {
        // Guests that do not suit are left to run out of patience, which uses up the round. If it
        // ends without a match the test fails by exception rather than going on with a wrong
        // order.
        BonusPlayer player(*game);
        while (player.waitForNextGuest()) {
            game->wait(0.1);
            if (suits(player.order()))
                return player.order();
        }
        throw std::runtime_error("no guest ordered that");
    }

    /// What the tap was heard as.
    std::vector<std::string> tapItem(int id)
    {
        // Discards the sounds made so far, so that the result holds only those of this tap.
        game->takeEvents();
        game->tap(game->button(id));
        return game->takeEvents().sounds;
    }

    std::size_t piecesOnPlate() { return game->pictures("", game->find<LittleGameFinish>()).size(); }
    std::vector<std::string> hud() { return game->texts(game->find<LittleGameScene>()); }
};

TEST(BonusRules, PricesAndPatience)
{
    EXPECT_EQ(bonus::priceOf({1001}), 10);
    EXPECT_EQ(bonus::priceOf({1049, 2001, 0}), 50);
    // By the side prices used in the wrong ingredient test, drink 2003 costs 20 and snack 3003
    // costs 15, which leaves 35 for the food. A 0, as in the line above, is an empty side and adds
    // nothing.
    EXPECT_EQ(bonus::priceOf({1050, 2003, 3003}), 70);
    for (const auto& [food, patience] : {std::pair{1001, 2}, {1004, 3}, {1007, 4}, {1008, 5}, {1049, 6}})
        EXPECT_EQ(bonus::patienceFor(bonus::recipeOf(food).size()), patience) << food;
}

TEST_F(BonusGame, FifthWinLeadsIntoTheGameAndBackToTheMap)
{
    // Four wins are already counted, so the stage won below is the fifth.
    start({.saved = savedAt(2, 1, {{StoreKey::winsSinceBonusGame, 4}})}).goToMap();
    enterStage(*game, 2);
    ASSERT_TRUE(LevelPlayer(*game, {}).play().won);
    game->waitFor<ClosingWinLayer>(10);
    game->wait(2);
    // Read after the stage's own winnings are in, so the later rise in coins can come only from
    // the bonus game.
    const int coins = game->saved(StoreKey::coins);

    game->tapPicture("public_closing_menu.png");
    game->waitUntilShown<LittleGameScene>(1);
    EXPECT_THAT(hud(), Contains("1:00"));
    EXPECT_THAT(drive(*game, "autoplay"), testing::HasSubstr(R"("ok":true)"));
    EXPECT_GT(game->saved(StoreKey::coins), coins);

    game->tapPicture("littleGame_js_btn_ok.png");
    game->waitFor<LevelScene>();
    EXPECT_EQ(game->saved(StoreKey::winsSinceBonusGame), 0);
}

TEST_F(BonusGame, EveryFoodOfEveryBracketCanBeBuiltFromTheButtonsAndHasItsPictures)
{
    // 121 is the current level once the last stage is won.
    for (int level = 1; level <= levelCount + 1; level += 10) {
        SCOPED_TRACE(level);
        openAt(level);
        const bonus::Offer offer = bonus::offerAt(std::min(level, levelCount));
        std::set<std::pair<float, float>> places;
        for (const auto& ids : {offer.ingredients, offer.drinks, offer.snacks}) {
            for (const int id : ids) {
                const MenuItem* button = game->button(id);
                ASSERT_TRUE(button) << id;
                // emplace reports false for a position already in the set, so two buttons lying on
                // top of each other fail here. The position is the parent's, as the button sits
                // inside a holder.
                EXPECT_TRUE(places.emplace(button->parent()->x(), button->parent()->y()).second) << id;
            }
        }
        for (const int food : offer.foods) {
            // Guests are built by hand for the foods on offer, since a played round draws its own
            // orders and might leave some out. Both sides are 0, so the ingredients alone must
            // make allOk() true.
            auto* guest = LittleGameGuest::create();
            guest->initSkin(1, food, 0, 0);
            guest->addChild(LittleGameFinish::create());
            game->find<LittleGameFinish>(guest)->initSkin(food, 0, 0);
            runningScene()->addChild(guest);
            for (const int id : bonus::recipeOf(food)) {
                EXPECT_THAT(offer.ingredients, Contains(id)) << food;
                guest->updataFood(id);
            }
            EXPECT_TRUE(guest->allOk()) << food;
            game->wait(0.1);
        }
        BonusPlayer player(*game, brisk);
        // The hand-made guests hang directly on the running scene. They have to go before the
        // round is played, or the player could find them instead of the guests the game sends.
        for (Node* guest : game->all<LittleGameGuest>())
            if (guest->parent() == runningScene())
                guest->removeFromParent();
        player.play();
        EXPECT_EQ(game->texts(game->find<LittleGameClosing>()).at(1), "00") << "missed guests";
    }
}

TEST_F(BonusGame, WrongIngredientStartsStackAndPlateOverButSidesStayServed)
{
    openAt(55);
    // An order lists the layers first, then the drink, then the snack. More than five entries with
    // a drink second to last means at least four layers and both sides. The size is tested first,
    // so the index from the end stays in range.
    const auto order = waitForOrder([](const auto& ids) { return ids.size() > 5 && isDrink(ids.end()[-2]); });
    const int drink = order.end()[-2];
    const std::vector stack(order.begin(), order.end() - 2);

    EXPECT_THAT(tapItem(drink), ElementsAre(Sfx::bonusDrink, Sfx::pourDrink));
    // The button still makes its own sound, but a second drink is refused because the first is
    // already served.
    EXPECT_THAT(tapItem(drink), ElementsAre(Sfx::bonusDrink, Sfx::refused));
    tapItem(stack[0]);
    tapItem(stack[1]);
    EXPECT_EQ(piecesOnPlate(), 5u) << "drink, napkin, shadow and two layers";
    // order() leaves out layers already laid but still lists the served drink, so only two entries
    // are gone.
    EXPECT_EQ(BonusPlayer(*game).order().size(), order.size() - 2);

    EXPECT_THAT(tapItem(bonus::Blueberries), ElementsAre(Sfx::refused));
    // Only the drink is left: the napkin and shadow go together with the layers, and the order
    // starts again from its first ingredient.
    EXPECT_EQ(piecesOnPlate(), 1u);
    EXPECT_EQ(BonusPlayer(*game).order(), order);

    for (const int id : stack)
        tapItem(id);
    game->wait(0.2);
    EXPECT_THAT(tapItem(bonus::Toast), IsEmpty()) << "the food is complete";
    EXPECT_THAT(tapItem(order.back()), ElementsAre(Sfx::click, Sfx::served, Sfx::guestLeaves));

    game->wait(2.3);
    // A layer costs 5, drinks start at 10 for 2001 and rise by 5 per id, and snacks cost 5 per id
    // above 3000. Four layers with 2002 and 3001 would come to 20 + 15 + 5 = 40.
    const int price =
        5 * static_cast<int>(stack.size()) + 10 + 5 * (drink - 2001) + 5 * (order.back() - 3000);
    EXPECT_EQ(gameData().levelMoney, price);
    EXPECT_THAT(hud(), testing::IsSupersetOf({std::to_string(price), std::string("01")}));
}

TEST_F(BonusGame, GuestGivesUpAfterFiftyFramesPerUnitOfPatienceAndCanThenNotBeServed)
{
    openAt(5);
    BonusPlayer player(*game);
    player.waitForNextGuest();
    // Taken before the short wait, so that the wait counts towards the guest's patience.
    const double arrival = game->secondsPlayed();
    game->wait(0.2);
    const auto order = player.order();
    const auto* guest = game->find<LittleGameGuest>();
    // Patience follows from the number of food pictures in the order box, which leaves the sides
    // out.
    const int patience = bonus::patienceFor(game->pictures("littleGame_food_", guest->orderBox).size());

    game->waitUntil([&] { return guest->getTimeOver(); });
    // Seconds become frames at 60 per second. A patience of 3 gives 150 frames, or 2.5 seconds,
    // and the check allows a frame and a half of drift.
    EXPECT_NEAR((game->secondsPlayed() - arrival) * 60, 50 * patience, 1.5);
    game->wait(0.12);
    for (const int id : order)
        tapItem(id);
    // The late taps earned nothing: one guest is counted as lost, none as served, and the money is
    // still 0.
    EXPECT_THAT(hud(), ElementsAre(testing::_, "00", "01", "0"));
}

TEST_F(BonusGame, WinningsAreSavedOnceBeforeTheResultIsLeft)
{
    openAt(40, {{StoreKey::power, 30}});
    // The counter is cleared on entering, before a single guest is served, so leaving early cannot
    // bring the bonus game back at once.
    EXPECT_EQ(game->saved(StoreKey::winsSinceBonusGame), 0);
    const double begin = game->secondsPlayed();
    BonusPlayer(*game, brisk).play();
    EXPECT_THAT(game->secondsPlayed() - begin, testing::AllOf(testing::Gt(60), testing::Lt(66)));
    EXPECT_THAT(hud(), Contains("0:00"));

    const int won = gameData().levelMoney;
    EXPECT_GT(won, 400);
    EXPECT_THAT(game->texts(game->find<LittleGameClosing>()), Contains(std::to_string(won)));
    // The coins are in the save while the result is still open. The same sum is expected after
    // leaving and quitting, which shows that closing the dialog does not pay again.
    EXPECT_EQ(game->saved(StoreKey::coins), 100 + won);

    game->tapAt(320, 379);
    game->tapAt(555, 868);
    game->waitFor<CheckedLayer>();
    game->quit();
    EXPECT_EQ(game->saved(StoreKey::coins), 100 + won);
}

TEST_F(BonusGame, EveryTicketShownOnACoinHeapIsPaid)
{
    std::array<int, 2> inAll{};
    // Tickets turn up by chance, so rounds are repeated until both kinds have been seen, ten at
    // most. The start clock is the only option that differs between them.
    for (int round = 0; round < 10 && (inAll[0] == 0 || inAll[1] == 0); ++round) {
        Game::Options options{.saved = savedAt(5, 1, {{StoreKey::cash, 0}, {StoreKey::power, 30}})};
        options.clock += round;
        start(options).show(LittleGameScene::createScene);

        int cash = 0, power = 0;
        for (BonusPlayer player(*game, brisk); player.waitForNextGuest();) {
            player.serve();
            // Gives the coin heap time to appear before its ticket pictures are looked for.
            game->wait(1.2);
            cash += game->picture("btn_level_cash_ui") != nullptr;
            power += game->picture("btn_level_power_ui") != nullptr;
        }
        EXPECT_EQ(game->saved(StoreKey::cash), cash);
        EXPECT_EQ(game->saved(StoreKey::power), 30 + power);
        inAll = {inAll[0] + cash, inAll[1] + power};
    }
    // Without this, rounds that showed no ticket would pass by comparing zero with zero.
    EXPECT_THAT(inAll, testing::Each(testing::Gt(0)));
}

TEST_F(BonusGame, ResultPaysTicketsAndLinesTheWinningsUp)
{
    const struct {
        int coins, cash, power;
        std::vector<std::string> row;
    } cases[] = {{0, 0, 0, {}},
                 {95, 0, 0, {"95"}},
                 {250, 1, 0, {"250", "1"}},
                 {250, 0, 2, {"250", "2"}},
                 {1250, 1, 2, {"1250", "1", "2"}}};
    for (const auto& [coins, cash, power, row] : cases) {
        openAt(40, {{StoreKey::power, 30}});
        // Has to be set before the dialog is filled, because initSkin receives the tickets but not
        // the coins.
        gameData().levelMoney = coins;
        auto* dialog = LittleGameClosing::create();
        dialog->initSkin(7, 12, cash, power);
        runningScene()->addChild(dialog);

        auto labels = game->all<Label>(dialog);
        // Labels higher than 600 belong to other parts of the dialog. The rest, sorted by x, must
        // read as coins, cash, power, with no label for an amount of zero.
        std::erase_if(labels, [](const Label* label) { return label->y() > 600; });
        std::ranges::sort(labels, {}, &Node::x);
        EXPECT_TRUE(std::ranges::equal(labels, row, {}, &Label::text)) << coins;
        EXPECT_EQ(game->saved(StoreKey::coins), 100 + coins);
        EXPECT_EQ(game->saved(StoreKey::cash), 10 + cash);
        EXPECT_EQ(game->saved(StoreKey::power), 30 + power);
    }
}

TEST_F(BonusGame, AfterTheLastLevelTheMapOpensNoEntryDialog)
{
    openAt(levelCount + 1, {{StoreKey::lockLevel, 136}});
    BonusPlayer(*game, brisk).play();
    game->tapAt(555, 868);
    game->waitFor<LevelScene>(10);
    // Leaves time for a late dialog, since the same way out opens CheckedLayer while there are
    // stages left to play.
    game->wait(4);
    EXPECT_FALSE(game->find<CheckedLayer>());
}

TEST_F(BonusGame, PauseHoldsTheGameAndQuittingPaysNothing)
{
    openAt(25);
    BonusPlayer player(*game, brisk);
    player.waitForNextGuest();
    player.serve();
    player.waitForNextGuest();
    // There must be money to lose, or the unchanged coins at the end would prove nothing.
    ASSERT_GT(gameData().levelMoney, 0);

    game->tapPicture("gs_pause_btn.png");
    game->waitFor<PauseLayer>();
    const auto paused = hud();
    // Coming back from the background must not resume a paused game. The labels include the time
    // left, so a running clock would show in the comparison.
    game->background();
    game->foreground();
    game->wait(10);
    EXPECT_EQ(hud(), paused);
    game->tapPicture("public_ui_close.png");
    game->wait(2);
    EXPECT_NE(hud(), paused);

    game->tapPicture("gs_pause_btn.png");
    game->waitFor<PauseLayer>();
    game->tapPicture("pause_menu_02.png");
    game->waitFor<LevelScene>();
    game->quit();
    EXPECT_EQ(game->saved(StoreKey::coins), 100);
    // A round that was quit still counts as used, although it paid nothing.
    EXPECT_EQ(game->saved(StoreKey::winsSinceBonusGame), 0);
}

} // namespace
} // namespace zelvit::test
