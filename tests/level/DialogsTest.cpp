// The level's dialogs, opened over a running stage, and the notices.

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/ui/Dialog.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelScene.h"
#include "hub/TopInformation.h"
#include "level/dialogs/ClosingLoseLayer.h"
#include "level/dialogs/ClosingWinLayer.h"
#include "level/dialogs/HintLayer.h"
#include "level/dialogs/NoWaitUnlock.h"
#include "level/dialogs/OverTimeLayer.h"
#include "level/dialogs/PauseLayer.h"
#include "level/dialogs/PhoneLayer.h"
#include "level/dialogs/ReadyLayer.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/scene/GameScene.h"
#include "rewards/RouletteWinLayer.h"
#include "support/GameTest.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr const char* closeButton = "public_ui_close.png";
constexpr const char* wideButton = "public_closing_menu.png";

// Opens dialogs over a real stage in two ways. The closing dialogs are added straight to the level
// with a chosen result, while the pause, the phone and the seat offer are reached through their
// buttons in the level.
class Dialogs : public GameTest {
protected:
    /// Returns under the ready banner.
    void enter(int level, int stage, const Saved& saved)
    {
        start({.saved = saved}).show([=] {
            gameData().currentStage = stage;
            // The last stage of a level is won by guests, the others by money. This and the two
            // calls below run before the scene is created, so the scene finds its goal and its
            // needed food ready.
            gameData().goalType = stage == stagesPerLevel ? LEVEL_GOAL_PEOPLE : LEVEL_GOAL_MONEY;
            gameData().gameScore(level, stage);
            gameData().initNeedFood(level, stage);
            return GameScene::createScene();
        });
    }

    // The five seconds outlast the ready banner, which is gone after about four. The events of the
    // start are dropped, so that a test sees what it causes itself.
    void play(int level = 8, int stage = 1, const Saved& changes = {})
    {
        enter(level, stage, savedAt(level, stage, changes));
        game->wait(5);
        game->takeEvents();
    }

    /// Opens a dialog as the level does when the stage is over, and waits until it is ready.
    template <class T, class Argument>
    T* open(Argument argument)
    {
        level()->addChild(TopInformation::create(), 149);
        T* dialog = T::create();
        // Each dialog reads the argument its own way: a win takes the stars, a loss its reason,
        // and overtime the number of guests still missing.
        dialog->initSkin(argument);
        level()->addChild(dialog, 150);
        game->wait(1.6);
        return dialog;
    }

    /// Opens the dialog and lets it arrive; with `shownFor`, only lets it be shown that long.
    template <class T>
    T* openWith(int buttonTag, std::optional<double> shownFor = {})
    {
        game->tap(game->button(buttonTag));
        if (!shownFor)
            return game->waitFor<T>(1);
        T* dialog = game->waitUntilShown<T>(1);
        game->wait(*shownFor);
        return dialog;
    }
    PauseLayer* pause(std::optional<double> shownFor = {})
    {
        return openWith<PauseLayer>(GameScene::pauseButtonTag, shownFor);
    }
    PhoneLayer* phone() { return openWith<PhoneLayer>(GameScene::phoneButtonTag); }

    void tickInPhone(const FoodIngredients* item)
    {
        // The search is limited to the phone, because the same picture may also be on the kitchen
        // shelf.
        game->tap(game->picture(item->frameName(), game->find<PhoneLayer>()));
    }

    /// The second tap lands on the button wherever it has slid to.
    void tapTwice(const Node* button)
    {
        game->tap(button);
        game->tap(button);
        game->wait(0.4);
    }

    GameScene* level() const { return game->find<GameScene>(); }
    // Taking the events empties the record, so two calls in a row do not see the same sound. At
    // least one sound must have been recorded since the last time, because the last element of an
    // empty list is read otherwise.
    bool wasRefused() { return game->takeEvents().sounds.back() == Sfx::refused; }
    bool sawInterstitial()
    {
        return testing::Value(game->takeEvents().host, Contains(HasSubstr("showChaping")));
    }
};

TEST_F(Dialogs, TheBannerShowsTheTargetsAndHoldsTheLevelBack)
{
    enter(8, 3, savedAt(8, 3));
    game->wait(1);
    const auto& data = gameData();
    // Stage 3 has a guest goal, so the banner lists time, money and guests. The money stage below
    // lists two texts.
    EXPECT_THAT(game->texts(game->find<ReadyLayer>()),
                ElementsAre("1:30", std::to_string(static_cast<int>(data.passMoney)),
                            std::to_string(data.targetGuests)));
    game->tap(game->button(GameScene::pauseButtonTag));
    EXPECT_FALSE(game->find<PauseLayer>());
    // Together with the second above this makes 3.8 seconds, with the banner still up; 0.4 seconds
    // more and it is gone. The tap on the pause button in between must have had no effect.
    game->wait(2.8);
    EXPECT_TRUE(game->find<ReadyLayer>());
    game->wait(0.4);
    EXPECT_FALSE(game->find<ReadyLayer>());

    enter(1, 1, savedAt(1));
    EXPECT_THAT(game->texts(game->find<ReadyLayer>()), ElementsAre("0:30", testing::_));
}

TEST_F(Dialogs, EachPausedSecondCountsOnceTowardsPower)
{
    // With 100 seconds left to the next unit and 350 between units, 650 seconds bring units at 100
    // and 450. Power goes from 2 to 4 and the third unit is 800 - 650 = 150 seconds away. It makes
    // no difference how the 650 are split between foreground and background. A clock set back by
    // 5000 changes nothing, and 9000 seconds stop at the cap of 15.
    const struct {
        int inFront, inBackground, power, seconds;
    } cases[] = {
        {650, 0, 4, 150}, {0, 650, 4, 150}, {250, 400, 4, 150}, {-5000, 0, 2, 100}, {9000, 0, 15, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.inFront);
        play();
        pause();
        // Set once the pause is open, so that the seconds spent getting there do not count towards
        // the expected values.
        gameData().power = 2;
        gameData().powerSeconds = 100;
        const int clock = GameScene::gTime;
        game->skip(expected.inFront);
        game->background();
        game->skip(expected.inBackground);
        game->foreground();
        game->wait(1.5);
        EXPECT_EQ(GameScene::gTime, clock);

        // Two quick taps on the close button would show a second credit for the same time.
        tapTwice(game->picture(closeButton));
        EXPECT_EQ(gameData().power, expected.power);
        // At full power there is no countdown worth comparing.
        if (expected.power < gameData().powerMax) {
            EXPECT_NEAR(game->saved(StoreKey::powerSeconds), expected.seconds, 4);
        }
        EXPECT_FALSE(game->find<PauseLayer>());
        EXPECT_FALSE(director().isPaused());
    }
}

TEST_F(Dialogs, NothingDuringThePauseDialogsSlidesLeavesTheGameFrozen)
{
    const auto awayAndBack = [&] {
        game->background();
        game->foreground();
        game->wait(0.5);
    };
    play();
    // At 0.05 seconds the dialog is still sliding in when the game goes to the background. The
    // second trip below happens while it slides out.
    pause(0.05);
    awayAndBack();
    game->settle();
    game->tapAt(526, 803);
    awayAndBack();
    EXPECT_FALSE(game->find<PauseLayer>());
    EXPECT_FALSE(director().isPaused());

    for (const char* exit : {closeButton, "pause_menu_02.png"}) {
        play();
        PauseLayer* dialog = pause(0.15);
        // The exit has to be used before the pause takes hold; otherwise the loop would repeat the
        // ordinary case.
        ASSERT_FALSE(director().isPaused());
        // The item is activated directly, because its picture is still moving and a tap might miss
        // it.
        static_cast<MenuItem*>(game->picture(exit, dialog)->parent())->activate();
        game->wait(0.5);
        EXPECT_FALSE(director().isPaused()) << exit;
    }
}

/// A dialog that gains a button once it has come, as a page of a dialog may.
class GrowingDialog : public Dialog {
public:
    bool init() override
    {
        picture("hint_bg.png", {320, 575});
        inAction();
        return true;
    }
    // Called by the test after the dialog has landed, so the button's pop-in runs apart from the
    // dialog's own arrival.
    MenuItem* addButton() { return popInButton("public_ui_close.png", 0, {557, 775}); }
};

TEST_F(Dialogs, AButtonThatPopsInAfterItsDialogHasLandedTakesNoTapUntilItRestsAndThenActs)
{
    start().goToMap();
    auto* dialog = engine::create<GrowingDialog>();
    runningScene()->addChild(dialog, 1000);
    game->settle();
    const MenuItem* button = dialog->addButton();
    for (const double after : {0.0, 0.1}) {
        game->wait(after);
        // A button already at rest would make the tap below prove nothing, so the test stops here
        // if it came too late.
        ASSERT_TRUE(button->displayedOpacity() < 255 || button->scale() != 1) << "it still pops in";
        game->tap(button);
        EXPECT_FALSE(dialog->isClosing()) << "a tap on it while it pops in closes nothing";
    }
    game->wait(1);
    EXPECT_EQ(button->displayedOpacity(), 255);
    game->tap(button);
    game->wait(1);
    EXPECT_FALSE(game->find<GrowingDialog>()) << "its tap closes the dialog";
}

TEST_F(Dialogs, ThePauseHoldsTheWorldFromItsLandingThoughItTakesNoTapYet)
{
    play();
    // After 0.3 seconds the dialog is in place but still counts as arriving: the world must
    // already stand still, although the close button does not answer yet.
    pause(0.3);
    ASSERT_TRUE(game->find<PauseLayer>()->isArriving());
    game->background();
    game->foreground();
    const int clock = GameScene::gTime;
    game->tapAt(526, 803);
    EXPECT_TRUE(game->find<PauseLayer>()) << "it takes no tap yet";
    game->wait(1.5);
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(GameScene::gTime, clock);
    // The same point that was ignored above now closes the pause, which shows that the earlier tap
    // was aimed well and simply came too soon.
    game->tapAt(526, 803);
    game->wait(0.5);
    EXPECT_FALSE(director().isPaused());
}

TEST_F(Dialogs, APrizeFromTheHostWaitsForThePauseToEndAndOpensOnceWhereverThatLeads)
{
    // The exits lead back to the stage, to the map and to a restarted stage. In the first case the
    // host's messages arrive while the pause is still sliding in.
    const struct {
        const char* exit;
        double pausedFor;
    } cases[] = {
        {closeButton, 0.05}, {closeButton, 0.5}, {"pause_menu_02.png", 0.5}, {"pause_ui_reset.png", 0.5}};
    for (const auto& [exit, pausedFor] : cases) {
        SCOPED_TRACE(exit);
        play();
        pause(pausedFor);
        // One message is not relied on to bring a prize, so twenty are sent. However many of them
        // count, a single prize dialog may open.
        for (int click = 0; click < 20; ++click)
            game->host(R"({"cmd":"clickedChaping"})");
        game->wait(1);
        EXPECT_FALSE(game->find<RouletteWinLayer>());

        game->tapPicture(exit);
        game->wait(2);
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(game->all<RouletteWinLayer>().size(), 1u);
        game->tapPicture(wideButton);
        game->wait(2);
        EXPECT_FALSE(game->find<RouletteWinLayer>());
    }
}

TEST_F(Dialogs, RestartingFromThePauseCostsPowerOnceTheStageIsUnderWay)
{
    // A restart is free at 80 seconds on the clock and costs 3 power at 79, so 3 becomes 0. With 2
    // power nothing is taken and the player lands on the map instead. During unlimited power even
    // 0 is enough at 10 seconds.
    const struct {
        int clock, power;
        bool unlimited;
        int powerLeft;
        bool restarts;
    } cases[] = {
        {80, 1, false, 1, true}, {79, 3, false, 0, true}, {79, 2, false, 2, false}, {10, 0, true, 0, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.power);
        play(8, 1, {{StoreKey::power, expected.power}});
        if (expected.unlimited)
            gameData().grantInfinitePower();
        pause();
        // The clock is set under the pause, where it stands still, so the restart sees exactly
        // this value.
        GameScene::gTime = expected.clock;
        game->tapPicture("pause_ui_reset.png");
        game->wait(0.5);
        EXPECT_EQ(game->saved(StoreKey::power), expected.powerLeft);
        EXPECT_EQ(game->find<ReadyLayer>() != nullptr, expected.restarts);
        EXPECT_EQ(game->find<LevelScene>() == nullptr, expected.restarts);
        EXPECT_FALSE(director().isPaused());
    }
}

TEST_F(Dialogs, OnlyAnEarlyQuitGivesThePowerBack)
{
    // The limit is the same as for a free restart: at 80 seconds the 3 power come back and 5
    // becomes 8, at 79 they are lost.
    for (const auto& [clock, power] : {std::pair{80, 8}, {79, 5}}) {
        play(8, 1, {{StoreKey::power, 5}});
        pause();
        GameScene::gTime = clock;
        game->tapPicture("pause_menu_02.png");
        game->waitFor<LevelScene>(1);
        game->wait(2);
        EXPECT_EQ(gameData().power, power);
    }
}

TEST_F(Dialogs, ThePauseSwitchesAreStoredAndHeard)
{
    play();
    pause();
    game->tapPicture("pause_ui_music_0.png");
    game->tapPicture("pause_ui_effect_0.png");
    game->tapPicture(closeButton);
    game->wait(0.5);
    EXPECT_THAT(game->savedValues(), IsSupersetOf(Saved{{StoreKey::musicOff, 1}, {StoreKey::soundOff, 1}}));
    EXPECT_THAT(game->platform().audibleLoops(), IsEmpty());

    pause();
    game->tapPicture("pause_ui_music_1.png");
    EXPECT_EQ(game->saved(StoreKey::musicOff), 0);
    // With music back on and effects still off, the level music must be the one loop that is
    // heard, without any kitchen sound.
    EXPECT_THAT(game->platform().audibleLoops(), ElementsAre(Music::level));
}

TEST_F(Dialogs, OvertimeIsPaidOnceAndOnlyWithEnoughCash)
{
    play(8, 1, {{StoreKey::cash, 9}});
    // The stage is 40 coins short of its goal, and this difference is what the dialog has to show.
    gameData().levelMoney = static_cast<int>(gameData().passMoney) - 40;
    EXPECT_THAT(game->texts(open<OverTimeLayer>(0)), IsSupersetOf({"40", "Only 40 more coins to go!"}));
    game->tapPicture("jsjs_jxan.png");
    EXPECT_TRUE(wasRefused());

    // Overtime costs 10 cash, so 9 was refused above. From 25, one payment leaves 15, while a
    // second tap that also paid would leave 5.
    gameData().cash = 25;
    tapTwice(game->picture("jsjs_jxan.png"));
    EXPECT_EQ(gameData().cash, 15u);
    EXPECT_NEAR(GameScene::gTime, 20, 1);
    EXPECT_FALSE(game->find<OverTimeLayer>());
}

TEST_F(Dialogs, OvertimeTicksOffTheMoneyWhenOnlyGuestsAreMissing)
{
    play(8, 3);
    // One coin above the goal leaves guests as the one thing missing, so the dialog ticks off the
    // money.
    gameData().levelMoney = static_cast<int>(gameData().passMoney) + 1;
    EXPECT_THAT(game->texts(open<OverTimeLayer>(2)), Contains("Guests still to serve: 2"));
    EXPECT_TRUE(game->picture("jsjs_tick.png"));
}

TEST_F(Dialogs, ASeatBoughtEarlyIsPaidOnce)
{
    play(2, 1, {{StoreKey::cash, 25}});
    // 1002 is the tag of the locked seat's button and also the seat id in the save key checked
    // below.
    openWith<NoWaitUnlock>(1002);
    tapTwice(game->picture("public_an_zs.png"));
    EXPECT_EQ(gameData().cash, 15u);
    EXPECT_EQ(game->saved(StoreKey::cash), 15);
    EXPECT_EQ(game->saved(StoreKey::seatBought(1002)), 1);
    EXPECT_FALSE(game->find<NoWaitUnlock>());
}

TEST_F(Dialogs, AWinIsSettledInOneWriteAndItsAwardsArePaidOnce)
{
    play(8, 3, {{StoreKey::coins, 100}, {StoreKey::cash, 5}, {StoreKey::power, 7}});
    const int stars = gameData().totalStars;
    const int writes = ConfigXml::writeCount;
    gameData().levelMoney = 300;
    // The dialog is not added to a scene: the settlement happens in initSkin itself, before
    // anything is shown.
    ClosingWinLayer::create()->initSkin(3);
    EXPECT_EQ(ConfigXml::writeCount, writes + 1);
    // The 300 earned coins join the 100 saved ones, and the stage awards add 1 cash and 2 power.
    // Stage 8-3 is number 24 at three stages a level, so progress moves to 25 and level 9 opens.
    Saved expected{{StoreKey::coins, 400},
                   {StoreKey::cash, 6},
                   {StoreKey::power, 9},
                   {StoreKey::stageStars(8, 3), 3},
                   {StoreKey::stageCashAward(8, 3), 1},
                   {StoreKey::stagePowerAward(8, 3), 2},
                   {StoreKey::unlockedLevel, 9},
                   {StoreKey::stageProgress, 25},
                   {StoreKey::winsSinceBonusGame, 1}};
    EXPECT_THAT(game->savedValues(), IsSupersetOf(expected));

    // Replays pay the earned coins and count towards the bonus game again, but not the awards. The
    // second one ends with 2 stars and must leave the saved 3 in place.
    for (const int replayStars : {3, 2}) {
        // The stage is chosen again before each replay, so that the settlement applies to 8-3
        // whatever the last win made current.
        gameData().currentLevel = 8;
        gameData().currentStage = 3;
        ClosingWinLayer::create()->initSkin(replayStars);
        expected[StoreKey::coins] += 300;
        ++expected[StoreKey::winsSinceBonusGame];
        EXPECT_THAT(game->savedValues(), IsSupersetOf(expected));
    }
    EXPECT_EQ(gameData().totalStars, stars + 3);
}

TEST_F(Dialogs, ContinueOpensTheNextStageOnlyIfItCanBePlayed)
{
    // Continuing needs 3 power, so 2 is one too few. After 30-3 and 120-3 even 9 power does not
    // open a next stage. In every case the map comes up, with or without the request for the level
    // dialog.
    const struct {
        int level, stage, power;
        bool opensNext;
    } cases[] = {{8, 1, 3, true}, {8, 1, 2, false}, {30, 3, 9, false}, {120, 3, 9, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        play(expected.level, expected.stage, {{StoreKey::power, expected.power}});
        open<ClosingWinLayer>(2);
        static_cast<MenuItem*>(game->picture(wideButton)->parent())->activate();
        // Read before the map is waited for, while the request is still as the button left it.
        EXPECT_EQ(gameData().mapEntryRequest == MAP_ENTRY_LEVEL_DIALOG, expected.opensNext);
        game->waitFor<LevelScene>(1);
    }
}

TEST_F(Dialogs, TheFifthWinLeadsToTheBonusGameWithoutAnInterstitial)
{
    // Four wins are already saved, so this one is the fifth. It also has to count for the
    // calendar, although it goes on to the bonus game.
    play(8, 1, {{StoreKey::winsSinceBonusGame, 4}});
    open<ClosingWinLayer>(2);
    EXPECT_FALSE(sawInterstitial());
    EXPECT_EQ(game->saved(StoreKey::signInWinsToday), 1);
    game->tapPicture(wideButton);
    EXPECT_TRUE(runningScene()->childByTag(TAG_LITTLE_GAME_LAYER));
}

TEST_F(Dialogs, TheWinCountsForTheCalendarHoweverTheLastStarsActionEnds)
{
    play(8, 1);
    // These steps repeat the helper for opening a dialog without its wait, because the stars have
    // to be caught before they appear.
    level()->addChild(TopInformation::create(), 149);
    auto* dialog = ClosingWinLayer::create();
    dialog->initSkin(2);
    level()->addChild(dialog, 150);
    ASSERT_TRUE(game->waitUntil([&] { return dialog->hasLanded(); }));
    // Something stops every star on its way in, while they are still to come.
    int stars = 0;
    for (Sprite* sprite : game->all<Sprite>(dialog))
        if (sprite->frameName().starts_with("public_star_") && sprite->displayedOpacity() == 0) {
            // Stopping a star also drops whatever was to run at the end of its action. The
            // calendar entry and the buttons must therefore not depend on it.
            sprite->stopAllActions();
            ++stars;
        }
    ASSERT_EQ(stars, 2);
    game->settle(2);
    EXPECT_EQ(game->saved(StoreKey::signInWinsToday), 1);
    game->tapPicture(wideButton);
    EXPECT_TRUE(game->waitFor<LevelScene>(1)) << "its buttons act";
}

TEST_F(Dialogs, WinsAndLossesShareTheInterstitialPace)
{
    // With level 2 unlocked no result shows an interstitial, with level 5 the second of three
    // does, and with level 6 each one does.
    const std::pair<int, std::array<bool, 3>> cases[] = {
        {2, {false, false, false}}, {5, {false, true, false}}, {6, {true, true, true}}};
    for (const auto& [unlocked, expected] : cases) {
        play(unlocked);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // One win is followed by two losses in the same stage, so a separate count for each
            // kind of result would break the expected pattern.
            if (i == 0)
                open<ClosingWinLayer>(2);
            else
                open<ClosingLoseLayer>(LOSE_TARGETS);
            EXPECT_EQ(sawInterstitial(), expected[i]) << unlocked << ", result " << i;
        }
    }
}

TEST_F(Dialogs, ARetryIsPaidOnceAndCannotBeInterrupted)
{
    // A retry costs 3 power: 7 leaves 4, 3 leaves 0, and 2 is refused and stays.
    for (const auto& [power, left] : {std::pair{7, 4}, {3, 0}, {2, 2}}) {
        play(8, 1, {{StoreKey::power, power}});
        open<ClosingLoseLayer>(LOSE_TARGETS);
        game->tapPicture(wideButton);
        if (left < power) {
            // Once the retry is accepted, a second tap on it must not charge again, and the close
            // button must not lead away from it.
            game->tapPicture(wideButton);
            game->tapPicture(closeButton);
        }
        game->wait(1);
        EXPECT_EQ(game->saved(StoreKey::power), left);
        EXPECT_EQ(game->find<ReadyLayer>() != nullptr, left < power);
        // This member is static, so a pointer left in it would outlast the dialog that set it.
        EXPECT_FALSE(ClosingLoseLayer::powerLogo);
    }
}

TEST_F(Dialogs, AnUnlimitedHourThatEndsDuringARetryLeavesNoDebt)
{
    play(8, 1, {{StoreKey::power, 1}});
    gameData().grantInfinitePower();
    open<ClosingLoseLayer>(LOSE_TARGETS);
    game->tapPicture(wideButton);
    // The retry was accepted while it cost nothing, but the hour ends before the stage starts.
    // Taking the full 3 from the 1 that is left must stop at 0 and not go below.
    gameData().endInfinitePower();
    game->waitFor<ReadyLayer>(1);
    EXPECT_EQ(game->saved(StoreKey::power), 0);
}

TEST_F(Dialogs, EachTickTakesAPhoneLineUntilItIsWithdrawn)
{
    play();
    // With a single line the first tick uses it up and the second is refused. Withdrawing the
    // first frees the line for the other item.
    gameData().phoneLines = 1;
    phone();
    tickInPhone(GameScene::gFoodVec[0]);
    tickInPhone(GameScene::gFoodVec[1]);
    EXPECT_TRUE(wasRefused());
    tickInPhone(GameScene::gFoodVec[0]);
    tickInPhone(GameScene::gFoodVec[1]);
    EXPECT_FALSE(wasRefused());
    EXPECT_EQ(gameData().phoneLinesUsed, 1);

    game->tapPicture(closeButton);
    // The dialog is already closing, so this tick must be ignored. Closing without an order also
    // gives back the line that was held.
    tickInPhone(GameScene::gFoodVec[0]);
    game->wait(0.4);
    EXPECT_EQ(gameData().phoneLinesUsed, 0);
}

TEST_F(Dialogs, ThePhoneTicksNothingUntilItHasArrived)
{
    play();
    phone();
    // The phone is opened once just to learn where the first cell comes to rest. It is then closed
    // and opened again for the real check.
    const Vec2 cell =
        game->picture(GameScene::gFoodVec[0]->frameName(), game->find<PhoneLayer>())->worldBox().centre();
    game->tapPicture(closeButton);
    game->wait(1);

    game->tap(game->button(GameScene::phoneButtonTag));
    const auto* arriving = game->find<PhoneLayer>();
    ASSERT_TRUE(arriving);
    int tapsOnTheWay = 0;
    int ticks = 0;
    // Each tap lets some game time pass, which is what ends this loop. The sum catches a tick at
    // any moment of the arrival, even one that a later tap would withdraw.
    for (; arriving->isArriving(); ++tapsOnTheWay) {
        game->tap(cell);
        ticks += gameData().phoneLinesUsed;
    }
    // Guards against a loop that ended too early to test anything.
    EXPECT_GT(tapsOnTheWay, 5);
    EXPECT_EQ(ticks, 0) << "a tap where a cell will rest ticks it";
    game->tap(cell);
    EXPECT_EQ(gameData().phoneLinesUsed, 1);
}

TEST_F(Dialogs, ATapOnAPrizeOverThePhoneTicksNoCellBeneathIt)
{
    play();
    phone();
    const Vec2 onACell{170, 718};
    // Makes sure that a cell really lies under the point; otherwise the tap below would pass
    // without testing the prize dialog.
    ASSERT_TRUE(std::ranges::any_of(GameScene::gFoodVec, [&](const FoodIngredients* item) {
        return game->picture(item->frameName(), game->find<PhoneLayer>())->containsWorldPoint(onACell);
    }));
    for (int click = 0; click < 20 && !game->find<RouletteWinLayer>(); ++click)
        game->host(R"({"cmd":"clickedChaping"})");
    const Dialog* prize = game->waitFor<RouletteWinLayer>();
    ASSERT_TRUE(game->waitUntil([&] { return prize->hasArrived(); }));

    game->tap(onACell);
    game->wait(0.5);
    EXPECT_EQ(gameData().phoneLinesUsed, 0);
    EXPECT_TRUE(game->find<PhoneLayer>());
}

TEST_F(Dialogs, ANormalOrderKeepsItsLineUntilItArrives)
{
    play();
    // Two lines, so that the later refusal comes from the item being on its way already and not
    // from a lack of lines.
    gameData().phoneLines = 2;
    const FoodIngredients* item = GameScene::gFoodVec[0];
    // One coin less than the price must be refused; the coin added below makes the sum exact and
    // leaves 0.
    gameData().levelMoney = item->food.restockPrice - 1;
    phone();
    tickInPhone(item);
    game->tapPicture("dh_pt_an.png");
    EXPECT_TRUE(wasRefused());

    ++gameData().levelMoney;
    // Cash that is not saved yet: an order that spends none writes nothing at all.
    const int savedCash = game->saved(StoreKey::cash);
    // Memory now holds 3 more cash than the save, so a save made by the order would show in the
    // stored value as well as in the write count.
    gameData().cash = savedCash + 3;
    const int writes = ConfigXml::writeCount;
    tapTwice(game->picture("dh_pt_an.png"));
    EXPECT_EQ(gameData().levelMoney, 0);
    EXPECT_EQ(ConfigXml::writeCount, writes) << "it spends no cash, and saves nothing";
    EXPECT_EQ(game->saved(StoreKey::cash), savedCash);
    EXPECT_EQ(item->count, 9);
    phone();
    tickInPhone(item);
    EXPECT_TRUE(wasRefused());
    EXPECT_EQ(gameData().phoneLinesUsed, 1);
    // The goods and the release of the line come together: before this wait the count is 9 and the
    // line is taken, after it 18 and free.
    game->wait(4);
    EXPECT_EQ(item->count, 18);
    EXPECT_EQ(gameData().phoneLinesUsed, 0);
}

TEST_F(Dialogs, AnExpressOrderArrivesAtOnceForCash)
{
    play(8, 1, {{StoreKey::cash, 9}});
    const FoodIngredients* drink = GameScene::gDrinkVec.at(0);
    const int count = drink->count;
    gameData().levelMoney = 100;
    phone();
    tickInPhone(drink);
    game->tapPicture("dh_js_an.png");
    EXPECT_TRUE(wasRefused());

    // The tenth cash covers the express price. The stock is checked without any wait, and the
    // restock price in coins is still charged on top.
    ++gameData().cash;
    game->tapPicture("dh_js_an.png");
    EXPECT_EQ(drink->count, count + 10);
    EXPECT_EQ(gameData().cash, 0u);
    EXPECT_EQ(game->saved(StoreKey::cash), 0) << "spent cash is saved at once";
    EXPECT_EQ(gameData().levelMoney, 100 - drink->food.restockPrice);
    EXPECT_EQ(gameData().phoneLinesUsed, 0);
}

TEST_F(Dialogs, TheWheelsCoinsAreTakenOnlyWhenAWheelOpens)
{
    // The wheel costs 500 coins: 499 is refused, and 1200 leaves 700 even after a double tap. If a
    // wheel is already open, the coins stay.
    const struct {
        unsigned coins;
        bool wheelIsOpen;
        unsigned left;
    } cases[] = {{499, false, 499}, {500, false, 0}, {1200, false, 700}, {500, true, 500}};
    for (const auto& expected : cases) {
        start({.saved = savedAt(8, 1, {{StoreKey::coins, expected.coins}})}).goToMap();
        if (expected.wheelIsOpen)
            runningScene()->addChild(Node::create(), 100, TAG_ROULETTE);
        HintLayer::open(HINT_ROULETTE);
        // A second notice asked for while the first is open must not be stacked on it, so one is
        // expected below.
        HintLayer::open(HINT_RATE);
        game->settle();
        EXPECT_EQ(game->all<HintLayer>().size(), 1u);
        tapTwice(game->picture("hint_b_an.png"));
        EXPECT_EQ(gameData().coins, expected.left);
        EXPECT_EQ(runningScene()->childByTag(TAG_ROULETTE) != nullptr, expected.coins >= 500);
        EXPECT_EQ(game->find<HintLayer>() != nullptr, expected.coins < 500);
    }
}

TEST_F(Dialogs, ThePowerNoticeLeadsToTheShopAndLaterToAVideo)
{
    for (const int unlocked : {3, 4}) {
        start({.saved = savedAt(unlocked, 1, {{StoreKey::power, 2}})}).goToMap();
        openLevel(*game, unlocked);
        game->tapPicture(wideButton);
        auto* notice = game->waitFor<HintLayer>(1);
        // The way to the wheel is offered from level 4 on; with level 3 unlocked the notice has no
        // such button.
        EXPECT_EQ(game->button(HINT_ROULETTE, notice) != nullptr, unlocked == 4);
        game->tap(game->button(HINT_NO_POWER, notice));
        EXPECT_FALSE(game->find<HintLayer>());
        EXPECT_FALSE(game->find<CheckedLayer>());
        EXPECT_TRUE(game->find<LevelScene>()->childByTag(TAG_STORE));
    }
}

} // namespace
} // namespace zelvit::test
