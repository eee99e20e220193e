/*
 * Runs the sign-in calendar in a simulated game and compares what the save file gains with what
 * the days should pay. The saves come from signedIn and are dated around `today`, where the game's
 * clock starts; the map then opens the calendar by itself if a day is due. takeGain counts from
 * its last call, so tests that care only about later gains first discard the payment of the day
 * itself. The later tests drag, press and cover the calendar, and follow its pages by the position
 * of the first day's box.
 */
#include "rewards/RewardsTest.h"

#include "core/state/AchievementData.h"
#include "economy/StoreLayer.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelButton.h"
#include "hub/LevelScene.h"
#include "rewards/RouletteLayer.h"
#include "rewards/SignInLayer.h"

namespace zelvit::test {
namespace {

// Stamps are compared with this one: a lower stamp was signed before today, an equal one today,
// and a higher one lies ahead of the clock.
constexpr int today = 1250303;
constexpr double oneDay = 24 * 3600;
constexpr const char* buyBack = "qd_bq_an.png";

// `days` counts the days signed so far. With the default five wins and a stamp before today the
// next day is due at once: signedIn(5, 1250302) gets day 6.
Saved signedIn(int days, int lastStamp, int wins = 5, int cash = 0)
{
    return savedAt(2, 1,
                   {{StoreKey::signInDays, days},
                    {StoreKey::signInDay, lastStamp},
                    {StoreKey::signInWinsToday, wins},
                    {StoreKey::cash, cash}});
}

class SignIn : public RewardsTest {
protected:
    void returnToMap()
    {
        // A new map scene checks afresh whether a day is due. The second of waiting lets the
        // calendar arrive and pay.
        director().replaceScene(LevelScene::createScene());
        game->wait(1);
    }

    /// The first day of the page in view.
    std::string firstDayShown()
    {
        // The boxes of all pages exist side by side, and those of earlier pages have their centre
        // left of 0. The search relies on the boxes coming in the order of the days.
        for (Sprite* box : game->pictures("qd_day_box"))
            if (box->worldBox().centre().x > 0)
                return game->texts(box).front();
        return {};
    }
};

TEST_F(SignIn, AWholeCyclePaysTheTableAndBeginsAgain)
{
    const auto coins = [](int n) { return Goods{.coins = n}; };
    const auto cash = [](int n) { return Goods{.cash = n}; };
    // Entry n - 1 is the pay of day n, with the bare values in the order coins, cash, power,
    // capacity. The cycle has 29 days, so the thirtieth entry is day 1 again.
    const Goods days[] = {
        coins(200),    cash(2), cash(2), {.power = 8},  cash(3),          coins(600), {1000, 2, 2}, cash(3),
        {0, 10, 0, 1}, cash(3), cash(3), coins(1000),   cash(4),          cash(4),    cash(4),      cash(4),
        coins(1500),   cash(5), cash(5), {0, 20, 0, 1}, cash(5),          cash(5),    coins(1500),  cash(6),
        cash(6),       cash(6), cash(6), coins(2000),   {3500, 12, 7, 1}, coins(200)};

    // Stamped today and without wins, this save has no day due on arrival, so day 1 is signed
    // inside the loop. The 100 cash is there for the two buy-backs.
    arrive(signedIn(0, today, 0, 100));
    for (int day = 1; day <= std::ssize(days); ++day) {
        SCOPED_TRACE(day);
        const bool wasMissed = day == 9 || day == 10;
        Goods expected = days[day - 1];
        if (wasMissed) {
            EXPECT_EQ(writesOfTap(buyBack), 1);
            // Sooner, the next tap on it would be the second of a double tap.
            game->wait(0.5);
            // A buy-back costs 10 cash and pays its day at once: day 9 gives 10 and nets 0, day 10
            // gives 3 and nets -7.
            expected.cash -= 10;
        } else {
            // Three days pass before day 8 is signed, so two have been missed. The next two rounds
            // buy them back as days 9 and 10 without moving the calendar date on.
            game->skip(day == 8 ? 3 * oneDay : oneDay);
            store(StoreKey::signInWinsToday, 5);
            returnToMap();
        }
        EXPECT_EQ(takeGain(), expected);
        // The button stays while a missed day is left: two after day 8, one after day 9, none
        // after day 10.
        EXPECT_EQ(game->picture(buyBack) != nullptr, day == 8 || day == 9);
        EXPECT_EQ(game->picture("qd_wx_an.png") != nullptr, day == 10);
        // The marks start over with the cycle: 29 of them after day 29, a single one after day 30.
        EXPECT_EQ(game->pictures("public_dg.png").size(), (day - 1) % 29 + 1u);
    }
    // Days that were bought back count as signed, and their price is the only cash spent.
    EXPECT_EQ(game->saved(StoreKey::achievementProgress(ACH_SIGN_IN)), 30);
    EXPECT_EQ(game->saved(StoreKey::achievementProgress(ACH_CASH_SPENT)), 20);
}

TEST_F(SignIn, OpensAfterFiveWinsOnALaterDateAndCountsTheMissedDays)
{
    // `day` and `missed` are what the save holds afterwards; where nothing opens they stay at 3
    // and 0. Missed days are capped by what is left of the cycle: after 26 the new day is 27, so
    // only 28 and 29 can be missing, however old the stamp. After day 29, or from a count outside
    // the cycle such as 77 or -4, day 1 begins with nothing missed.
    const struct {
        int days, last, wins;
        bool opens;
        int day, missed;
    } cases[] = {
        {3, 1250302, 4, false, 3, 0},  {3, today, 5, false, 3, 0},   {3, 1250304, 5, false, 3, 0},
        {3, 1250301, 5, true, 4, 1},   {3, 1250228, 5, true, 4, 4},  {3, 1241230, 5, true, 4, 0},
        {26, 1250220, 5, true, 27, 2}, {29, 1250220, 5, true, 1, 0}, {77, 1250220, 5, true, 1, 0},
        {-4, 1250220, 5, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(formatText("%d days up to %d", c.days, c.last));
        arrive(signedIn(c.days, c.last, c.wins));
        game->wait(0.5);
        EXPECT_EQ(game->find<SignInLayer>() != nullptr, c.opens);
        EXPECT_EQ(game->picture("level_sign_btn.png") != nullptr, c.opens);
        EXPECT_EQ(game->saved(StoreKey::signInDays), c.day);
        EXPECT_EQ(game->saved(StoreKey::signInMissedDays), c.missed);
    }
}

TEST_F(SignIn, AnInterruptedDayIsPaidExactlyOnce)
{
    const std::function<void()> interruptions[] = {
        [&] { powerCut(); },
        [&] { returnToMap(); },
        [&] {
            // The five wins in the save belong to the day before the skip. If the day was already
            // granted, they must not sign another one.
            game->skip(2 * oneDay);
            powerCut();
        },
    };
    for (const auto& interrupt : interruptions) {
        // The very first day and a later one; while the calendar slides in, and while the icon flies.
        for (const auto& [days, coins, wait] : {std::tuple{0, 200, 0.0}, {5, 600, 0.0}, {5, 600, 0.4}}) {
            arrive(signedIn(days, 1250302));
            const int writes = ConfigXml::writeCount;
            game->wait(wait);
            // With no wait the day is still ungranted and has to be paid after the interruption;
            // after 0.4 seconds it is granted and must not be paid again.
            const int granted = wait > 0 ? 1 : 0;
            ASSERT_EQ(game->saved(StoreKey::signInDays), days + granted);
            // The day and its goods reach the disk in a single write, so no power cut can separate
            // them.
            EXPECT_EQ(ConfigXml::writeCount - writes, granted);
            interrupt();
            game->wait(2);
            // arrive takes its baseline before it opens the map, so this sum covers payments from
            // before and after the interruption.
            EXPECT_EQ(takeGain(), Goods{.coins = coins});
            EXPECT_EQ(game->saved(StoreKey::signInDays), days + 1);
        }
    }
}

TEST_F(SignIn, LookingAgainPaysNothingAndTheButtonGoesOvernight)
{
    // Nine cash is one short of the price, so the tap on the buy-back leads towards the store
    // instead of buying. Closing the store brings the calendar back.
    arrive(signedIn(5, 1250301, 5, 9));
    game->wait(2);
    takeGain();
    game->tapPicture(buyBack);
    game->tapPicture("btn_level_coin.png");
    game->tap(game->picture("public_ui_close.png", game->waitFor<StoreLayer>()));
    game->waitFor<SignInLayer>();
    game->tapPicture("qd_ok_an.png");
    game->wait(0.5);
    game->tapPicture("level_sign_btn.png");
    game->waitFor<SignInLayer>();
    EXPECT_EQ(takeGain(), Goods{});
    EXPECT_EQ(game->saved(StoreKey::signInMissedDays), 1);

    game->skip(oneDay);
    returnToMap();
    EXPECT_FALSE(game->picture("level_sign_btn.png"));
}

TEST_F(SignIn, ItsButtonsWorkWhileItSlidesOut)
{
    // This stamp leaves four missed days, and 25 cash is enough to buy one back.
    arrive(signedIn(5, 1250228, 5, 25));
    game->wait(2);
    takeGain();
    const auto okButton = [this] { return game->picture("qd_ok_an.png"); };

    game->tapPicture("public_ui_close.png");
    game->wait(0.05);
    EXPECT_EQ(writesOfTap(buyBack), 1);
    EXPECT_EQ(takeGain(), (Goods{.coins = 1000, .cash = 2 - 10, .power = 2}));
    EXPECT_EQ(game->saved(StoreKey::signInMissedDays), 3);
    EXPECT_EQ(game->saved(StoreKey::signInDays), 7);

    // A second close slides on from where the panel is, and takes its full time from there.
    game->wait(0.05);
    const float y = okButton()->worldBox().origin.y;
    game->tap(okButton());
    EXPECT_GE(okButton()->worldBox().origin.y, y);
    game->wait(0.1);
    EXPECT_TRUE(game->find<SignInLayer>());
    game->wait(0.2);
    EXPECT_FALSE(game->find<SignInLayer>());
    // Even after a purchase and a second tap on the way out, the closing has to give back the
    // popup tag and take its colour layer along.
    EXPECT_EQ(gameData().openPopupTag, TAG_POPUP_NONE);
    EXPECT_THAT(game->all<ColorLayer>(), IsEmpty());

    game->drag({320, 450}, {200, 450}, 0.2);
    game->tapPicture("level_sign_btn.png");
    game->waitFor<SignInLayer>();
    EXPECT_EQ(gameData().openPopupTag, TAG_SIGN_IN);
    EXPECT_TRUE(game->picture(buyBack));
    EXPECT_EQ(takeGain(), Goods{});
}

TEST_F(SignIn, DraggingTurnsThePages)
{
    // Day 12 is signed on arrival, and the calendar opens on the page that holds it. The pages
    // begin at days 1, 12 and 23.
    arrive(signedIn(11, 1250302));
    game->waitFor<SignInLayer>();
    EXPECT_EQ(firstDayShown(), "12");
    for (const auto& [dx, day] :
         {std::pair{-20, "12"}, {-100, "23"}, {-100, "23"}, {40, "12"}, {200, "1"}, {200, "1"}}) {
        // A drag of 20 points falls back and one of 40 turns the page. On the last and the first
        // page, dragging further outwards changes nothing.
        game->drag({320, 450}, {320 + dx, 450}, 0.2);
        game->wait(0.2);
        EXPECT_EQ(firstDayShown(), day);
    }
}

TEST_F(SignIn, ADragThatTheWheelComesOverSettlesOnTheNearestPage)
{
    // Eight moves make 80 points, twice what turned a page on release in the test above. Cut short
    // by the wheel, the same drag must fall back.
    const struct {
        const char* drag;
        /// The finger moves 10 points to the left this often before the wheel comes.
        int moves;
        /// From the page of day 12 to that of day 23.
        bool turns;
    } cases[] = {{"short of half a page, though far enough to turn one on release", 8, false},
                 {"past half a page", 28, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        arrive(signedIn(11, 1250302));
        game->waitFor<SignInLayer>();
        ASSERT_EQ(firstDayShown(), "12");
        // The front box is that of day 1 whichever page is in view, so its position shows how far
        // the whole row has shifted.
        const auto dayOne = [this] { return game->pictures("qd_day_box").front()->worldBox().centre().x; };
        const auto litDot = [this] { return game->picture("qd_xyd_1.png")->worldBox().centre().x; };
        const float restingDayOne = dayOne();
        const float restingDot = litDot();

        Vec2 finger{560, 450};
        game->press(finger);
        for (int move = 0; move < c.moves; ++move)
            game->move(finger -= Vec2{10, 0});
        game->host(R"({"cmd":"videoCallback"})");
        ASSERT_TRUE(game->waitUntil([this] { return game->find<RouletteLayer>() != nullptr; }));
        // The finger goes on moving and lifts after the wheel has appeared. The calendar must no
        // longer follow it.
        for (int move = 0; move < 3; ++move)
            game->move(finger -= Vec2{10, 0});
        game->release(finger);
        game->wait(0.5);

        EXPECT_EQ(firstDayShown(), c.turns ? "23" : "12");
        EXPECT_FLOAT_EQ(dayOne(), restingDayOne - (c.turns ? 640.f : 0.f)) << "the pages rest on a page";
        EXPECT_FLOAT_EQ(litDot(), restingDot + (c.turns ? 20.f : 0.f)) << "the dot of that page is lit";
    }
}

TEST_F(SignIn, ADragOnTheWheelOverItTurnsNoPage)
{
    arrive(signedIn(11, 1250302));
    game->waitFor<SignInLayer>();
    const auto dayOne = [this] { return game->pictures("qd_day_box").front()->worldBox().centre().x; };
    const float restingDayOne = dayOne();
    game->host(R"({"cmd":"videoCallback"})");
    const Dialog* wheel = game->waitFor<RouletteLayer>();
    // Here the finger goes down only once the wheel has arrived. The 360 points that follow would
    // turn the page if they reached the calendar.
    ASSERT_TRUE(game->waitUntil([&] { return wheel->hasArrived(); }));

    game->drag({560, 450}, {200, 450}, 0.3);
    game->wait(0.5);
    EXPECT_EQ(firstDayShown(), "12");
    EXPECT_FLOAT_EQ(dayOne(), restingDayOne);
}

TEST_F(SignIn, APressHeldAsACoverComesMovesNothingBeneathItAndItsReleaseOpensNothing)
{
    const auto levelTwo = [this] {
        return game->button(2, game->all<LevelButton>().at(1))->worldBox().centre();
    };
    const auto dayOne = [this] { return game->pictures("qd_day_box").front()->worldBox().centre().x; };
    const struct {
        const char* name;
        /// Up to the press, which the cover then comes over.
        std::function<Vec2()> toPress;
        // Empty where the cover comes by itself.
        std::function<void()> bringCover;
        std::function<bool()> covered;
        /// Where what lies beneath stands.
        std::function<float()> beneath;
    } cases[] = {
        // This calendar opens a few frames after the map has appeared.
        {"the calendar over the map",
         [&] {
             // arrive would spend another 0.1 seconds on the map, in which the calendar could open
             // before the press.
             start({.saved = signedIn(5, 1250228)}).goToMap();
             return levelTwo();
         },
         [] {}, [this] { return game->find<SignInLayer>() != nullptr; }, [&] { return levelTwo().y; }},
        {"the host's prize over the calendar",
         [&] {
             arrive(signedIn(11, 1250302));
             game->waitFor<SignInLayer>();
             return Vec2{560, 450};
         },
         [this] { game->host(R"({"cmd":"videoCallback"})"); },
         [this] { return game->find<RouletteLayer>() != nullptr; }, dayOne},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 point = c.toPress();
        // If the cover were there already, the press would land on it and the case would prove
        // nothing about a held finger.
        ASSERT_FALSE(c.covered());
        game->press(point);
        const float before = c.beneath();
        c.bringCover();
        ASSERT_TRUE(game->waitUntil(c.covered, 1));
        game->wait(0.3);
        // Across the page, or down the map.
        const Vec2 to = point - Vec2{360, 360};
        // The diagonal path would shift pages sideways and the map lengthwise, so the same motion
        // serves both cases.
        game->move(point - Vec2{180, 180});
        game->move(to);
        game->release(to);
        game->wait(1);
        EXPECT_FLOAT_EQ(c.beneath(), before);
        EXPECT_FALSE(game->find<CheckedLayer>());
    }
}

TEST_F(SignIn, ASwipeAlongTheButtonsTurnsThePageAndBuysNothing)
{
    // With 3000 cash the buy-back is affordable, so a lack of money cannot be what prevents the
    // purchase.
    arrive(signedIn(5, 1250228, 5, 3000));
    game->wait(2);
    takeGain();
    const int missed = game->saved(StoreKey::signInMissedDays);
    const Vec2 from{280, 102};
    ASSERT_TRUE(game->buttonAt(from)) << "the swipe starts on the buy-back";

    const int writes = ConfigXml::writeCount;
    game->drag(from, {180, 102}, 0.2);
    game->wait(0.2);
    EXPECT_EQ(firstDayShown(), "12");
    EXPECT_EQ(ConfigXml::writeCount, writes);
    EXPECT_EQ(takeGain(), Goods{});

    // A plain tap on the same button still buys, so the swipe has not left it dead.
    EXPECT_EQ(writesOfTap(buyBack), 1);
    EXPECT_EQ(game->saved(StoreKey::signInMissedDays), missed - 1);
}

} // namespace
} // namespace zelvit::test
