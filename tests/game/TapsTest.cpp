// Taps that come too soon: on a dialog that is still sliding in, and the second tap of a double tap, which
// acts on nothing that the first one opened or uncovered.

#include "core/sound/Sounds.h"
#include "core/state/AchievementData.h"
#include "core/ui/Utils.h"
#include "economy/StoreLayer.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelAddButton.h"
#include "hub/LevelButton.h"
#include "hub/SettingLayer.h"
#include "level/dialogs/ClosingLoseLayer.h"
#include "level/dialogs/ClosingWinLayer.h"
#include "level/dialogs/NoWaitUnlock.h"
#include "level/dialogs/OverTimeLayer.h"
#include "level/dialogs/PauseLayer.h"
#include "level/dialogs/ReadyLayer.h"
#include "level/scene/GameScene.h"
#include "rewards/AchievementLayer.h"
#include "rewards/SignInLayer.h"
#include "support/GameTest.h"
#include "support/Lessons.h"
#include "support/Progress.h"
#include "tutorial/NewGuideLayer.h"

#include <glm/geometric.hpp>

namespace zelvit::test {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::UnorderedElementsAre;

constexpr double frameSeconds = 1.0 / 60;
constexpr int today = 1250303;

/// What a tap left behind, as far as the player can tell.
struct Outcome {
    bool running = false;
    std::string screen;
    std::vector<std::string> dialogs;
    /// On disk, and in the game's memory, which the restaurant saves later.
    long long cash = 0, coins = 0, power = 0;
    long long cashHeld = 0, coinsHeld = 0, powerHeld = 0;
    int writes = 0;
    std::vector<std::string> hostRequests;
    std::vector<std::string> sounds;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << (outcome.running ? outcome.screen : "ended");
    for (const std::string& dialog : outcome.dialogs)
        *out << " + " << dialog;
    *out << "; saved " << outcome.cash << " cash, " << outcome.coins << " coins, " << outcome.power
         << " power; held " << outcome.cashHeld << ", " << outcome.coinsHeld << ", " << outcome.powerHeld
         << "; " << outcome.writes << " writes; host";
    for (const std::string& request : outcome.hostRequests)
        *out << ' ' << request;
    *out << "; " << outcome.sounds.size() << " sounds";
}

/// A player with plenty to lose: 3000 cash, 5000 coins and 20 power.
Saved savedWith(int level, int stage, const Saved& changes)
{
    Saved saved = changes;
    saved.merge(Saved{{StoreKey::cash, 3000}, {StoreKey::coins, 5000}, {StoreKey::power, 20}});
    return savedAt(level, stage, saved);
}

class TapsTest : public GameTest {
protected:
    /// On the map of that save, once its entry sequence is over.
    void onMap(int level, int stage, const Saved& changes, Size size = {640, 1136})
    {
        start({.saved = savedWith(level, stage, changes), .size = size}).goToMap();
        game->wait(1);
    }

    /// What the player holds in memory: cash, coins and power.
    using Purse = std::tuple<long long, long long, long long>;
    static Purse purse()
    {
        const GameData& data = gameData();
        return {data.cash, data.coins, data.power};
    }
    /// Nothing is spent since then; the milestone reward of the map may come in meanwhile.
    static void expectNothingSpentSince(const Purse& before)
    {
        const Purse now = purse();
        EXPECT_GE(std::get<0>(now), std::get<0>(before));
        EXPECT_GE(std::get<1>(now), std::get<1>(before));
        EXPECT_EQ(std::get<2>(now), std::get<2>(before));
    }

    /// Starts counting what happens from here.
    void beginCounting()
    {
        game->takeEvents();
        writesBefore_ = ConfigXml::writeCount;
    }

    Outcome outcome()
    {
        Outcome outcome;
        Saved saved = game->savedValues();
        outcome.cash = saved[StoreKey::cash];
        outcome.coins = saved[StoreKey::coins];
        outcome.power = saved[StoreKey::power];
        outcome.writes = ConfigXml::writeCount - writesBefore_;
        const Game::Events events = game->takeEvents();
        outcome.hostRequests = events.host;
        outcome.sounds = events.sounds;
        outcome.running = game->isRunning();
        if (!outcome.running)
            return outcome;
        const GameData& data = gameData();
        outcome.cashHeld = data.cash;
        outcome.coinsHeld = data.coins;
        outcome.powerHeld = data.power;
        outcome.screen = screen();
        for (const Dialog* dialog : game->all<Dialog>())
            outcome.dialogs.push_back(classNameOf(*dialog));
        return outcome;
    }

    /// A tap if the game still runs, else the same time.
    void tapIfRunning(Vec2 point)
    {
        if (game->isRunning())
            game->tap(point);
        else
            game->wait(2 * frameSeconds);
    }

    std::string screen() const
    {
        if (runningScene()->childByTag(TAG_LEVEL_LAYER))
            return "map";
        if (runningScene()->childByTag(TAG_GAME_LAYER))
            return game->find<ReadyLayer>() ? "stage, just started" : "stage";
        if (runningScene()->childByTag(TAG_LITTLE_GAME_LAYER))
            return "bonus game";
        return "another screen";
    }

    int writesBefore_ = 0;
};

template <class Case>
std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// The way to each button, from the map of the save.

void stayOnMap(Game&) {}

void toLevelDialog(Game& game)
{
    openLevel(game, gameData().unlockedLevel);
}

void toSettings(Game& game)
{
    game.tapPicture("level_setting_btn.png");
    game.settle();
}

void toLanguageNotice(Game& game)
{
    toSettings(game);
    game.tapPicture("sz_yy_0_9.png");
    game.settle();
}

void toHubMenu(Game& game)
{
    game.tapPicture("more_toggle.png");
    game.settle();
}

void toIngredients(Game& game)
{
    openFromHubMenu(game, "level_scsj.png");
}

void toKitchenUpgrades(Game& game)
{
    openFromHubMenu(game, "level_cfsj.png");
}

void toRecipeBook(Game& game)
{
    openFromHubMenu(game, "level_cp.png");
}

void toAchievements(Game& game)
{
    openFromHubMenu(game, "level_cj.png");
}

void toCalendar(Game& game)
{
    game.tapPicture("level_sign_btn.png");
    game.waitFor<SignInLayer>();
}

void toWheelOffer(Game& game)
{
    game.tapPicture("level_mf.png");
    game.settle();
}

/// Returns as the ready banner goes, before the first guest comes in.
void toStageStart(Game& game)
{
    enterStage(game, gameData().unlockedLevel, gameData().currentStage);
    game.waitUntil([&] { return !game.find<ReadyLayer>(); });
}

void toStage(Game& game)
{
    toStageStart(game);
    game.wait(1);
}

void toPause(Game& game)
{
    toStage(game);
    game.tap(game.button(GameScene::pauseButtonTag));
    game.settle();
}

void toPhone(Game& game)
{
    toStage(game);
    game.tap(game.button(GameScene::phoneButtonTag));
    game.settle();
}

void toPayToSkip(Game& game)
{
    toStage(game);
    game.tap(game.button(1003));
    game.waitFor<NoWaitUnlock>();
}

/// The clock runs out before the first guest comes in, so the restaurant is empty.
void toTimeOut(Game& game)
{
    toStageStart(game);
    GameScene::gTime = 0;
}

void toOvertimeOffer(Game& game)
{
    toTimeOut(game);
    game.waitFor<OverTimeLayer>();
}

void toLoss(Game& game)
{
    toOvertimeOffer(game);
    game.tapPicture("public_ui_close.png");
    game.waitFor<ClosingLoseLayer>();
}

void toWin(Game& game)
{
    toTimeOut(game);
    gameData().levelMoney = 3 * static_cast<int>(gameData().passMoney);
    gameData().moneyChanged = true;
    // It arrives once the stars have landed.
    game.waitFor<ClosingWinLayer>();
    game.wait(0.5);
}

/// How long the first frames of those noted were in sight.
double secondsInSight(const std::vector<bool>& sightings, long frames)
{
    const auto end = sightings.begin() + std::min<long>(frames, std::ssize(sightings));
    return static_cast<double>(std::count(sightings.begin(), end, true)) * frameSeconds;
}

// The double taps

struct DoubleTapCase {
    const char* name;
    void (*way)(Game&);
    Vec2 point;
    /// What a single tap leads to: the screen, and the dialogs on it.
    std::string screen;
    std::vector<std::string> dialogs;
    int level = 12, stage = 1;
    Saved changes{};
    /// Where the second tap lands, from the first: anywhere within a finger's double-tap reach.
    Vec2 nudge{0, 0};
};

void PrintTo(const DoubleTapCase& c, std::ostream* out)
{
    *out << c.name;
}

class DoubleTap : public TapsTest, public testing::WithParamInterface<DoubleTapCase> {
protected:
    /// The second tap comes `gap` seconds after the first has ended; each is a press, a frame and a release.
    Outcome tapAt(Vec2 point, double gap, bool twice)
    {
        const DoubleTapCase& c = GetParam();
        onMap(c.level, c.stage, c.changes);
        c.way(*game);
        beginCounting();
        game->tap(point);
        game->wait(gap);
        twice ? tapIfRunning(point + c.nudge) : game->wait(2 * frameSeconds);
        game->wait(1.2);
        Outcome result = outcome();
        // A second close may add a click of its own.
        result.sounds.clear();
        return result;
    }
};

TEST_P(DoubleTap, TheSecondTapActsOnNothingThatTheFirstOpenedOrUncovered)
{
    const DoubleTapCase& c = GetParam();
    for (const double gap : {0.05, 0.1, 0.15, 0.2, 0.3, 0.45}) {
        SCOPED_TRACE(testing::Message() << "second tap " << gap << " s later");
        const Outcome once = tapAt(c.point, gap, false);
        if (gap == 0.05) {
            EXPECT_EQ(once.screen, c.screen) << "a single tap";
            EXPECT_EQ(once.dialogs, c.dialogs) << "a single tap";
        }
        EXPECT_EQ(tapAt(c.point, gap, true), once);
    }
}

const Saved calendarButton{{StoreKey::signInDay, today},
                           {StoreKey::signInDays, 5},
                           {StoreKey::signInShown, 1},
                           {StoreKey::signInMissedDays, 2}};

/// Enough to claim the first two levels of signing in; the claim shows at the top of the list.
const Saved twoLevelsToClaim{{StoreKey::achievementProgress(ACH_SIGN_IN), 60}};
constexpr Vec2 claimButton{529, 786};
constexpr Vec2 hubMenuToggle{60, 60};

INSTANTIATE_TEST_SUITE_P(
    Map, DoubleTap,
    testing::Values(
        DoubleTapCase{"CashBalance", stayOnMap, {87, 1098}, "map", {"StoreLayer"}},
        DoubleTapCase{"CoinBalance", stayOnMap, {282, 1097}, "map", {"StoreLayer"}},
        DoubleTapCase{"PowerBalance", stayOnMap, {455, 1098}, "map", {"StoreLayer"}},
        DoubleTapCase{"LevelButton", stayOnMap, {419, 568}, "map", {"CheckedLayer"}},
        DoubleTapCase{"LevelDialogClose", toLevelDialog, {556, 924}, "map", {}},
        DoubleTapCase{"LevelDialogStart", toLevelDialog, {380, 318}, "stage, just started", {}},
        DoubleTapCase{"StartWithTooLittlePowerRight",
                      toLevelDialog,
                      {380, 318},
                      "map",
                      {"CheckedLayer", "HintLayer"},
                      12,
                      1,
                      {{StoreKey::power, 1}}},
        DoubleTapCase{"StartWithTooLittlePowerThenFiftyPointsRight",
                      toLevelDialog,
                      {380, 318},
                      "map",
                      {"CheckedLayer", "HintLayer"},
                      12,
                      1,
                      {{StoreKey::power, 1}},
                      {50, 0}},
        DoubleTapCase{"StartWithTooLittlePowerThenEightyPointsRight",
                      toLevelDialog,
                      {380, 318},
                      "map",
                      {"CheckedLayer", "HintLayer"},
                      12,
                      1,
                      {{StoreKey::power, 1}},
                      {80, 0}},
        DoubleTapCase{"StartWithTooLittlePowerLeft",
                      toLevelDialog,
                      {200, 318},
                      "map",
                      {"CheckedLayer", "HintLayer"},
                      12,
                      1,
                      {{StoreKey::power, 1}}},
        DoubleTapCase{"Settings", stayOnMap, {594, 50}, "map", {"SettingLayer"}},
        DoubleTapCase{"SettingsClose", toSettings, {516, 802}, "map", {}},
        DoubleTapCase{"LanguageUpperRight", toSettings, {410, 432}, "map", {"SettingLayer"}},
        DoubleTapCase{"LanguageUpperLeft", toSettings, {230, 432}, "map", {"SettingLayer"}},
        DoubleTapCase{"LanguageLowerLeft", toSettings, {230, 336}, "map", {"SettingLayer"}},
        DoubleTapCase{"LanguageLowerLeftThenItsConfirmation",
                      toSettings,
                      {230, 336},
                      "map",
                      {"SettingLayer"},
                      12,
                      1,
                      {},
                      {90, 97}},
        DoubleTapCase{"LanguageNoticeClose", toLanguageNotice, {536, 817}, "map", {"SettingLayer"}},
        DoubleTapCase{"HubMenuIngredients", toHubMenu, {61, 305}, "map", {"UpgradeFoodLayer"}},
        DoubleTapCase{"HubMenuKitchen", toHubMenu, {61, 180}, "map", {"UpgradeKitchenLayer"}},
        DoubleTapCase{"HubMenuRecipes", toHubMenu, {185, 61}, "map", {"FoodMenuLayer"}},
        DoubleTapCase{"HubMenuAchievements", toHubMenu, {310, 61}, "map", {"AchievementLayer"}},
        DoubleTapCase{"IngredientsOk", toIngredients, {475, 85}, "map", {}},
        DoubleTapCase{"IngredientsClose", toIngredients, {584, 967}, "map", {}},
        DoubleTapCase{"KitchenUpgradesClose", toKitchenUpgrades, {583, 968}, "map", {}},
        DoubleTapCase{"RecipeBookClose", toRecipeBook, {583, 968}, "map", {}},
        DoubleTapCase{"AchievementsClose", toAchievements, {583, 968}, "map", {}},
        DoubleTapCase{
            "CalendarButton", stayOnMap, {594, 1020}, "map", {"SignInLayer"}, 12, 1, calendarButton},
        DoubleTapCase{"CalendarOk", toCalendar, {475, 85}, "map", {}, 12, 1, calendarButton},
        DoubleTapCase{"CalendarClose", toCalendar, {584, 1007}, "map", {}, 12, 1, calendarButton},
        DoubleTapCase{"WheelOffer", stayOnMap, {50, 1020}, "map", {"HintLayer"}},
        DoubleTapCase{"WheelOfferClose", toWheelOffer, {520, 855}, "map", {}},
        DoubleTapCase{
            "CalendarBuyBack", toCalendar, {165, 102}, "map", {"SignInLayer"}, 12, 1, calendarButton},
        DoubleTapCase{"MoreGames", stayOnMap, {499, 50}, "map", {}},
        // Then where the kitchen's button rests, and the ingredients' slides past.
        DoubleTapCase{"HubMenuToggleThenKitchen", stayOnMap, hubMenuToggle, "map", {}, 12, 1, {}, {1, 120}},
        // Then where the recipes' button rests, and the achievements' slides past.
        DoubleTapCase{"HubMenuToggleThenRecipes", stayOnMap, hubMenuToggle, "map", {}, 12, 1, {}, {125, 1}},
        // The claim rebuilds the list, and with it a new claim under the finger.
        DoubleTapCase{"AchievementClaim",
                      toAchievements,
                      claimButton,
                      "map",
                      {"AchievementLayer"},
                      12,
                      1,
                      twoLevelsToClaim}),
    nameOf<DoubleTapCase>);

// What must still act: the same button half a second on, and another button at once.

using StillActs = TapsTest;

/// After a tap, the wait that brings the next press half a second after the last.
constexpr double halfASecondOn = 0.5 - 2 * frameSeconds;

TEST_F(StillActs, TheBuyBackBuysAgainHalfASecondOnAndOkClosesRightAfter)
{
    Saved threeMissedDays = calendarButton;
    threeMissedDays[StoreKey::signInMissedDays] = 3;
    onMap(12, 1, threeMissedDays);
    toCalendar(*game);
    game->tap(Vec2{165, 102});
    game->wait(halfASecondOn);
    game->tap(Vec2{165, 102});
    game->wait(0.05);
    game->tap(Vec2{475, 102});
    game->wait(1.2);
    EXPECT_EQ(game->saved(StoreKey::signInMissedDays), 1);
    EXPECT_EQ(game->saved(StoreKey::signInDays), 7);
    EXPECT_FALSE(game->find<SignInLayer>());
}

TEST_F(StillActs, MoreGamesOpensAgainHalfASecondOnAndSettingsOpensRightAfter)
{
    onMap(12, 1, {});
    beginCounting();
    game->tap(Vec2{499, 50});
    game->wait(halfASecondOn);
    game->tap(Vec2{499, 50});
    game->wait(0.05);
    game->tap(Vec2{594, 50});
    game->wait(1.2);
    const Outcome after = outcome();
    EXPECT_THAT(after.hostRequests, ElementsAre("openUrl 10000", "openUrl 10000"));
    EXPECT_THAT(after.dialogs, ElementsAre("SettingLayer"));
}

TEST_F(StillActs, AClaimHalfASecondOnClaimsTheNextLevelAndCloseActsRightAfter)
{
    onMap(12, 1, twoLevelsToClaim);
    toAchievements(*game);
    game->tap(claimButton);
    game->wait(halfASecondOn);
    game->tap(claimButton);
    game->wait(0.05);
    game->tap(Vec2{583, 968});
    game->wait(1.2);
    EXPECT_EQ(game->saved(StoreKey::achievementLevel(ACH_SIGN_IN)), 2);
    EXPECT_FALSE(game->find<AchievementLayer>());
}

/// Seat 4 of level 20 is for sale for 10000 coins.
const Saved richEnoughForSeatFour{{StoreKey::coins, 20000}};

INSTANTIATE_TEST_SUITE_P(
    Restaurant, DoubleTap,
    testing::Values(
        DoubleTapCase{
            "PauseButton", toStage, {607, 1102}, "stage", {"PauseLayer"}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{"PauseClose", toPause, {530, 790}, "stage", {}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{"PauseQuit", toPause, {425, 475}, "map", {}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{
            "PauseRestart", toPause, {215, 475}, "stage, just started", {}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{
            "PhoneButton", toStage, {588, 145}, "stage", {"PhoneLayer"}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{"PhoneClose", toPhone, {582, 897}, "stage", {}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{"SeatLockedByLevel", toStage, {424, 743}, "stage", {"NoWaitUnlock"}, 3},
        DoubleTapCase{"PayToSkipClose", toPayToSkip, {526, 804}, "stage", {}, 3},
        DoubleTapCase{"OvertimeDecline",
                      toOvertimeOffer,
                      {558, 785},
                      "stage",
                      {"ClosingLoseLayer"},
                      20,
                      1,
                      richEnoughForSeatFour},
        DoubleTapCase{
            "OvertimeDeclineInLevelTwelve", toOvertimeOffer, {558, 785}, "stage", {"ClosingLoseLayer"}},
        DoubleTapCase{"OvertimePay", toOvertimeOffer, {385, 436}, "stage", {}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{"LossClose", toLoss, {557, 775}, "map", {}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{
            "LossRetry", toLoss, {320, 443}, "stage, just started", {}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{"WinClose", toWin, {557, 874}, "map", {}, 20, 1, richEnoughForSeatFour},
        DoubleTapCase{
            "WinContinue", toWin, {374, 404}, "map", {"CheckedLayer"}, 20, 1, richEnoughForSeatFour}),
    nameOf<DoubleTapCase>);

// The entrances

struct EntranceCase {
    const char* name;
    /// From the map as it appears, to the tap or the moment that opens the dialog.
    void (*open)(Game&);
    std::string dialog;
    int level = 12, stage = 1;
    Saved changes{};
};

void PrintTo(const EntranceCase& c, std::ostream* out)
{
    *out << c.name;
}

class Entrance : public TapsTest, public testing::WithParamInterface<EntranceCase> {
protected:
    static constexpr double watched = 2;

    /// Opens the dialog and answers it on the frame that it appears.
    Dialog* open()
    {
        const EntranceCase& c = GetParam();
        start({.saved = savedWith(c.level, c.stage, c.changes)}).goToMap();
        c.open(*game);
        game->waitUntil([this] { return dialog() != nullptr; }, 2);
        beginCounting();
        return dialog();
    }

    Dialog* dialog() const
    {
        for (Dialog* dialog : game->all<Dialog>())
            if (classNameOf(*dialog) == GetParam().dialog)
                return dialog;
        return nullptr;
    }

    /// What the dialog shows once it has arrived: where its buttons and its first picture rest, and how large
    /// each button is.
    struct Rest {
        std::vector<Vec2> buttons;
        std::vector<float> scales;
        Vec2 corner;
        /// After each frame since it came, whether it was in sight.
        std::vector<bool> sightings;
    };

    std::vector<MenuItem*> shownButtons(Dialog* dialog) const
    {
        // A list clips away the rows that lie beyond it.
        const auto isClipped = [](const Node* button) {
            for (const Node* above = button->parent(); above; above = above->parent())
                if (above->clipsPoint(button->worldBox().centre()))
                    return true;
            return false;
        };
        std::vector<MenuItem*> buttons;
        for (MenuItem* button : game->all<MenuItem>(dialog))
            if (isButton(button) && button->displayedOpacity() > 0 && !isClipped(button))
                buttons.push_back(button);
        return buttons;
    }

    Rest rest()
    {
        Dialog* arrived = open();
        const std::vector<bool> sightings = game->sightings(arrived, 3);
        Rest rest{{}, {}, game->all<Sprite>(arrived).front()->worldBox().origin, sightings};
        for (const MenuItem* button : shownButtons(arrived)) {
            rest.buttons.push_back(button->worldBox().centre());
            rest.scales.push_back(button->scale());
        }
        return rest;
    }

    /// Whether a player can have seen the dialog that many frames after it came: it has been in sight for
    /// half a second, its panel rests and its buttons have ended their pop-in, to the last bounce.
    bool isArriving(const Rest& rest, long frames)
    {
        Dialog* arriving = dialog();
        if (secondsInSight(rest.sightings, frames) < 0.5 - frameSeconds / 2 ||
            game->all<Sprite>(arriving).front()->worldBox().origin != rest.corner)
            return true;
        for (Node* node : game->nodes(arriving))
            if (isButton(node) && node->displayedOpacity() < 255)
                return true;
        std::vector<float> scales;
        for (const MenuItem* button : shownButtons(arriving))
            scales.push_back(button->scale());
        return scales != rest.scales;
    }

    /// Taps after that many frames of the entrance, and answers what happened in the time watched.
    Outcome tapAfter(long frames, std::optional<Vec2> point)
    {
        open();
        game->wait(frames * frameSeconds);
        if (point)
            tapIfRunning(*point);
        game->wait(watched - (frames + (point ? 2 : 0)) * frameSeconds);
        return outcome();
    }
};

TEST_P(Entrance, ADialogTakesNoTapUntilItHasArrivedAndEveryButtonActsFromThen)
{
    const Rest arrived = rest();
    ASSERT_THAT(arrived.buttons, Not(IsEmpty()));
    const Outcome untouched = tapAfter(0, std::nullopt);
    std::vector<std::string> taken;
    long frame = 0;
    for (;; ++frame) {
        open();
        game->wait(frame * frameSeconds);
        if (!isArriving(arrived, frame))
            break;
        for (const Vec2 button : arrived.buttons)
            if (const Outcome tapped = tapAfter(frame, button); tapped != untouched)
                taken.push_back((testing::Message() << "frame " << frame << ", (" << button.x << ", "
                                                    << button.y << "): " << testing::PrintToString(tapped))
                                    .GetString());
        if (frame > 120) {
            ADD_FAILURE() << "the dialog never comes to rest";
            break;
        }
    }
    EXPECT_THAT(taken, IsEmpty()) << "untouched: " << testing::PrintToString(untouched);

    for (const Vec2 button : arrived.buttons)
        EXPECT_NE(tapAfter(frame, button), untouched)
            << "on frame " << frame << ", once it has arrived, the button at (" << button.x << ", "
            << button.y << ") acts";
}

void openShop(Game& game)
{
    game.wait(1);
    game.tap(Vec2{282, 1097});
}

void openLevelDialog(Game& game)
{
    game.wait(1);
    game.tap(game.button(12));
}

void openPayToSkip(Game& game)
{
    game.wait(1);
    toStage(game);
    game.tap(game.button(1003));
}

/// The pause dialog has no buttons that pop in: only the half second holds it back.
void openPause(Game& game)
{
    game.wait(1);
    toStage(game);
    game.tap(game.button(GameScene::pauseButtonTag));
}

void openLoss(Game& game)
{
    game.wait(1);
    toOvertimeOffer(game);
    game.tapPicture("public_ui_close.png");
}

void openIngredients(Game& game)
{
    game.wait(1);
    toHubMenu(game);
    game.tapPicture("level_scsj.png");
}

void openCalendar(Game& game)
{
    game.wait(1);
    game.tapPicture("level_sign_btn.png");
}

/// The calendar opens as the map appears.
void waitForCalendar(Game&) {}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Entrance,
    testing::Values(
        EntranceCase{"Shop", openShop, "StoreLayer"},
        EntranceCase{"LevelDialog", openLevelDialog, "CheckedLayer"},
        EntranceCase{"PayToSkip", openPayToSkip, "NoWaitUnlock", 3},
        EntranceCase{"Loss", openLoss, "ClosingLoseLayer", 12, 3},
        EntranceCase{"Pause", openPause, "PauseLayer", 20, 1, richEnoughForSeatFour},
        EntranceCase{"Ingredients", openIngredients, "UpgradeFoodLayer", 12, 1, {{StoreKey::starsSpent, 4}}},
        EntranceCase{"CalendarFromItsButton", openCalendar, "SignInLayer", 12, 1, calendarButton},
        EntranceCase{
            "CalendarOnItsOwn",
            waitForCalendar,
            "SignInLayer",
            12,
            1,
            {{StoreKey::signInDays, 5}, {StoreKey::signInDay, 1250228}, {StoreKey::signInWinsToday, 5}}}),
    nameOf<EntranceCase>);

// The player's rhythm: a busy player taps every half second or so, and a dialog that comes meanwhile takes
// none of the taps that were meant for what lay there before. Once the player can have seen it, it takes
// them.

/// What the player sees once the taps are over.
struct Seen {
    bool running = true;
    std::string screen{};
    std::vector<std::string> dialogs{};
    /// Since the dialog came.
    long long cashSpent = 0, coinsSpent = 0, powerSpent = 0;
    std::vector<std::string> hostRequests{};

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << (seen.running ? seen.screen : "ended");
    for (const std::string& dialog : seen.dialogs)
        *out << " + " << dialog;
    *out << "; spent " << seen.cashSpent << " cash, " << seen.coinsSpent << " coins, " << seen.powerSpent
         << " power; host";
    for (const std::string& request : seen.hostRequests)
        *out << ' ' << request;
}

struct RhythmCase {
    const char* name;
    int level = 12, stage = 1;
    Saved changes{};
    /// From the map, up to where the dialog comes: by itself, or with the last tap of the way.
    void (*way)(Game&);
    bool (*came)(Game&);
    Vec2 point;
    /// Each is a run of taps on the point, in seconds after the dialog came: those whose last tap comes too
    /// soon, and what the player then sees; those whose last tap comes once the player can have seen the
    /// dialog, and what they lead to.
    std::vector<std::vector<double>> tooSoon;
    Seen untouched;
    std::vector<std::vector<double>> inTime{};
    Seen taken{};
    /// The clock to start at, for a case that needs a draw of its own.
    std::int64_t (*clock)() = nullptr;
};

void PrintTo(const RhythmCase& c, std::ostream* out)
{
    *out << c.name;
}

class Rhythm : public TapsTest, public testing::WithParamInterface<RhythmCase> {
protected:
    void startCase()
    {
        const RhythmCase& c = GetParam();
        Game::Options options{.saved = savedWith(c.level, c.stage, c.changes)};
        if (c.clock) {
            // The draw plays games of its own, and one runs at a time.
            TearDown();
            options.clock = c.clock();
        }
        start(std::move(options)).goToMap();
        game->wait(1);
        c.way(*game);
    }

    /// Frames from the end of the way until the dialog comes.
    long framesUntilItComes()
    {
        startCase();
        long frames = 0;
        for (; !GetParam().came(*game); ++frames) {
            if (frames > 300 * 60)
                throw std::runtime_error("the dialog does not come");
            game->frame();
        }
        return frames;
    }

    Seen seenAfter(const std::vector<double>& taps, long comesAfter)
    {
        const RhythmCase& c = GetParam();
        startCase();
        const double came = game->secondsPlayed() + static_cast<double>(comesAfter) * frameSeconds;
        const GameData& data = gameData();
        const auto purse = std::tuple(data.cash, data.coins, data.power);
        beginCounting();
        for (const double at : taps) {
            game->wait(came + at - game->secondsPlayed());
            EXPECT_EQ(c.came(*game), at >= 0) << "at " << at << " s";
            tapIfRunning(c.point);
        }
        game->wait(2);
        const Outcome after = outcome();
        if (!after.running)
            return {.running = false};
        return {.running = after.running,
                .screen = after.screen,
                .dialogs = after.dialogs,
                .cashSpent = std::get<0>(purse) - after.cashHeld,
                .coinsSpent = std::get<1>(purse) - after.coinsHeld,
                .powerSpent = std::get<2>(purse) - after.powerHeld,
                .hostRequests = after.hostRequests};
    }
};

TEST_P(Rhythm, ADialogTakesNoTapBeforeThePlayerCanHaveSeenItAndEveryTapFromThen)
{
    const RhythmCase& c = GetParam();
    const long comesAfter = framesUntilItComes();
    for (const auto& [rhythms, seen] : {std::pair(c.tooSoon, c.untouched), std::pair(c.inTime, c.taken)})
        for (const std::vector<double>& taps : rhythms) {
            SCOPED_TRACE(testing::Message() << "taps at " << testing::PrintToString(taps) << " s");
            EXPECT_EQ(seenAfter(taps, comesAfter), seen);
        }
}

/// A clock under which the level dialog, opened as the player comes to the map, brings the request for a
/// rating with it, as it does one time in fifty.
std::int64_t clockOfARatingRequest()
{
    static const std::int64_t clock = [] {
        for (Game::Options options{.saved = savedWith(12, 1, {})};
             options.clock < Game::Options{}.clock + 3600; ++options.clock) {
            Game game(options);
            game.goToMap();
            game.wait(1);
            game.tap(game.button(12));
            game.wait(0.4);
            if (runningScene()->childByTag(TAG_HINT))
                return options.clock;
        }
        throw std::runtime_error("no rating request in an hour");
    }();
    return clock;
}

/// The stage whose guests must all be served: no guest may walk out.
void toLastStageStart(Game& game)
{
    enterStage(game, gameData().unlockedLevel, stagesPerLevel);
    game.waitUntil([&] { return !game.find<ReadyLayer>(); });
}

void toLevelTwelve(Game& game)
{
    game.tap(game.button(12));
}

void toLanguageConfirmation(Game& game)
{
    toSettings(game);
    game.tap(Vec2{230, 432});
}

void toPauseFromTheFloor(Game& game)
{
    toStage(game);
    game.tap(game.button(GameScene::pauseButtonTag));
}

template <class T>
bool shows(Game& game)
{
    return game.find<T>() != nullptr;
}

bool showsTheLanguageConfirmation(Game& game)
{
    return game.picture("yyszcqts_0") != nullptr;
}

bool showsTheFloor(Game& game)
{
    return !game.find<ReadyLayer>();
}

constexpr Vec2 overtimePay{385, 436};
constexpr Vec2 lossRetry{320, 443};
constexpr Vec2 levelStart{320, 318};

INSTANTIATE_TEST_SUITE_P(
    Dialogs, Rhythm,
    testing::Values(
        RhythmCase{.name = "OvertimePayInLevelTwelve",
                   .way = toTimeOut,
                   .came = shows<OverTimeLayer>,
                   .point = overtimePay,
                   .tooSoon = {{0.4}, {0.48}, {0.55}, {-0.15, 0.4}},
                   .untouched = {.screen = "stage", .dialogs = {"OverTimeLayer"}},
                   .inTime = {{0.6}, {0.1, 0.6}},
                   .taken = {.screen = "stage", .cashSpent = 10}},
        RhythmCase{.name = "OvertimePayInLevelForty",
                   .level = 40,
                   .way = toTimeOut,
                   .came = shows<OverTimeLayer>,
                   .point = overtimePay,
                   .tooSoon = {{0.4}, {0.48}},
                   .untouched = {.screen = "stage", .dialogs = {"OverTimeLayer"}}},
        // The player idles until the first guest walks out; the advertisement comes with the dialog.
        RhythmCase{.name = "LossRetry",
                   .stage = 3,
                   .way = toLastStageStart,
                   .came = shows<ClosingLoseLayer>,
                   .point = lossRetry,
                   .tooSoon = {{0.4}, {0.48}, {0.55}, {-0.15, 0.4}},
                   .untouched = {.screen = "stage",
                                 .dialogs = {"ClosingLoseLayer"},
                                 .hostRequests = {R"({"cmd":"hideBanner"})", R"({"cmd":"showChaping"})"}},
                   .inTime = {{0.6}},
                   .taken = {.screen = "stage, just started",
                             .powerSpent = 3,
                             .hostRequests = {R"({"cmd":"hideBanner"})", R"({"cmd":"showChaping"})",
                                              R"({"cmd":"showBanner"})"}}},
        RhythmCase{.name = "LevelStart",
                   .way = toLevelTwelve,
                   .came = shows<CheckedLayer>,
                   .point = levelStart,
                   .tooSoon = {{0.3}, {0.48}},
                   .untouched = {.screen = "map", .dialogs = {"CheckedLayer"}},
                   .inTime = {{0.65}, {0.3, 0.7}},
                   .taken = {.screen = "stage, just started",
                             .powerSpent = 3,
                             .hostRequests = {R"({"cmd":"showBanner"})"}}},
        // The request comes as the level dialog's panel lands, with its Rate where Start will be.
        RhythmCase{.name = "LevelStartUnderARatingRequest",
                   .way = toLevelTwelve,
                   .came = shows<CheckedLayer>,
                   .point = levelStart,
                   .tooSoon = {{0.3, 0.55}, {0.3, 0.7}},
                   .untouched = {.screen = "map", .dialogs = {"CheckedLayer", "HintLayer"}},
                   .inTime = {{0.3, 0.85}},
                   // Rating takes the level dialog away with the request.
                   .taken = {.screen = "map", .hostRequests = {"openUrl 0"}},
                   .clock = clockOfARatingRequest},
        // English, 180 points from Spanish, is where the confirmation's OK shows.
        RhythmCase{.name = "LanguageConfirmation",
                   .way = toLanguageConfirmation,
                   .came = showsTheLanguageConfirmation,
                   .point = {410, 432},
                   .tooSoon = {{0.15}, {0.3}, {0.45}},
                   .untouched = {.screen = "map", .dialogs = {"SettingLayer"}},
                   .inTime = {{0.55}, {0.3, 0.6}},
                   .taken = {.running = false}},
        // The panel is in sight some frames after the dialog comes, and is seen for half a second from then.
        RhythmCase{.name = "PauseClose",
                   .level = 20,
                   .changes = richEnoughForSeatFour,
                   .way = toPauseFromTheFloor,
                   .came = shows<PauseLayer>,
                   .point = {530, 790},
                   .tooSoon = {{0.4}, {0.55}},
                   .untouched = {.screen = "stage", .dialogs = {"PauseLayer"}},
                   .inTime = {{0.7}},
                   .taken = {.screen = "stage"}},
        RhythmCase{.name = "PauseQuit",
                   .way = toPauseFromTheFloor,
                   .came = shows<PauseLayer>,
                   .point = {425, 475},
                   .tooSoon = {{0.45}, {0.55}},
                   .untouched = {.screen = "stage", .dialogs = {"PauseLayer"}},
                   .inTime = {{0.7}},
                   // Leaving gives the stage's power back.
                   .taken = {.screen = "map", .powerSpent = -3, .hostRequests = {R"({"cmd":"hideBanner"})"}}},
        // The floor is no dialog: a seat is bought as soon as the floor shows.
        RhythmCase{.name = "SeatOnTheFloor",
                   .level = 20,
                   .changes = richEnoughForSeatFour,
                   .way = toStageStart,
                   .came = showsTheFloor,
                   .point = {559, 743},
                   .tooSoon = {},
                   .untouched = {},
                   .inTime = {{0.05}, {0.2}},
                   .taken = {.screen = "stage", .coinsSpent = 10000}}),
    nameOf<RhythmCase>);

// What the player has seen, on a tall screen and a wide one

class Sight : public TapsTest, public testing::WithParamInterface<Size> {
protected:
    void onMap(int level, int stage, const Saved& changes = {})
    {
        TapsTest::onMap(level, stage, changes, GetParam());
    }
    /// At a point of the design space.
    void tapAt(Vec2 point) { game->tapAt(point.x, point.y); }
};

INSTANTIATE_TEST_SUITE_P(, Sight, testing::Values(Size{640, 1136}, Size{768, 1024}),
                         [](const auto& size) { return size.index == 0 ? "tall" : "wide"; });

TEST_P(Sight, ADialogSeesNothingOfItsHalfSecondInTheBackground)
{
    constexpr Vec2 quit{425, 475};
    const auto pauseAndGoAway = [this] {
        onMap(12, 1);
        toPauseFromTheFloor(*game);
        // The panel is on its way in, and partly on the screen.
        game->wait(0.15);
        ASSERT_TRUE(game->isInSight(game->find<PauseLayer>()));
        game->background();
        game->wait(1);
        game->foreground();
    };
    pauseAndGoAway();
    game->wait(0.2);
    tapAt(quit);
    game->wait(1);
    EXPECT_TRUE(runningScene()->childByTag(TAG_GAME_LAYER)) << "the tap came 0.35 s after the pause came";
    EXPECT_TRUE(game->find<PauseLayer>());

    // Seen long enough, in the foreground.
    pauseAndGoAway();
    game->wait(0.6);
    tapAt(quit);
    game->wait(1);
    EXPECT_FALSE(runningScene()->childByTag(TAG_GAME_LAYER));

    // What had arrived before stays arrived.
    onMap(12, 1);
    toPauseFromTheFloor(*game);
    game->settle();
    game->background();
    game->wait(1);
    game->foreground();
    tapAt(quit);
    game->wait(1);
    EXPECT_FALSE(runningScene()->childByTag(TAG_GAME_LAYER));
}

TEST_P(Sight, APanelShownAgainIsSeenAnewByItself)
{
    constexpr Vec2 spanish{230, 432}, cancel{536, 817}, musicSwitch{320, 696};
    for (const double after : {frameSeconds, 0.3, 0.7}) {
        SCOPED_TRACE(testing::Message() << "the switch " << after << " s after the panel came back");
        onMap(12, 1);
        toSettings(*game);
        tapAt(spanish);
        game->settle();
        tapAt(cancel);
        ASSERT_FALSE(game->picture("yyszcqts_"));
        game->wait(after);
        tapAt(musicSwitch);
        game->wait(0.1);
        EXPECT_EQ(game->saved(StoreKey::musicOff), after > 0.5) << "the music goes off only once it is seen";
    }
}

TEST_P(Sight, ADialogHiddenOrTakenAwayForAMomentIsSeenAnewOnceItIsBack)
{
    constexpr Vec2 close{516, 802};
    const struct {
        const char* name;
        void (*away)(Node& dialog);
        void (*back)(Node& dialog, Node& parent, int z);
    } ways[] = {
        {"hidden", [](Node& dialog) { dialog.setVisible(false); },
         [](Node& dialog, Node&, int) { dialog.setVisible(true); }},
        {"removed and added again", [](Node& dialog) { dialog.removeFromParent(); },
         [](Node& dialog, Node& parent, int z) { parent.addChild(&dialog, z); }},
    };
    for (const auto& way : ways) {
        for (const double after : {0.1, 0.6}) {
            SCOPED_TRACE(testing::Message() << way.name << ", tapped " << after << " s after it is back");
            onMap(12, 1);
            toSettings(*game);
            const Ref<SettingLayer> settings = game->find<SettingLayer>();
            Node* parent = settings->parent();
            const int z = settings->zOrder();
            ASSERT_TRUE(settings->hasArrived());
            way.away(*settings);
            game->wait(0.2);
            way.back(*settings, *parent, z);
            game->wait(after);
            tapAt(close);
            game->wait(1);
            EXPECT_EQ(game->find<SettingLayer>() == nullptr, after > 0.5) << "it closes only once it is seen";
        }
    }
}

TEST_P(Sight, ADialogWhoseButtonStopsPoppingStillArrivesAndItsButtonsAct)
{
    onMap(12, 1);
    game->tap(game->button(12));
    auto* entry = game->waitUntilShown<CheckedLayer>();
    // Something stops every action of its buttons half way through their pop-in.
    ASSERT_TRUE(game->waitUntil([&] {
        return std::ranges::any_of(game->all<MenuItem>(entry), [](const MenuItem* button) {
            return button->displayedOpacity() > 0 && button->displayedOpacity() < 255;
        });
    }));
    for (MenuItem* button : game->all<MenuItem>(entry))
        button->stopAllActions();
    game->settle(2); // It arrives all the same.
    for (const MenuItem* button : game->all<MenuItem>(entry))
        EXPECT_EQ(button->displayedOpacity(), 255);
    tapAt(levelStart);
    game->wait(1);
    EXPECT_EQ(gameData().power, 17) << "its Start acts";
}

TEST_P(Sight, TheMapThatTheWinDialogsContinueOpensTakesNoSecondTapOfIt)
{
    // The stage spends the last power, so the map asks for no next stage; level 15's button lies 129 points
    // from the Continue, within a double tap's reach.
    for (const double gap : {0.1, 0.6}) {
        SCOPED_TRACE(testing::Message() << "the level's button " << gap << " s after the Continue");
        onMap(16, 1, {{StoreKey::power, 3}});
        toWin(*game);
        const Vec2 next = Utils::setAbsolutePos(374, 404);
        game->tap(next);
        game->wait(gap);
        ASSERT_TRUE(runningScene()->childByTag(TAG_LEVEL_LAYER));
        ASSERT_LT(glm::distance(game->button(15)->worldBox().centre(), next), 150);
        ASSERT_FALSE(game->find<CheckedLayer>());
        game->tap(game->button(15));
        game->wait(1);
        EXPECT_EQ(game->find<CheckedLayer>() != nullptr, gap > 0.5);
    }
}

// The hub menu

class HubMenu : public TapsTest {
protected:
    static constexpr double watched = 2;
    /// After each frame since the unfolding tap, whether the menu was in sight.
    std::vector<bool> sightings;

    std::vector<MenuItem*> buttons() const { return game->all<MenuItem>(game->find<LevelAddButton>()); }

    /// Where the buttons rest once the menu has unfolded; notes when it came in sight.
    std::vector<Vec2> rest()
    {
        unfold();
        sightings = game->sightings(game->find<LevelAddButton>(), 3);
        std::vector<Vec2> points;
        for (const MenuItem* button : buttons())
            points.push_back(button->worldBox().centre());
        return points;
    }

    /// Where they rest, and half-way between neighbours, which the one further out slides past.
    static std::vector<Vec2> placesOf(const std::vector<Vec2>& rest)
    {
        std::vector<Vec2> places = rest;
        for (const Vec2 a : rest)
            for (const Vec2 b : rest)
                if ((a.x == b.x && a.y < b.y) || (a.y == b.y && a.x < b.x))
                    places.push_back((a + b) / 2.f);
        return places;
    }

    /// Whether a button is still on its way, or not yet fully shown.
    bool isMoving(const std::vector<Vec2>& rest) const
    {
        const std::vector<MenuItem*> shown = buttons();
        if (shown.size() != rest.size())
            return true;
        for (std::size_t i = 0; i < rest.size(); ++i)
            if (shown[i]->worldBox().centre() != rest[i] || shown[i]->displayedOpacity() < 255 ||
                shown[i]->scale() != 1)
                return true;
        return false;
    }

    void unfold()
    {
        onMap(12, 1, {});
        game->tap(hubMenuToggle);
    }

    /// Unfolds the menu, and folds it again that many seconds later.
    void begin(std::optional<double> fold)
    {
        unfold();
        if (fold) {
            game->wait(*fold);
            game->tap(hubMenuToggle);
        }
        beginCounting();
    }

    /// Taps after that many frames of the unfolding or folding, and answers what happened in the time
    /// watched.
    Outcome tapAfter(std::optional<double> fold, long frames, std::optional<Vec2> point)
    {
        begin(fold);
        game->wait(frames * frameSeconds);
        if (point)
            game->tap(*point);
        game->wait(watched - (frames + (point ? 2 : 0)) * frameSeconds);
        return outcome();
    }

    /// The taps that acted, frame by frame, as long as `moving` answers true.
    std::vector<std::string> takenWhile(std::optional<double> fold, const std::vector<Vec2>& places,
                                        const std::function<bool()>& moving, long& frame)
    {
        const Outcome untouched = tapAfter(fold, 0, std::nullopt);
        std::vector<std::string> taken;
        for (frame = 0;; ++frame) {
            begin(fold);
            game->wait(frame * frameSeconds);
            if (!moving())
                break;
            if (frame > 120) {
                ADD_FAILURE() << "the menu never comes to rest";
                break;
            }
            for (const Vec2 place : places)
                if (const Outcome tapped = tapAfter(fold, frame, place); tapped != untouched)
                    taken.push_back((testing::Message() << "frame " << frame << ", (" << place.x << ", "
                                                        << place.y << "): " << testing::PrintToString(tapped))
                                        .GetString());
        }
        return taken;
    }
};

TEST_F(HubMenu, ItsButtonsTakeNoTapWhileTheyUnfoldAndEachActsOnceItRests)
{
    const std::vector<Vec2> resting = rest();
    ASSERT_EQ(resting.size(), 4u);
    long frame = 0;
    // Like a dialog, it takes no tap before it has been in sight for half a second.
    const auto arriving = [&] {
        return secondsInSight(sightings, frame) < 0.5 - frameSeconds / 2 || isMoving(resting);
    };
    EXPECT_THAT(takenWhile(std::nullopt, placesOf(resting), arriving, frame), IsEmpty());
    EXPECT_GT(frame, 20) << "the slide takes 0.2 s, and the pop-in a third of a second more";

    std::vector<std::vector<std::string>> opened;
    for (const Vec2 button : resting)
        opened.push_back(tapAfter(std::nullopt, frame, button).dialogs);
    EXPECT_THAT(opened,
                UnorderedElementsAre(ElementsAre("UpgradeFoodLayer"), ElementsAre("UpgradeKitchenLayer"),
                                     ElementsAre("FoodMenuLayer"), ElementsAre("AchievementLayer")));
}

TEST_F(HubMenu, ItsButtonsTakeNoTapWhileTheyFold)
{
    const std::vector<Vec2> resting = rest();
    // Once the menu has rested, and while its buttons still pop in: the first toggle tap that is no double
    // tap.
    for (const double fold : {1.0, halfASecondOn}) {
        SCOPED_TRACE(fold == 1.0 ? "folded at rest" : "folded while its buttons pop in");
        long frame = 0;
        EXPECT_THAT(
            takenWhile(
                fold, placesOf(resting), [&] { return game->find<LevelAddButton>() != nullptr; }, frame),
            IsEmpty());
        EXPECT_GT(frame, 10) << "the fold takes 0.2 s";
    }
}

// The closing of a stage

using Closing = TapsTest;

TEST_F(Closing, TheFloorTakesNoTapFromTheClosingUntilOvertimeIsBought)
{
    const Vec2 seatFour{559, 743};
    const auto toClosing = [this] {
        onMap(20, 1, richEnoughForSeatFour);
        toTimeOut(*game);
    };
    toClosing();
    const double start = game->secondsPlayed();
    game->waitUntilShown<OverTimeLayer>(10);
    const double offered = game->secondsPlayed() - start;

    // While the goal mark is stamped, just before the offer.
    for (const int framesEarly : {3, 6, 12}) {
        SCOPED_TRACE(testing::Message() << framesEarly << " frames before the offer");
        toClosing();
        game->wait(offered - framesEarly * frameSeconds);
        ASSERT_FALSE(game->find<OverTimeLayer>());
        game->tap(seatFour);
        game->waitFor<OverTimeLayer>();
        EXPECT_EQ(gameData().coins, 20000u);
        EXPECT_EQ(game->saved(StoreKey::seatBought(1004)), 0);
    }

    // Frame by frame, the states that the stage goes through, on to the end of its overtime.
    toClosing();
    const auto* stage = runningScene()->childByTag<GameScene>(TAG_GAME_LAYER);
    std::vector<bool> closed{stage->isClosed()};
    game->watchFrames([&] {
        if (stage->isClosed() != closed.back())
            closed.push_back(stage->isClosed());
    });
    game->waitFor<OverTimeLayer>();
    game->tapPicture("jsjs_jxan.png");
    game->wait(1);
    ASSERT_FALSE(game->find<OverTimeLayer>());
    game->tap(seatFour);
    EXPECT_EQ(gameData().coins, 10000u) << "in overtime the seat is for sale again";
    EXPECT_EQ(game->saved(StoreKey::seatBought(1004)), 1);
    // The overtime runs out before its first guest comes in.
    GameScene::gTime = 0;
    EXPECT_TRUE(game->waitUntil([&] { return closed.size() > 3; }, 200));
    game->watchFrames({});
    EXPECT_THAT(closed, ElementsAre(false, true, false, true));
}

// Presses that something covers before they end

struct HeldPressCase {
    const char* name;
    /// Returns once the press may begin, before what covers it comes.
    void (*toPress)(Game&);
    Vec2 point;
    /// Whether the cover has come, so that the press can end.
    bool (*covered)(Game&);
    /// How long after the press may begin it does.
    std::vector<double> waits;
    int level = 12, stage = 1;
    Saved changes{};
};

void PrintTo(const HeldPressCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeldPress : public TapsTest, public testing::WithParamInterface<HeldPressCase> {};

TEST_P(HeldPress, ActsOnNothingOnceSomethingHasCoveredIt)
{
    const HeldPressCase& c = GetParam();
    for (const double wait : c.waits) {
        SCOPED_TRACE(testing::Message() << "pressed " << wait << " s after it may begin");
        start({.saved = savedWith(c.level, c.stage, c.changes)}).goToMap();
        c.toPress(*game);
        game->wait(wait);
        ASSERT_FALSE(c.covered(*game));
        const Purse before = purse();
        beginCounting();
        game->press(c.point);
        ASSERT_TRUE(game->waitUntil([&] { return c.covered(*game); }, 5));
        game->wait(1);
        game->release(c.point);
        game->wait(1);
        expectNothingSpentSince(before);
        const Outcome held = outcome();
        EXPECT_EQ(held.coins, held.coinsHeld);
        EXPECT_THAT(held.hostRequests, IsEmpty());
        EXPECT_EQ(std::ranges::count(held.dialogs, "CheckedLayer"), 0);
    }
}

/// The stage's time has run out, and the floor will close once its last guest has gone: at once, since none
/// has come.
void toTimeRunningOut(Game& game)
{
    toStageStart(game);
    GameScene::gTime = 0;
}

bool overtimeIsOffered(Game& game)
{
    return game.find<OverTimeLayer>() != nullptr;
}

/// The map as it appears, with the calendar still to open by itself.
void toMapBeforeTheCalendar(Game&) {}

bool calendarIsOpening(Game& game)
{
    return game.find<SignInLayer>() != nullptr;
}

const Saved calendarOnItsOwn{
    {StoreKey::signInDays, 5}, {StoreKey::signInDay, 1250228}, {StoreKey::signInWinsToday, 5}};

INSTANTIATE_TEST_SUITE_P(Cover, HeldPress,
                         testing::Values(HeldPressCase{"SeatFourAcrossTheOvertimeOffer",
                                                       toTimeRunningOut,
                                                       {559, 745},
                                                       overtimeIsOffered,
                                                       {0.1, 0.5, 1.0},
                                                       20,
                                                       1,
                                                       richEnoughForSeatFour},
                                         HeldPressCase{"LevelButtonAcrossTheCalendar",
                                                       toMapBeforeTheCalendar,
                                                       {419, 568},
                                                       calendarIsOpening,
                                                       {0},
                                                       12,
                                                       1,
                                                       calendarOnItsOwn}),
                         nameOf<HeldPressCase>);

// Presses held while an entrance begins over them, on a tall screen and a wide one

struct HeldAcrossEntrance {
    const char* name;
    Saved saved;
    /// Plays from the title up to the frames before the entrance, which it counts from.
    void (*way)(Game&);
    /// The entrance has begun: what comes is on the screen.
    bool (*came)(Game&);
    /// Where the press is held, in visible points.
    Vec2 (*point)(Game&);
    /// The lesson step that comes; none for a dialog.
    int step = GUIDE_NONE;
    /// Once it has arrived, a tap at the point moves the lesson on.
    bool goesOn = true;
};

class EntranceOverAHeldPress : public TapsTest, public testing::WithParamInterface<Size> {};

INSTANTIATE_TEST_SUITE_P(, EntranceOverAHeldPress, testing::Values(Size{640, 1136}, Size{768, 1024}),
                         [](const auto& size) { return size.index == 0 ? "tall" : "wide"; });

/// A fresh player, from the title on.
void freshToTheMap(Game& game)
{
    game.tap(visibleSize().centre());
}

bool showsLesson(Game& game)
{
    return game.find<NewGuideLayer>() != nullptr && NewGuideLayer::state != GUIDE_NONE;
}

bool showsCalendar(Game& game)
{
    return game.find<SignInLayer>() != nullptr;
}

template <int level>
Vec2 levelButton(Game& game)
{
    return game.button(level, game.all<LevelButton>().at(level - 1))->worldBox().centre();
}

Vec2 pauseButton(Game& game)
{
    return game.button(GameScene::pauseButtonTag)->worldBox().centre();
}

TEST_P(EntranceOverAHeldPress, ItsReleaseActsOnNothingAndATapOnceItHasArrivedActs)
{
    const HeldAcrossEntrance cases[] = {
        {"the map's first lesson", {}, freshToTheMap, showsLesson, levelButton<1>, GUIDE_MAP_1},
        // Replayed, the first stage teaches again; its first guest brings the lesson.
        {"the stage's first lesson", savedAt(3, 1),
         [](Game& game) {
             game.goToMap();
             enterStage(game, 1);
         },
         showsLesson, pauseButton, GUIDE_COOK_1},
        // Eggs that make no dish come off the grill as a failure, and the bin is all that the step leaves
        // open.
        {"the burnt dish's lesson", savedAt(2, 1, {{StoreKey::burntLessonDone, 0}}),
         [](Game& game) {
             game.goToMap();
             enterStage(game, 2);
             game.wait(4.5);
             startGrillingEggs(game, 2);
         },
         showsLesson, pauseButton, GUIDE_BURNT_1, false},
        {"the calendar at map entry", savedWith(12, 1, calendarOnItsOwn), [](Game& game) { game.goToMap(); },
         showsCalendar, levelButton<12>, GUIDE_NONE, false},
    };
    for (const HeldAcrossEntrance& c : cases) {
        SCOPED_TRACE(c.name);
        const auto toTheEntrance = [&] {
            start({.saved = c.saved, .size = GetParam()});
            c.way(*game);
        };
        // The game repeats exactly: the press begins a frame before the entrance does.
        toTheEntrance();
        long frames = 0;
        for (; !c.came(*game) && frames < 60 * 30; ++frames)
            game->frame();
        ASSERT_TRUE(c.came(*game));
        toTheEntrance();
        for (long frame = 1; frame < frames; ++frame)
            game->frame();
        ASSERT_FALSE(c.came(*game));
        const Vec2 point = c.point(*game);
        const Purse before = purse();
        beginCounting();
        game->press(point);
        ASSERT_TRUE(c.came(*game)) << "the entrance comes in the frame after the press";
        game->wait(0.3);
        game->release(point);
        game->wait(1);
        expectNothingSpentSince(before);
        EXPECT_EQ(NewGuideLayer::state, c.step) << "no step is skipped";
        // A lesson in the stage hides the advertisement; the player asked the host for nothing.
        const Outcome held = outcome();
        EXPECT_THAT(held.hostRequests, Each(R"({"cmd":"hideBanner"})"));
        EXPECT_THAT(held.dialogs, Each(Not(AnyOf("CheckedLayer", "PauseLayer"))));
        if (!c.goesOn)
            continue;

        game->settle();
        game->tap(point);
        game->wait(1);
        EXPECT_EQ(NewGuideLayer::state, c.step + 1) << "once read, a tap moves the lesson on";
        EXPECT_THAT(outcome().dialogs, Each(Not(AnyOf("CheckedLayer", "PauseLayer"))));
    }
}

// Taps that must act

using Retry = TapsTest;

TEST_F(Retry, ATapEatenWhileADialogSlidesOutDoesNotEatTheNextOne)
{
    onMap(12, 1, {});
    const Vec2 level = game->button(12, game->all<LevelButton>().at(11))->worldBox().centre();
    toSettings(*game);
    game->tap(Vec2{516, 802});
    game->wait(0.1);
    game->tap(level);
    EXPECT_FALSE(game->find<CheckedLayer>()) << "the tap while the settings slide out";
    game->wait(0.4);
    ASSERT_FALSE(game->find<SettingLayer>());
    game->tap(level);
    EXPECT_TRUE(game->waitFor<CheckedLayer>(1)) << "the tap again, 0.57 s after the close";
}

TEST_F(Retry, ATapFarFromACloseActsAsSoonAsTheClosingHasGone)
{
    onMap(12, 1, {});
    toSettings(*game);
    game->tap(Vec2{516, 802});
    game->wait(0.3);
    ASSERT_FALSE(game->find<SettingLayer>());
    game->tap(Vec2{282, 1097});
    EXPECT_TRUE(game->waitFor<StoreLayer>(1));
}

TEST_F(Retry, TwoStagesChosenInQuickSuccessionAreBothChosen)
{
    onMap(12, 3, {});
    toLevelDialog(*game);
    game->tap(game->picture("xg_bq_1_"));
    EXPECT_EQ(gameData().currentStage, 1u);
    game->wait(0.1);
    game->tap(game->picture("xg_bq_2_"));
    EXPECT_EQ(gameData().currentStage, 2u);
}

TEST_F(Retry, APauseEatenByTheReadyBannerActsWhenTappedAgainOnceItHasGone)
{
    const Vec2 pause{607, 1102};
    const auto toBanner = [this] {
        onMap(12, 1, {});
        enterStage(*game, 12, 1);
        game->waitUntilShown<ReadyLayer>(10);
    };
    toBanner();
    const double start = game->secondsPlayed();
    game->waitUntil([this] { return !game->find<ReadyLayer>(); });
    const double gone = game->secondsPlayed() - start;

    for (const auto& [before, after] : {std::pair(0.1, 0.2), std::pair(0.2, 0.1)}) {
        SCOPED_TRACE(formatText("%.1f s before the banner goes and %.1f s after", before, after));
        toBanner();
        game->wait(gone - before);
        ASSERT_TRUE(game->find<ReadyLayer>());
        game->tap(pause);
        game->wait(before + after - 2 * frameSeconds);
        ASSERT_FALSE(game->find<ReadyLayer>());
        EXPECT_FALSE(game->find<PauseLayer>()) << "the banner takes the first tap";
        game->tap(pause);
        EXPECT_TRUE(game->waitUntil([this] { return game->find<PauseLayer>(); }, 1)) << "the tap again";
    }
}

TEST_F(Retry, ATileOfTheRecipeBookClicksRightAfterItsTabIsChosen)
{
    onMap(40, 1, {});
    toRecipeBook(*game);
    game->tap(Vec2{245.5f, 856});
    game->wait(1);
    beginCounting();
    game->tap(Vec2{96.5f, 856});
    ASSERT_THAT(outcome().sounds, ElementsAre(Sfx::click)) << "the first tab shows its page";
    game->wait(0.15);
    game->tap(Vec2{124, 750});
    EXPECT_THAT(outcome().sounds, ElementsAre(Sfx::click)) << "the tile, 110 points from the tab";
}

TEST_F(Retry, ASecondBackWithinHalfASecondDoesNothingAndALaterOneActs)
{
    onMap(12, 1, {});
    game->back();
    game->wait(0.05);
    game->back();
    game->wait(0.3);
    ASSERT_TRUE(game->isRunning()) << "the second Back ended the game";
    EXPECT_EQ(screen(), "another screen") << "the first Back goes to the title";
    game->wait(0.2);
    game->back();
    EXPECT_FALSE(game->isRunning()) << "a later Back on the title ends the game";
}

} // namespace
} // namespace zelvit::test
