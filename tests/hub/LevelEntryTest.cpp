/*
 * Drives the dialog that opens from a level button on the map: choosing a stage tab, paying power
 * to start, closing it, and the tutorial on top of it. Cases load a save, act mostly by taps, and
 * then compare the scene, the data in memory and the saved values. Timing matters most around the
 * charge, because the power icons fly for half a second and other taps or a close can come in
 * between.
 */
#include "HubTest.h"

#include "hub/CheckedLayer.h"
#include "hub/TopInformation.h"
#include "level/dialogs/ClosingWinLayer.h"
#include "level/dialogs/HintLayer.h"
#include "support/Lessons.h"
#include "support/LevelPlayer.h"
#include "tutorial/NewGuideLayer.h"

namespace zelvit::test {
namespace {

class LevelEntry : public HubTest {
protected:
    void open(int level, const Saved& saved) { openLevel(onMap(saved), level); }
    void tapTab(int stage) { game->tap(game->picture(formatText("xg_bq_%d_", stage))); }
    void tapStart() { game->tapPicture("public_closing_menu.png"); }
    bool stageStarts()
    {
        return game->waitUntil([] { return runningScene()->childByTag(TAG_GAME_LAYER) != nullptr; }, 1);
    }
};

TEST_F(LevelEntry, FromAFreshSaveTapsAloneWinAStageAndItsStarsShowOnTheMap)
{
    start().goToMap();
    followLesson(*game);
    EXPECT_EQ(game->saved(StoreKey::power), 12);

    const auto result = LevelPlayer(*game).play();
    ASSERT_TRUE(result.won);
    game->wait(4);
    game->tap(game->button(1, game->find<ClosingWinLayer>()));
    game->waitFor<CheckedLayer>(20);
    EXPECT_EQ(std::ssize(game->pictures("xgc_xxx")), result.stars);
    EXPECT_THAT(game->texts(), Contains("1-2"));
    EXPECT_THAT(game->texts(game->find<TopInformation>()), Contains(std::to_string(result.stars)));
}

TEST_F(LevelEntry, OffersTheStagesUpToTheFirstWithoutStars)
{
    for (const int next : {1, 2, 3}) {
        SCOPED_TRACE(next);
        open(5, savedAt(5, next));
        EXPECT_THAT(game->texts(), Contains(formatText("5-%d", next)));
        EXPECT_EQ(game->pictures("xgc_xxx").size(), 3u * (next - 1));
        EXPECT_EQ(game->picture("xg_rs_ui") != nullptr, next == 3);
        for (const int stage : {1, 2, 3}) {
            tapTab(stage);
            // A tap on a tab beyond next is ignored. With next 2, tapping tab 3 leaves stage 2,
            // which the tap before had chosen.
            EXPECT_EQ(gameData().currentStage, std::min(stage, next));
            // The flash follows the chosen tab.
            const Node* tab = game->picture(formatText("xg_bq_%d_", std::min(stage, next)));
            EXPECT_NEAR(game->find<Armature>(game->find<CheckedLayer>())->worldBox().centre().x,
                        tab->worldBox().centre().x, 2);
        }
    }
}

TEST_F(LevelEntry, StartsForThreePowerOrSaysThatItIsShort)
{
    struct Case {
        int power;
        bool unlimited, starts;
        int left;
    };
    // Exactly 3 is enough and leaves 0, 2 is refused and stays 2, and unlimited power starts even
    // from 0 without going below it.
    for (const Case& c : {Case{3, false, true, 0}, Case{2, false, false, 2}, Case{0, true, true, 0}}) {
        SCOPED_TRACE(c.power);
        open(2, savedAt(2, 1, {{StoreKey::power, c.power}}));
        if (c.unlimited)
            gameData().grantInfinitePower();
        tapStart();
        EXPECT_EQ(stageStarts(), c.starts);
        EXPECT_EQ(runningScene()->childByTag(TAG_HINT) == nullptr, c.starts);
        EXPECT_EQ(game->saved(StoreKey::power), c.left);
    }
}

TEST_F(LevelEntry, TapsWhileThePowerFliesChangeNeitherStageNorPrice)
{
    open(5, savedAt(5, 3));
    tapStart();
    // Stage 3 was chosen at opening. Neither the tap on tab 1 nor the second start may count now,
    // or the goal would change or power would drop to 9 instead of 12.
    tapTab(1);
    tapStart();
    ASSERT_TRUE(stageStarts());
    EXPECT_EQ(gameData().currentStage, 3);
    EXPECT_EQ(gameData().goalType, LEVEL_GOAL_PEOPLE);
    EXPECT_EQ(gameData().targetGuests, levelGoalArr[stageNumber(5, 3) - 1].guests);
    EXPECT_EQ(game->saved(StoreKey::power), 12);
}

TEST_F(LevelEntry, ClosingInTimeCostsNothingAndPowerOnceTakenStartsTheStage)
{
    open(2, savedAt(2));
    tapStart();
    game->tapPicture("public_ui_close.png");
    EXPECT_FALSE(stageStarts());
    EXPECT_EQ(gameData().power, 15);
    EXPECT_EQ(gameData().openPopupTag, TAG_POPUP_NONE);
    // This static outlives the dialog, so it has to be clear again once the dialog has closed.
    EXPECT_FALSE(CheckedLayer::powerLogo);

    openLevel(*game, 2);
    tapStart();
    // Once memory shows 15 - 3 = 12 the price is paid, and neither another button nor the back key
    // may hold up the stage.
    game->waitUntil([] { return gameData().power == 12; });
    game->tapPicture("btn_level_cash.png");
    game->back();
    EXPECT_TRUE(stageStarts());
}

TEST_F(LevelEntry, ItsCloseCancelsTheStartUntilTheLastPowerIconHasArrived)
{
    // The three icons take 0.3, 0.4 and 0.5 s to fly in, and the dialog 0.2 s to slide out.
    for (const double flown : {0.28, 0.35, 0.45}) {
        SCOPED_TRACE(testing::Message() << "closed " << flown << " s after the start");
        open(12, savedAt(12, 1, {{StoreKey::power, 20}}));
        // An unchanged count rules out a charge that was saved and then given back.
        const int writes = ConfigXml::writeCount;
        tapStart();
        game->wait(flown);
        game->tapPicture("public_ui_close.png");
        // Closed at 0.45 s, the dialog slides until 0.65 s, past the last icon's arrival at 0.5 s,
        // which must then start nothing.
        EXPECT_FALSE(stageStarts());
        EXPECT_TRUE(isOnMap());
        EXPECT_FALSE(game->find<CheckedLayer>());
        EXPECT_EQ(gameData().power, 20);
        EXPECT_EQ(game->saved(StoreKey::power), 20);
        EXPECT_EQ(ConfigXml::writeCount, writes);
    }

    open(12, savedAt(12, 1, {{StoreKey::power, 20}}));
    tapStart();
    EXPECT_TRUE(stageStarts());
    EXPECT_EQ(game->saved(StoreKey::power), 17);
}

TEST_F(LevelEntry, TheTutorialStartsItsStageWithWhatPowerIsLeft)
{
    // With 1 power an ordinary start would be refused; the lesson's start goes ahead, takes the 1
    // and stops at 0.
    start({.saved = {{StoreKey::power, 1}}}).goToMap();
    followLesson(*game);
    EXPECT_FALSE(isOnMap());
    EXPECT_EQ(game->saved(StoreKey::power), 0);
}

TEST_F(LevelEntry, ClosedDuringTheTutorialItLeavesNoOverlayWaiting)
{
    for (const bool dismissed : {true, false}) {
        SCOPED_TRACE(dismissed);
        start().goToMap();
        followLesson(*game, GUIDE_MAP_2);
        game->wait(1);
        game->tap(lessonTapPoint(*game).value());
        game->wait(0.25);
        ASSERT_NE(game->find<NewGuideLayer>(), nullptr);

        dismissed ? TopInformation::RemoveBeforeLayer() : game->find<CheckedLayer>()->outAction();
        game->wait(1);
        EXPECT_EQ(game->find<CheckedLayer>(), nullptr);
        EXPECT_EQ(game->find<NewGuideLayer>(), nullptr);
        // RemoveBeforeLayer leaves the popup tag standing, while outAction resets it; both must
        // take the overlay along.
        EXPECT_EQ(gameData().openPopupTag, dismissed ? TAG_CHECKED : TAG_POPUP_NONE);
    }
}

TEST_F(LevelEntry, TheOccasionalRatingPromptWaitsForLevelTwo)
{
    for (const auto& [level, stage] : {std::pair{1, 3}, {2, 1}}) {
        open(level, savedAt(level, stage));
        // Repeated so often that an occasional prompt has ample chance to come; a count of 1 also
        // shows that a second one does not pile up on it.
        for (int chances = 0; chances < 500; ++chances)
            game->find<CheckedLayer>()->estimate(0);
        EXPECT_EQ(game->all<HintLayer>().size(), level > 1 ? 1u : 0u);
    }
}

TEST_F(LevelEntry, AnOperationTabIsLitAloneAndItsPlaceSaved)
{
    open(5, savedAt(5));
    auto* dialog = game->find<CheckedLayer>();
    const auto& tabs = dialog->operationTabs = game->all<Toggle>(dialog);
    dialog->operationCallback(tabs[OPERATION_DRAG]);
    EXPECT_EQ(std::pair(tabs[0]->selectedIndex(), tabs[1]->selectedIndex()), std::pair(0, 1));
    EXPECT_EQ(game->saved(StoreKey::operationMode), OPERATION_DRAG);
}

} // namespace
} // namespace zelvit::test
