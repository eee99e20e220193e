/*
 * Exercises the level map: scrolling and taps, the look of the level buttons, chapter locks, the
 * power clock, side buttons, and the notices shown on arrival. A case typically loads a save
 * through onMap, may change the data in memory afterwards, and calls revisit when the map has to
 * be built anew from that data. Results are read from picture names, texts, screen heights and the
 * save. The waits are part of the cases, since a tap on a gliding map stops it and a refund
 * arrives with a delay.
 */
#include "HubTest.h"

#include "core/sound/Sounds.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelAddButton.h"
#include "hub/LevelButton.h"
#include "hub/LevelScene.h"
#include "hub/LockLayer.h"
#include "hub/LockPopupLayer.h"
#include "hub/RemindInformation.h"
#include "hub/TopInformation.h"
#include "rewards/RouletteLayer.h"

#include <glm/geometric.hpp>

namespace zelvit::test {
namespace {

class Map : public HubTest {
protected:
    Node* level(int number) { return game->all<LevelButton>().at(number - 1); }
    std::string faceOf(int number) { return game->picture("levelBtn_", level(number))->frameName(); }
    float screenYOf(int number) { return game->button(number, level(number))->worldBox().centre().y; }

    void scrollToEnd(float direction)
    {
        // A large turn, -1 towards level 1 and 1 towards the lock; the map's own limit decides
        // where it stops.
        director().wheel(visibleSize().centre(), 200 * direction);
        game->wait(0.5);
    }

    /// A new map, as on the way back from a stage.
    void revisit()
    {
        director().replaceScene(LevelScene::createScene());
        game->frame();
    }
};

TEST_F(Map, ButtonsShowTheRatingAndOpenOnlyReachedLevels)
{
    onMap(savedAt(4, 1, {{StoreKey::stageStars(2, 3), 2}, {StoreKey::stageStars(3, 1), 0}}));
    // With three stars elsewhere, level 2 has 3 + 3 + 2 = 8 stars and level 3 has 0 + 3 + 3 = 6,
    // and both show face 2. Level 4 is reached but unrated, level 5 not reached.
    EXPECT_THAT((std::array{faceOf(1), faceOf(2), faceOf(3), faceOf(4), faceOf(5)}),
                ElementsAre("levelBtn_3.png", "levelBtn_2.png", "levelBtn_2.png", "levelBtn_0.png",
                            "levelBtn_00.png"));
    EXPECT_THAT(game->pictures("levelBtn_select"), ElementsAre(game->picture("levelBtn_select", level(4))));

    game->tap(game->button(5, level(5)));
    EXPECT_EQ(game->find<CheckedLayer>(), nullptr);
    game->tap(game->button(2, level(2)));
    EXPECT_EQ(game->all<CheckedLayer>().size(), 1u);
    EXPECT_EQ(gameData().currentLevel, 2);
}

TEST_F(Map, ButtonsRiseSteadilyAndNeverOverlap)
{
    onMap(savedAt(2));
    for (int number = 2; number <= closingLevel; ++number) {
        // The boxes of round buttons may overlap at the corners, so it is the centres that must
        // lie more than one diameter apart.
        const Rect below = game->button(number - 1, level(number - 1))->worldBox();
        const Rect box = game->button(number, level(number))->worldBox();
        EXPECT_GT(box.minY(), below.minY()) << number;
        // The buttons are round.
        EXPECT_GT(glm::distance(box.centre(), below.centre()), box.size.height) << number;
    }
}

TEST_F(Map, OpensOnTheFrontierAndScrollsFromItsFootToTheLock)
{
    onMap(savedAt(20));
    EXPECT_NEAR(screenYOf(20), 568, 1);
    scrollToEnd(-1);
    // The finger pulls on past the foot, and level 1 must stay where the limit puts it.
    game->drag({320, 500}, {320, 900}, 0.2);
    EXPECT_NEAR(screenYOf(1), 315, 1);
    scrollToEnd(1);
    EXPECT_NEAR(screenYOf(31), (0.05f - 0.7f) * 1136, 1);
}

TEST_F(Map, ATapOnlyStopsItWhileItVisiblyGlidesAndOpensOnceItStandsAtItsFoot)
{
    const struct {
        const char* when;
        /// Of a fling towards the foot.
        float reach;
        /// Tapped once the map stands still, at its foot; else while it glides on for about a quarter of a
        /// second.
        bool standing;
        int level;
    } cases[] = {{"while it glides", 200, false, 6}, {"once it stands at its foot", 300, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        onMap(savedAt(12, 1, {{StoreKey::cash, 3000}, {StoreKey::coins, 5000}, {StoreKey::power, 20}}));
        const Vec2 finger{345, 580};
        game->drag({320, 400}, {320, 400 + c.reach}, 0.1);
        if (c.standing) {
            float before = 0;
            // Holds once two successive polls read the same height; the start value 0 keeps the
            // first poll from passing.
            ASSERT_TRUE(game->waitUntil([&] { return std::exchange(before, screenYOf(1)) == screenYOf(1); }));
            ASSERT_NEAR(screenYOf(1), 315, 1) << "at its foot";
        } else {
            game->wait(0.15);
            // Checked before the tap, so that a silent result means the tap was swallowed and not
            // that it missed the button.
            ASSERT_EQ(game->buttonAt(finger), game->button(6, level(6))) << "level 6 glides under the finger";
        }

        game->tap(game->button(c.level, level(c.level)));
        const float stoppedAt = screenYOf(c.level);
        game->wait(0.5);
        EXPECT_EQ(screenYOf(c.level), stoppedAt);
        // The first tap only stopped the glide, without a sound, so a second one is needed to open
        // the level.
        if (!c.standing) {
            EXPECT_EQ(game->find<CheckedLayer>(), nullptr);
            EXPECT_THAT(game->takeEvents().sounds, IsEmpty());
            game->tap(game->button(c.level, level(c.level)));
        }
        EXPECT_NE(game->find<CheckedLayer>(), nullptr);
        EXPECT_EQ(gameData().currentLevel, c.level);
    }
}

TEST_F(Map, ADragThatTheWheelComesOverStopsWhereItWas)
{
    onMap(savedAt(20));
    const float before = screenYOf(20);
    Vec2 finger{320, 300};
    game->press(finger);
    // The video that the player watched has ended, and the wheel comes by itself as the finger drags on.
    game->host(R"({"cmd":"videoCallback"})");
    while (!game->find<RouletteLayer>()) {
        // Ends the loop if the wheel never comes: from 300 in steps of 8 the finger passes 1000
        // after 88 moves.
        ASSERT_LT(finger.y, 1000) << "the wheel comes while the finger drags";
        game->move(finger += Vec2{0, 8});
    }
    const float covered = screenYOf(20);
    ASSERT_GT(covered - before, 50) << "the map followed the finger";

    // Another 40 units and the release, which without the wheel would drag the map on, must leave
    // it where it stood.
    for (int moves = 0; moves < 5; ++moves)
        game->move(finger += Vec2{0, 8});
    game->release(finger);
    game->wait(1);
    EXPECT_EQ(screenYOf(20), covered);
}

TEST_F(Map, MarksTheNearestMilestoneWithinFiveLevels)
{
    const std::pair<int, std::string> cases[] = {
        {5, "level_dd_bq_104.png"}, {35, "level_dd_bq_205.png"}, {36, "level_dd_bq_102.png"}, {121, ""}};
    // Frontiers 35 and 36 are neighbours with different markers, which pins the change to a single
    // level.
    for (const auto& [frontier, marker] : cases) {
        const auto markers = onMap(savedAt(frontier)).pictures("level_dd_bq_");
        ASSERT_EQ(markers.size(), marker.empty() ? 0u : 1u) << frontier;
        EXPECT_EQ(markers.empty() ? "" : markers[0]->frameName(), marker);
    }
}

TEST_F(Map, EachChapterOpensAtExactlyItsStars)
{
    const std::pair<int, int> gates[] = {{31, 200}, {46, 350}, {61, 500}, {76, 620}, {91, 750}, {106, 890}};
    for (const auto& [lock, stars] : gates) {
        SCOPED_TRACE(lock);
        onMap(savedAt(lock, 1, {{StoreKey::lockLevel, lock}}));
        // Set in memory, so the gate is met with one star too few and then with exactly enough,
        // whatever the save adds up to.
        gameData().totalStars = stars - 1;
        press("lock.png");
        press("hint_an.png");
        EXPECT_EQ(game->find<LockPopupLayer>(), nullptr);
        EXPECT_EQ(game->saved(StoreKey::lockLevel), lock);
        EXPECT_FALSE(isButton(game->button(lock, level(lock))));

        gameData().totalStars = stars;
        press("lock.png");
        // Two taps in quick succession must open one chapter only: lock 31 goes to 46, not to 61.
        game->tapPicture("hint_an.png");
        press("hint_an.png");
        EXPECT_EQ(game->saved(StoreKey::lockLevel), lock + 15);
        EXPECT_THAT(game->texts(), Contains(formatText("%d-%d", lock + 15, lock + 29)));
        EXPECT_TRUE(isButton(game->button(lock, level(lock))));

        // Where the lock came to rest must be where a newly built map puts it, or it would jump on
        // the next visit.
        const float movedTo = game->find<LockLayer>()->y();
        revisit();
        EXPECT_EQ(game->find<LockLayer>()->y(), movedTo);
    }
}

TEST_F(Map, ALockOpenedPastTheLastChapterMovesOntoTheLastButton)
{
    // Only a lock in memory can stand here, for a save's stands at the start of a chapter. The next one would
    // lie beyond the map.
    onMap(savedAt(110));
    gameData().lockLevel = 110;
    revisit();
    game->wait(0.2);
    gameData().totalStars = 1000;
    press("lock.png");
    press("hint_an.png");
    // 110 + 15 is saved as 125, beyond the buttons, so both the move and the rebuilt map have to
    // settle for the last one.
    ASSERT_EQ(game->saved(StoreKey::lockLevel), 125);
    const float movedTo = game->find<LockLayer>()->y();
    scrollToEnd(1);
    const float top = screenYOf(closingLevel);

    revisit();
    game->wait(0.2);
    EXPECT_EQ(game->find<LockLayer>()->y(), movedTo);
    scrollToEnd(1);
    EXPECT_NEAR(screenYOf(closingLevel), top, 1) << "the map scrolls as far as before";
}

TEST_F(Map, StarsAloneOpenNeitherAnUnreachedChapterNorTheLastLock)
{
    // With three stars in each earlier stage, frontier 30 holds 29 * 9 = 261, over the 200 that
    // lock 31 asks for, yet level 31 is not reached.
    for (const auto& [frontier, lock] : {std::pair{30, 31}, std::pair{121, 121}}) {
        onMap(savedAt(frontier));
        game->drag({320, 700}, {320, 600}, 1);
        // A tap while the map still glides would only stop it.
        game->wait(1);
        press("lock.png");
        press("hint_an.png");
        EXPECT_EQ(game->saved(StoreKey::lockLevel), lock);
    }
}

TEST_F(Map, ReportsImplausibleCoins)
{
    for (const int coins : {99'999'999, 100'000'000}) {
        // Started without onMap, which throws away the events so far and with them the box
        // expected here.
        start({.saved = savedAt(121, 1, {{StoreKey::coins, coins}})}).goToMap();
        EXPECT_EQ(game->takeEvents().boxes.size(), coins > 99'999'999 ? 1u : 0u);
    }
}

TEST_F(Map, PowerCountsDownAndRefills)
{
    onMap(savedAt(2, 1, {{StoreKey::power, 14}}));
    std::vector<std::string> shown;
    // Besides testing for full power it records each new clock text, so it must run at every step
    // of the loop.
    const auto isFull = [&] {
        for (const std::string& text : game->texts(nullptr))
            if (text.find(':') != std::string::npos && (shown.empty() || shown.back() != text))
                shown.push_back(text);
        return gameData().power == 15;
    };
    while (!isFull() && game->secondsPlayed() < 310)
        game->wait(0.5);
    EXPECT_NEAR(game->secondsPlayed(), 300, 4);
    EXPECT_THAT(shown, testing::IsSupersetOf({"04:50", "04:00", "03:59", "00:01"}));
    EXPECT_EQ(shown.back(), "05:00");

    game->wait(1.5);
    EXPECT_THAT(game->texts(), Contains("15/15"));
    EXPECT_THAT(game->texts(), Not(Contains(testing::HasSubstr(":"))));
    EXPECT_EQ(game->saved(StoreKey::power), 15);
}

TEST_F(Map, BuiltInTheSecondBeforeAPointItShowsNoNegativeTime)
{
    onMap(savedAt(2, 1, {{StoreKey::power, 4}}));
    gameData().powerSeconds = secondsPerPowerPoint - 1;
    revisit();
    EXPECT_THAT(game->texts(), Contains("04:59"));
}

TEST_F(Map, UnlimitedPowerShowsItsBadgeUntilItRunsOut)
{
    onMap(savedAt(2, 1, {{StoreKey::power, 4}}));
    gameData().grantInfinitePower();
    // Set after the grant, cutting its time to 3 s: 00:02 after one second, gone after four.
    gameData().infinitePowerLeft = 3;
    game->wait(1);
    EXPECT_NE(game->picture("xyzp_jl_logo_wxtl"), nullptr);
    EXPECT_THAT(game->texts(), testing::AllOf(Contains("00:02"), Not(Contains("4/15"))));

    game->wait(3);
    EXPECT_EQ(game->picture("xyzp_jl_logo_wxtl"), nullptr);
    EXPECT_THAT(game->texts(), Contains("4/15"));
    EXPECT_EQ(game->saved(StoreKey::infinitePowerOn), 0);
}

TEST_F(Map, ARefundIsCreditedOnceHoweverSoonTheMapIsLeft)
{
    for (const double stay : {0.1, 1.0}) {
        for (const bool byBackKey : {true, false}) {
            onMap(savedAt(2));
            gameData().pendingPowerRefund = true;
            revisit();
            game->wait(stay);
            // After 0.1 s the map has not yet credited the refund, after 1 s it has; leaving must
            // save 15 + 3 = 18 in both cases, not 21.
            EXPECT_EQ(gameData().power, stay < 0.5 ? 15 : 18);
            byBackKey ? game->back() : game->quit();
            EXPECT_EQ(game->saved(StoreKey::power), 18) << stay << ' ' << byBackKey;
        }
    }
}

TEST_F(Map, TheBackKeyKeepsWhatWasNotSavedAndTheBarsOperationsOutliveIt)
{
    onMap(savedAt(2));
    gameData().coins = 777;
    game->back();
    game->wait(0.1);
    ASSERT_FALSE(isOnMap());
    EXPECT_EQ(game->saved(StoreKey::coins), 777);

    // The bar is gone with the map, so these static calls have nothing to act on and must add no
    // node.
    const std::size_t nodes = game->nodes().size();
    TopInformation::updataTopData();
    TopInformation::topUiActInGame();
    TopInformation::mPowerAction(runningScene(), {0, 0}, true, {}, {});
    EXPECT_EQ(game->nodes().size(), nodes);
}

TEST_F(Map, SideButtonsComeWithProgress)
{
    struct Case {
        int level, stage;
        bool moreGames, wheel, ingredients;
    };
    // 3-3 and 4-1, then 8-3 and 9-1, are neighbouring stages, so the wheel and the ingredients are
    // each tested on both sides of their threshold.
    for (const Case& c :
         {Case{1, 3, false, false, false}, Case{3, 3, true, false, false}, Case{4, 1, true, true, false},
          Case{8, 3, true, true, false}, Case{9, 1, true, true, true}}) {
        SCOPED_TRACE(c.level);
        onMap(savedAt(c.level, c.stage));
        press("more_toggle.png");
        EXPECT_EQ(game->picture("more_game_btn") != nullptr, c.moreGames);
        EXPECT_EQ(game->picture("level_mf") != nullptr, c.wheel);
        EXPECT_EQ(game->picture("level_scsj") != nullptr, c.ingredients);
    }
    press("more_game_btn.png");
    EXPECT_THAT(game->takeEvents().host, ElementsAre("openUrl 10000"));
    press("level_mf.png");
    EXPECT_NE(runningScene()->childByTag(TAG_HINT), nullptr);
}

TEST_F(Map, APendingAdRewardOpensThePrizeOnce)
{
    onMap(savedAt(2));
    gameData().adRewardPending = true;
    game->wait(1.2);
    EXPECT_NE(runningScene()->childByTag(TAG_ROULETTE_WIN), nullptr);
    EXPECT_FALSE(gameData().adRewardPending);
}

TEST_F(Map, TheHubMenuFollowsItsToggleTapByTapAndADoubleTapCountsOnce)
{
    onMap(savedAt(2));
    // Also checks on every call that just one of the two toggle pictures shows and that a
    // LevelAddButton exists only while the menu is unfolded.
    const auto isUnfolded = [this] {
        const bool toggledOn = game->picture("open_image.png") != nullptr;
        EXPECT_NE(toggledOn, game->picture("more_toggle.png") != nullptr);
        EXPECT_EQ(game->all<LevelAddButton>().size(), toggledOn ? 1u : 0u);
        return toggledOn;
    };
    // Half a second apart, each tap folds or unfolds it, also while it still unfolds.
    for (const int taps : {4, 3}) {
        for (int i = 0; i < taps; ++i) {
            game->tap(Vec2{60, 60});
            // Two frames of 1/60 s are left out for the tap itself.
            game->wait(0.5 - 2.0 / 60);
        }
        game->wait(0.5);
        EXPECT_EQ(isUnfolded(), taps % 2 == 1);
    }
    // The second tap of a double tap goes to nobody, the toggle included.
    for (const bool unfolded : {false, true}) {
        // The three taps above left it unfolded, so one counted tap folds it and the next double
        // tap unfolds it again; counting both would leave it unchanged.
        game->tap(Vec2{60, 60});
        game->wait(0.1);
        game->tap(Vec2{60, 60});
        game->wait(0.6);
        EXPECT_EQ(isUnfolded(), unfolded);
    }
}

TEST_F(Map, NoticesComeInOrderAndOnceAndHoldBackTheRequestedDialog)
{
    const int egg = REMIND_NEW_FOOD + 101;
    const int wheel = REMIND_FEATURE + int{FEATURE_ROULETTE};
    // 0 marks both notices as not yet shown, so they queue up ahead of the dialog requested below.
    onMap(savedAt(4, 1, {{StoreKey::noticeShown(wheel), 0}, {StoreKey::noticeShown(egg), 0}}));
    gameData().mapEntryRequest = MAP_ENTRY_LEVEL_DIALOG;

    // Too early to skip, and nothing below takes it.
    game->tapPicture("level_setting_btn.png");
    game->wait(0.5);
    EXPECT_THAT(game->takeEvents().sounds, ElementsAre(Sfx::notice));
    EXPECT_EQ(game->saved(StoreKey::noticeShown(egg)), 1);
    EXPECT_EQ(game->saved(StoreKey::noticeShown(wheel)), 0);

    game->tapAt(320, 500);
    game->wait(1.2);
    EXPECT_EQ(game->saved(StoreKey::noticeShown(wheel)), 1);
    // The second notice gets no tap, and the dialog must keep waiting while it stands.
    game->wait(3);
    EXPECT_EQ(game->find<CheckedLayer>(), nullptr);
    game->waitUntilShown<CheckedLayer>(1);
    EXPECT_EQ(gameData().mapEntryRequest, MAP_ENTRY_NONE);

    // Both notices were saved as shown, so a restarted game must not bring them back.
    game->restart();
    game->goToMap();
    EXPECT_EQ(game->find<RemindInformation>(), nullptr);
}

TEST_F(Map, EveryNoticeOfTheGameHasItsPictures)
{
    start({.saved = {{StoreKey::achievementState(1), 1}}}).goToMap();
    std::set<int> kinds;
    // Walks progress through the whole game in memory; with 3 stages to a level, stage 4 gives 3 /
    // 3 + 1 = level 2.
    for (int stage = 1; stage <= stageCount; ++stage) {
        GameData& data = gameData();
        data.stageProgress = stage;
        data.unlockedLevel = data.currentLevel = (stage - 1) / stagesPerLevel + 1;
        data.initUpgradeVec();
        RemindInformation::initRemindVec();
        for (const RemindMode& notice : data.remindVec)
            kinds.insert(notice.kind);
        if (!data.remindVec.empty())
            RemindInformation::create();
    }
    // A set counts each kind once, so 7 means that seven different kinds came up along the way,
    // not that seven notices were built.
    EXPECT_EQ(kinds.size(), 7u);
}

} // namespace
} // namespace zelvit::test
