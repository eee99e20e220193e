// The restaurant, played by taps.

#include "core/sound/Sounds.h"
#include "level/dialogs/ClosingLoseLayer.h"
#include "level/dialogs/OverTimeLayer.h"
#include "level/dialogs/PauseLayer.h"
#include "level/dialogs/PhoneLayer.h"
#include "level/guests/Guest.h"
#include "level/guests/Harvest.h"
#include "level/kitchen/Blackboard.h"
#include "level/kitchen/BubbleFood.h"
#include "level/kitchen/FinishFood.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/kitchen/Snack.h"
#include "level/scene/GameScene.h"
#include "support/GameTest.h"
#include "support/Lessons.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"
#include "tutorial/NewGuideLayer.h"

namespace zelvit::test {
namespace {

// A dish, not an ingredient: ingredient 101 cooked alone on the grill makes it.
constexpr int friedEgg = 1001;
constexpr int fries = 1037;

/// A save in which these catalogue items are owned and in use, and every seat and the first snack counter
/// bought.
Saved owning(std::initializer_list<int> items, Saved saved = {})
{
    ownSeatsAndItems(saved, items);
    // The guest and snack tests rely on this slot, since a snack in use needs a bought counter to
    // stand on.
    saved[StoreKey::counterSlotBought(10004)] = 1;
    return saved;
}

/// A save in which this grill is in use in place of the starter grill, which would come first.
Saved withGrill(int id, Saved saved = {})
{
    saved[StoreKey::upgradeState(GROUP_GRILL + 1)] = UPGRADE_OWNED;
    // The starter grill stays owned but is switched off, so that the grill with the given id is
    // the one the kitchen uses.
    saved[StoreKey::upgradeActive(GROUP_GRILL + 1)] = 0;
    saved[StoreKey::upgradeState(id)] = UPGRADE_OWNED;
    saved[StoreKey::upgradeActive(id)] = 1;
    return saved;
}

// Plays a stage the way a player does: it enters from the map, taps the shelves, then the tool,
// then the guests. The menu can be narrowed so that orders are predictable.
class Restaurant : public GameTest {
protected:
    /// Starts a stage and waits until the shelves are in. With a `menu`, guests order from that and nothing
    /// else.
    void open(int level, int stage, const Saved& changes = {}, std::vector<int> menu = {})
    {
        start({.saved = savedAt(level, stage, changes)}).goToMap();
        enterStage(*game, level, stage);
        if (!menu.empty()) {
            // The lists are replaced before the wait, ahead of the guests' orders. The second list
            // keeps 0 as its one entry, so there is no second item to choose.
            gameData().finishModeVec.clear();
            for (const int id : menu)
                gameData().finishModeVec.push_back({id, true, false});
            gameData().secondNeedVec = {0};
        }
        game->wait(4.6);
    }

    // Returns null for an item that is not on a shelf. Cooking passes the result straight to a
    // tap, so its ingredients must be in stock in the chosen level.
    FoodIngredients* stock(int id) const
    {
        for (FoodIngredients* item : game->all<FoodIngredients>())
            if (item->food.id == id)
                return item;
        return nullptr;
    }

    void press(int tag) { game->tap(game->button(tag)); }

    void cook(std::initializer_list<int> ingredients, int tool = COOK_TOOL_JG)
    {
        for (const int id : ingredients)
            game->tap(stock(id));
        // Gives the ingredients time to reach the tray before the tool is started.
        game->wait(0.4);
        press(tool);
    }

    // Returns the first guest found that is ready, which may be one already served; a test that
    // needs an open order has to check for that.
    Guest* nextGuest()
    {
        EXPECT_TRUE(game->waitUntil([&] { return game->find<Guest>() && game->find<Guest>()->ready; }));
        return game->find<Guest>();
    }

    void tapBin() { game->tapAt(39, 120); }

    // Waits for the money to appear in place of the guest, taps it at the seat, and then lets it
    // reach the display.
    void collectFrom(float seatX)
    {
        game->wait(0.8);
        game->tap({seatX, 700});
        game->wait(1);
    }
};

TEST_F(Restaurant, ThePlayerWinsBothKindsOfStageInBothKitchensAndTheWinIsSaved)
{
    // Two money stages and two guest stages. After 12-3, for example, progress moves from stage 36
    // to 37 and level 13 is unlocked, while 2-1 leaves level 2 as the highest.
    for (const auto& [level, stage] : {std::pair{2, 1}, {12, 3}, {37, 2}, {38, 3}}) {
        SCOPED_TRACE(formatText("level %d-%d", level, stage));
        open(level, stage, owning({1201, 1301}, {{StoreKey::coins, 100}}));
        const auto outcome = LevelPlayer(*game).play();
        ASSERT_TRUE(outcome.won);
        EXPECT_EQ(game->saved(StoreKey::coins), 100 + outcome.money);
        EXPECT_EQ(game->saved(StoreKey::stageStars(level, stage)), outcome.stars);
        EXPECT_EQ(game->saved(StoreKey::stageProgress), stageNumber(level, stage) + 1);
        EXPECT_EQ(game->saved(StoreKey::unlockedLevel), stage == 3 ? level + 1 : level);
        EXPECT_THAT(game->takeEvents().boxes, IsEmpty());
    }
}

TEST_F(Restaurant, DoingNothingLeadsThroughTheOvertimeOfferToALossThatNoPauseCanCover)
{
    open(2, 1, {{StoreKey::cash, 25}});
    game->tap(game->button(GameScene::OVERTIME_DECLINED, game->waitFor<OverTimeLayer>(200)));
    // The pause is pressed in the short gap between the declined offer and the loss dialog, where
    // it must no longer open.
    game->wait(0.35);
    press(GameScene::pauseButtonTag);
    game->waitFor<ClosingLoseLayer>(1);
    EXPECT_EQ(game->find<PauseLayer>(), nullptr);
    EXPECT_EQ(game->saved(StoreKey::cash), 25);
}

TEST_F(Restaurant, TheEndOfTheStagePutsThePhoneDownAndKeepsItDown)
{
    open(2, 1);
    press(GameScene::phoneButtonTag);
    // The ticked item takes a phone line without being ordered, so the end of the stage has to
    // close the phone and give the line back as well.
    game->tap(game->picture(GameScene::gFoodVec.at(0)->frameName(), game->waitFor<PhoneLayer>()));
    ASSERT_EQ(gameData().phoneLinesUsed, 1);
    game->waitFor<OverTimeLayer>(200);
    EXPECT_EQ(game->find<PhoneLayer>(), nullptr) << "the phone would lie over the offer and the result";
    EXPECT_EQ(gameData().phoneLinesUsed, 0);

    // The phone button is still there under the offer, but it must not open anything now.
    press(GameScene::phoneButtonTag);
    game->wait(0.5);
    EXPECT_EQ(game->find<PhoneLayer>(), nullptr);
}

TEST_F(Restaurant, BoughtOvertimeBringsMoreGuestsAndIsOfferedOnce)
{
    open(2, 1, {{StoreKey::cash, 25}});
    game->tap(game->button(GameScene::OVERTIME_BOUGHT, game->waitFor<OverTimeLayer>(200)));
    game->wait(1.1);
    EXPECT_THAT(game->texts(), Contains("0:20"));
    EXPECT_EQ(game->picture("gs_rwwwc.png"), nullptr) << "the goal is open again";
    EXPECT_NE(nextGuest(), nullptr);

    // When the bought time runs out as well, the stage ends in a loss without a second offer. Cash
    // has gone from 25 to 15 once, and the progress has not moved.
    game->waitFor<ClosingLoseLayer>(100);
    EXPECT_EQ(game->find<OverTimeLayer>(), nullptr);
    EXPECT_EQ(game->saved(StoreKey::cash), 15);
    EXPECT_EQ(game->saved(StoreKey::stageProgress), stageNumber(2, 1));
}

TEST_F(Restaurant, TheMoneyMarkComesWithTheSecondStarAndTheClosingKeepsItsOwn)
{
    open(2, 1);
    // Stars at 1, 62 and 100 coins.
    gameData().targetMoney = 100;
    // The money is written directly, so the flag has to be raised too for the display to notice
    // the change.
    const auto showMoney = [&](int money, double seconds = 0.4) {
        gameData().levelMoney = money;
        gameData().moneyChanged = true;
        game->wait(seconds);
    };
    const auto litStars = [&] { return game->pictures("gs_star_t.png").size(); };

    showMoney(70);
    ASSERT_EQ(litStars(), 2u);
    EXPECT_NE(game->picture("gs_rwwc.png"), nullptr);
    showMoney(2);
    EXPECT_EQ(game->picture("gs_rwwc.png"), nullptr) << "the second star went out";
    showMoney(1000);
    // The jump from 2 coins to 1000 lights the second and third star together, and the mark does
    // not come with them.
    ASSERT_EQ(litStars(), 3u) << "in one step";
    EXPECT_EQ(game->picture("gs_rwwc.png"), nullptr);
    showMoney(100);

    // The closing stamps the missing mark, and the stars go out before the stamp has landed.
    ASSERT_TRUE(game->waitUntil([&] { return game->picture("gs_rwwwc.png") != nullptr; }, 200));
    // The wait is short on purpose: it drops the money while the stamp is still on its way. If the
    // end of the stage hung on the stars staying lit, the offer below would not come.
    showMoney(2, 0.2);
    ASSERT_EQ(litStars(), 1u);
    EXPECT_NE(game->waitFor<OverTimeLayer>(2), nullptr) << "the stage must still end";
}

TEST_F(Restaurant, NoLessonBeginsOnTheClosingAndNoneOutlastsIt)
{
    // When the last egg goes: in the second before the closing, or while the closing stamps its mark.
    for (const bool beforeTheMark : {true, false}) {
        SCOPED_TRACE(beforeTheMark ? "before the mark" : "under the mark");
        // The restock lesson is marked as not yet given, so running out of eggs can start it. The
        // cash is there to buy overtime later.
        open(2, 1, {{StoreKey::restockLessonDone, 0}, {StoreKey::cash, 25}});
        grillEggs(*game, 6);
        tapBin();
        for (int egg = 0; egg < 2; ++egg) {
            game->tap(GameScene::gFoodVec.at(0));
            game->wait(0.2);
        }
        // Of 9 eggs, 6 went to the grill and 2 to the tray. The next tap takes the last one, which
        // is what sets off the lesson.
        ASSERT_EQ(GameScene::gFoodVec.at(0)->count, 1);

        game->takeEvents();
        if (beforeTheMark) {
            // The restaurant empties long after time is up; the closing follows a second after it is seen.
            ASSERT_TRUE(game->waitUntil([&] { return GameScene::gTime == 0 && !game->find<Guest>(); }, 200));
            // Keeps the tap inside the one second before the closing; the check below confirms
            // that the mark has not appeared yet.
            game->wait(0.3);
            ASSERT_EQ(game->picture("gs_rwwwc.png"), nullptr);
            game->tap(GameScene::gFoodVec.at(0));
            ASSERT_EQ(NewGuideLayer::state, GUIDE_PHONE_1);
            // The step is read before a tap moves it on.
            game->settle();
            game->tap(lessonTapPoint(*game).value());
            ASSERT_EQ(NewGuideLayer::state, GUIDE_PHONE_2);
        } else {
            ASSERT_TRUE(game->waitUntil([&] { return game->picture("gs_rwwwc.png") != nullptr; }, 200));
            game->tap(GameScene::gFoodVec.at(0));
        }

        OverTimeLayer* offer = game->waitFor<OverTimeLayer>(3);
        EXPECT_THAT(game->takeEvents().host, Not(Contains(testing::HasSubstr("showBanner"))))
            << "no banner over the closing";
        // Buying overtime carries the stage on, so anything left over from the lesson would now
        // get in the player's way.
        game->tap(game->button(GameScene::OVERTIME_BOUGHT, offer));
        EXPECT_EQ(game->find<NewGuideLayer>(), nullptr);
        EXPECT_FALSE(GameScene::gIsGuideing);
        // The phone is a phone again, not the rest of the lesson.
        game->wait(0.5);
        press(GameScene::phoneButtonTag);
        PhoneLayer* phone = game->waitFor<PhoneLayer>();
        EXPECT_EQ(game->find<NewGuideLayer>(), nullptr);
        game->tap(game->button(PhoneLayer::Close, phone));
        game->wait(0.5);
        EXPECT_EQ(game->find<PhoneLayer>(), nullptr);
    }
}

TEST_F(Restaurant, AGuestWhoWalksOutLosesAGuestStageAtOnceAndLeavesNoSoundBehind)
{
    open(2, 3);
    nextGuest();
    // Guests lose patience after about a minute. The egg goes on the grill just before that, so
    // that a cooking sound is running when the stage is lost.
    game->wait(58);
    cook({101});
    game->waitFor<ClosingLoseLayer>(4);
    // Plenty of time is left on the clock, so the loss comes from the guest and not from the end
    // of the stage.
    EXPECT_GT(GameScene::gTime, 20);
    EXPECT_THAT(game->platform().audibleLoops(), testing::SizeIs(testing::Gt(1)));

    game->tapPicture("public_ui_close.png");
    game->wait(0.1);
    EXPECT_THAT(game->platform().audibleLoops(), ElementsAre(Music::map));
}

TEST_F(Restaurant, GuestsOrderOnlyDrinksThatTheyLikeAndThatStandOnTheCounter)
{
    // Three drinks are switched on, but the counter has room for two.
    open(15, 1, owning({2003, 2004}, {{StoreKey::counterSlotBought(10002), 1}}));
    std::map<int, std::set<int>> drinksByType;
    for (int i = 0; i < 1000; ++i) {
        game->skip(1);
        // These guests are not placed in the restaurant; they are created just to read the two
        // items they chose.
        const Guest* guest = Guest::create();
        for (const int item : {guest->need1, guest->need2})
            if (isDrink(item))
                drinksByType[guest->guestType].insert(item);
    }
    // Type 1 accepts both drinks on the counter, the others one of them. The third drink, 2004,
    // has no room and appears in nobody's order.
    EXPECT_THAT(drinksByType[1], ElementsAre(2001, 2003));
    EXPECT_THAT(drinksByType[3], ElementsAre(2003));
    EXPECT_THAT(drinksByType[6], ElementsAre(2001));
    EXPECT_THAT(drinksByType[9], ElementsAre(2003));
}

TEST_F(Restaurant, AServedGuestLeavesTheBillAndATipOnTheTable)
{
    open(2, 1, owning({3201}, {{StoreKey::unlockedLevel, 16}}), {friedEgg});
    cook({101});
    const Guest* guest = nextGuest();
    game->tap(guest->orderBox);
    EXPECT_NE(game->picture("food_101.png", game->find<Blackboard>()), nullptr);

    game->wait(2.5);
    // The seat position is kept now, because the guest leaves after being served and should not be
    // read any more.
    const float seatX = guest->seatX;
    game->tap(guest->hitArea);
    collectFrom(seatX);
    EXPECT_THAT(game->texts(), Contains("23")) << "10 for the egg, 8 tip and 5 from the register";
    EXPECT_EQ(game->pictures("gs_star_t.png").size(), 1u);

    // The emptied heap stays on the table to the end of the stage, and holds nothing more.
    const int money = gameData().levelMoney;
    // Long enough for the seat to open again, so the second tap hits an emptied heap and must not
    // pay twice.
    game->wait(gameData().seatDelay + 2);
    collectFrom(seatX);
    EXPECT_EQ(gameData().levelMoney, money);
    const auto heaps = game->all<Harvest>();
    ASSERT_EQ(heaps.size(), 1u);
    EXPECT_THAT(heaps[0]->children(), IsEmpty());
}

TEST_F(Restaurant, TheBlackboardShowsTheGrillInUseNoDrinkAndGoesUpWhenNobodyWantsItsDish)
{
    // One seat, so that nobody else wants the egg.
    open(2, 1, withGrill(1102), {friedEgg});
    cook({101});
    const Guest* guest = nextGuest();
    game->tap(guest->orderBox);
    Blackboard* board = game->find<Blackboard>();
    EXPECT_NE(game->picture("csKitchenWare_500001_02.png", board), nullptr);

    // A drink has no recipe, so the board ignores it and keeps showing the egg.
    board->updataRecipe(2003);
    EXPECT_EQ(board->dishId, friedEgg);
    EXPECT_NE(game->picture("food_101.png", board), nullptr);
    Recipe* drink = Recipe::create();
    drink->BlackboardSkin(friedEgg, 0, true);
    EXPECT_THAT(game->pictures("", drink), IsEmpty());

    // Without a waffle machine in use, a waffle shows the first one.
    const auto& recipes = gameData().finishVec;
    const auto waffle =
        std::ranges::find(recipes, COOK_TOOL_HFBJ, [](const auto& items) { return items.back(); });
    ASSERT_NE(waffle, recipes.end());
    Recipe* waffleRecipe = Recipe::create();
    // The last entry of a recipe names its tool, and the position in the list added to the first
    // dish id gives the dish.
    waffleRecipe->BlackboardSkin(firstDish + static_cast<int>(waffle - recipes.begin()), 0, false);
    EXPECT_NE(game->picture("csKitchenWare_500002_01.png", waffleRecipe), nullptr);

    game->wait(3);
    game->tap(guest->hitArea);
    ASSERT_TRUE(guest->served);
    // The board is still up at the moment of serving and goes away a little later, as no other
    // guest wants the dish.
    EXPECT_TRUE(board->shown);
    game->wait(1.3);
    EXPECT_FALSE(board->shown);
}

TEST_F(Restaurant, QuickTapsFillOneBubbleEachAndTheLastOneOutTakesTheTrayAway)
{
    open(2, 1);
    game->tap(GameScene::gFoodVec.at(0));
    game->tap(stock(102));
    game->wait(0.6);
    // The two quick taps must land in separate bubbles in the order of tapping, even though
    // neither ingredient had arrived when the other was chosen.
    const auto bubbles = game->all<BubbleFood>();
    EXPECT_EQ(bubbles.at(0)->foodId, 101);
    EXPECT_EQ(bubbles.at(1)->foodId, 102);

    game->tap(bubbles[1]);
    // The tray is not empty while this one is still on its way.
    game->tap(stock(102));
    game->tap(bubbles[0]);
    game->wait(0.6);
    ASSERT_NE(game->button(COOK_TOOL_JG), nullptr);
    game->tap(bubbles[1]);
    EXPECT_EQ(game->button(COOK_TOOL_JG), nullptr);
    // Two portions were taken from the 9 in stock. Tapping a bubble empties it but does not put
    // the portion back on the shelf.
    EXPECT_EQ(stock(102)->count, 7);
}

TEST_F(Restaurant, ADishLeftOnTheGrillBurnsAndTheBinNeverTakesMoreThanThereIs)
{
    open(2, 1, {}, {friedEgg});
    cook({101});
    // An egg is still good 8.9 seconds after cooking starts and burnt at 9.1. After that the level
    // music is the one loop left, so the grill has gone quiet.
    game->wait(8.9);
    EXPECT_EQ(game->find<FinishFood>()->dishId, friedEgg);
    game->wait(0.2);
    EXPECT_NE(game->picture("finish_10000.png"), nullptr);
    EXPECT_THAT(game->platform().audibleLoops(), ElementsAre(Music::level));

    // The price of the bin takes exactly what is there, and the money stops at 0.
    gameData().levelMoney = 10;
    tapBin();
    EXPECT_THAT(game->texts(), Contains("-10"));
    EXPECT_EQ(gameData().levelMoney, 0);

    // The grill is selected again, and what makes no recipe fails.
    cook({101, 101});
    game->wait(4.5);
    EXPECT_EQ(game->find<FinishFood>()->dishId, FINISH_FAILED);
}

TEST_F(Restaurant, AFreeBinDoesNotStopTheMoneyDisplayFromCatchingUp)
{
    // A dish that is not on the menu is worth nothing.
    open(2, 1, {}, {1002});
    cook({101});
    game->wait(4.5);
    gameData().levelMoney = 77;
    gameData().moneyChanged = true;
    // The bin costs 0 here and is tapped while a change of money is waiting to be shown. It must
    // not swallow that change, so both texts are expected.
    tapBin();
    game->wait(0.5);
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"-0", "77"}));
}

TEST_F(Restaurant, AParkedDishDoesNotBurnAndIsServedFromTheSlot)
{
    open(2, 1, {{StoreKey::coins, 10000}, {StoreKey::unlockedLevel, 11}, {StoreKey::seatBought(1002), 1}},
         {friedEgg});
    // With enough coins and level 11 unlocked, this press buys the holding slot and stores it as
    // owned.
    press(GROUP_HOLDING_SLOT);
    EXPECT_EQ(game->saved(StoreKey::upgradeState(3301)), UPGRADE_OWNED);
    cook({101});
    game->wait(4.5);
    game->tapPicture("gs_logo_3301.png");
    // Ten seconds is longer than a dish lasts on the grill, so an egg that is still good has been
    // kept by the slot.
    game->wait(10);

    const Guest* guest = nextGuest();
    game->tap(guest->hitArea);
    EXPECT_TRUE(guest->served);
    game->wait(0.5);
    EXPECT_EQ(game->find<FinishFood>(), nullptr);
}

TEST_F(Restaurant, FiftyHeartsStartAFeverInWhichNobodyLosesPatience)
{
    open(9, 1, owning({}, withGrill(1104)));
    ASSERT_NE(game->picture("jg_4.png"), nullptr);
    // The player may be in the middle of a tap or a phone call when it begins.
    const auto lastCalm = std::make_shared<double>();
    runningScene()->run(forever(sequence(delay(0.05f), call([this, lastCalm] {
                                             if (!gameData().feverOn)
                                                 *lastCalm = game->secondsPlayed();
                                         }))));
    ASSERT_TRUE(LevelPlayer(*game).playUntil([] { return gameData().feverOn; }));
    const double began = *lastCalm;
    const Guest* guest = nextGuest();
    // A served guest no longer loses patience anyway, so the check needs one who is still waiting.
    while (guest->served) {
        game->wait(1);
        guest = nextGuest();
    }
    const int patience = guest->patience;
    game->wait(3);
    EXPECT_EQ(guest->patience, patience);
    EXPECT_NE(game->picture("fullHeart_"), nullptr);

    game->waitUntil([] { return !gameData().feverOn; }, 20);
    EXPECT_NEAR(game->secondsPlayed() - began, 15.5, 0.4);
    EXPECT_EQ(game->picture("fullHeart_"), nullptr);
}

TEST_F(Restaurant, ASnackIsTakenOnlyByAGuestWhoHasLostAHeart)
{
    open(9, 1, owning({2501}));
    const Guest* guest = nextGuest();
    // Picks up the snack. A refused offer leaves it in hand, so the second tap on the guest needs
    // no new press.
    press(2501);
    game->waitUntil([&] { return guest->patience == 49; }, 20);
    game->tap(guest->personSprite);
    EXPECT_EQ(game->find<Snack>()->count, 2);

    // At 49 of 60 the guest declines and the stock stays at 2. At 48 the snack is taken, patience
    // returns to 60 and one is left.
    game->waitUntil([&] { return guest->patience == 48; });
    game->tap(guest->personSprite);
    EXPECT_EQ(guest->patience, 60);
    EXPECT_EQ(game->find<Snack>()->count, 1);
}

TEST_F(Restaurant, FriesAreBoughtFriedAndDoubleTappedOntoTheGrill)
{
    open(36, 1, {{StoreKey::coins, 3000}});
    // The first press buys the machine, and the tick that then appears has to be pressed before it
    // can be used.
    press(GROUP_FRIES_MACHINE);
    // The tick comes where the machine was tapped, so it takes no second tap of a double tap.
    game->wait(0.5);
    press(GameScene::toolTickTag(COOK_TOOL_STJ));
    cook({104, 105}, COOK_TOOL_STJ);
    game->wait(4.5);
    ASSERT_EQ(game->find<Snack>()->count, 1);

    press(fries);
    game->wait(0.3);
    // This press comes too late to pair with the one before, but it starts a new pair, so the next
    // press completes a double tap. The single portion moves to the tray and the empty snack
    // disappears.
    press(fries);
    EXPECT_EQ(game->find<BubbleFood>(), nullptr) << "too slow for a double tap";
    press(fries);
    EXPECT_EQ(game->all<BubbleFood>().at(0)->foodId, fries);
    EXPECT_EQ(game->find<Snack>(), nullptr);
}

TEST_F(Restaurant, LocksOpenForCoinsAndStayOpen)
{
    constexpr int thirdSeat = 1003, secondDrinkSlot = 10002, snackSlot = 10004;
    Saved saved{{StoreKey::coins, 10500}};
    // Drink and snack are owned, but seat and counters stay locked, so this save is built by hand
    // instead of with the helper that buys them.
    for (const int id : {2002, 2501}) {
        saved[StoreKey::upgradeState(id)] = UPGRADE_OWNED;
        saved[StoreKey::upgradeActive(id)] = 1;
    }
    open(15, 1, saved);
    for (const int lock : {thirdSeat, secondDrinkSlot, snackSlot})
        press(lock);
    EXPECT_NE(stock(2002), nullptr);
    EXPECT_EQ(game->find<Snack>()->itemId, 2501);
    // Three guests at once are possible only if the newly opened seat is already in use.
    EXPECT_TRUE(game->waitUntil([&] { return game->all<Guest>().size() == 3; }, 20));

    game->takeEvents();
    // The three locks cost 10000 together, so 500 coins remain, too few for the waffle machine.
    press(GROUP_WAFFLE_MACHINE);
    EXPECT_THAT(game->takeEvents().sounds, Contains(Sfx::refused));

    // What was bought and what it cost reach the disk together, without waiting for the end of the stage.
    game->kill();
    EXPECT_EQ(game->saved(StoreKey::coins), 500);
    EXPECT_EQ(game->saved(StoreKey::seatBought(thirdSeat)), 1);
    EXPECT_EQ(game->saved(StoreKey::counterSlotBought(secondDrinkSlot)), 1);
    EXPECT_EQ(game->saved(StoreKey::upgradeState(1201)), 0);
}

TEST_F(Restaurant, TheAutomaticCookServesEveryOrder)
{
    open(37, 1, owning({1301}));
    // From here on the scene calls the automatic cook regularly, and the test taps nothing itself.
    // The order has to be cooked and served within 5 seconds, and the guest must owe money for it.
    game->find<GameScene>()->schedule(&GameScene::AI_guestNeedOneFinish);
    const Weak<Guest> guest = nextGuest();
    EXPECT_TRUE(game->waitUntil([&] { return guest->served; }, 5));
    EXPECT_GT(guest->bill, 0);
}

} // namespace
} // namespace zelvit::test
