// The lessons, played through taps.

#include "support/Lessons.h"

#include "level/kitchen/FinishFood.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/scene/GameScene.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"
#include "tutorial/NewGuideLayer.h"

#include <algorithm>
#include <random>

namespace zelvit::test {
namespace {

constexpr Size narrow{640, 1136}, wide{852, 1136};
const std::string secondSeat = StoreKey::seatBought(1002);
const std::vector<int> firstOrder{5201, 5202, 5203, 5204, 5205, 5206, 5207, 5208, 5209};

class Lessons : public GameTest {
protected:
    /// Returns when the stage's clock has started.
    Game& play(int level, const Saved& saved, Size size = narrow)
    {
        start({.saved = saved, .size = size}).goToMap();
        enterStage(*game, level);
        game->wait(4.5);
        return *game;
    }

    Game& playSeatLesson(Size size, int coins = 500)
    {
        return play(3, savedAt(3, 1, {{secondSeat, 0}, {StoreKey::coins, coins}}), size);
    }

    Game& playPhoneLesson(Size size, int levelMoney = 100)
    {
        useUpTheEggs(play(2, savedAt(2, 1, {{StoreKey::restockLessonDone, 0}}), size));
        gameData().levelMoney = levelMoney;
        return *game;
    }

    Game& playBurntFoodLesson(Size size)
    {
        grillEggs(play(2, savedAt(2, 1, {{StoreKey::burntLessonDone, 0}}), size), 2);
        return *game;
    }

    bool clockRuns()
    {
        const int before = GameScene::gTime;
        game->wait(2.1);
        return GameScene::gTime < before;
    }

    void expectNoLesson()
    {
        EXPECT_FALSE(game->find<NewGuideLayer>());
        EXPECT_EQ(NewGuideLayer::state, GUIDE_NONE);
        EXPECT_TRUE(clockRuns());
    }
};

class LessonsOnAnyScreen : public Lessons, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(, LessonsOnAnyScreen, testing::Values(narrow, wide),
                         [](const auto& size) { return size.index == 0 ? "narrow" : "wide"; });

TEST_P(LessonsOnAnyScreen, TheFingerLeadsFromAFreshMapThroughTheFirstOrder)
{
    start({.size = GetParam()}).goToMap();
    EXPECT_THAT(followLesson(*game, GUIDE_COOK_1), ElementsAre(5101, 5102, 5103, 5104));
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(followLesson(*game), firstOrder);
    expectNoLesson();
    EXPECT_GT(gameData().levelMoney, 0);
    EXPECT_TRUE(LevelPlayer(*game).play().won);
}

TEST_P(LessonsOnAnyScreen, TheSeatLessonBuysTheSecondSeat)
{
    EXPECT_THAT(followLesson(playSeatLesson(GetParam())), ElementsAre(5301, 5302));
    expectNoLesson();
    EXPECT_EQ(game->saved(secondSeat), 1);
    EXPECT_EQ(gameData().coins, 0u);
}

TEST_P(LessonsOnAnyScreen, ThePhoneLessonEndsWhetherOrNotTheOrderCanBePaid)
{
    for (const int money : {100, 0}) {
        playPhoneLesson(GetParam(), money).takeEvents();
        EXPECT_THAT(followLesson(*game), ElementsAre(5401, 5402, 5403, 5404));
        EXPECT_EQ(game->takeEvents().host.size(), 1u) << "the banner comes back";
        EXPECT_EQ(GameScene::gFoodVec[0]->ready, money == 0);
        EXPECT_EQ(game->saved(StoreKey::restockLessonDone), 1);
        expectNoLesson();
    }
}

TEST_P(LessonsOnAnyScreen, TheBurntFoodLessonComesOnce)
{
    EXPECT_THAT(followLesson(playBurntFoodLesson(GetParam())), ElementsAre(5501, 5502));
    EXPECT_EQ(game->saved(StoreKey::burntLessonDone), 1);
    grillEggs(*game, 2);
    expectNoLesson();
}

TEST_P(LessonsOnAnyScreen, StrayTapsNeverLeaveALessonWithoutAWayOn)
{
    std::mt19937 dice(7);
    const auto followClumsily = [&] {
        game->waitUntil([] { return GameScene::gIsGuideing; });
        while (GameScene::gIsGuideing) {
            // Every button that the shades leave open, and some places at random.
            const int step = NewGuideLayer::state;
            std::vector<Vec2> points;
            for (const MenuItem* button : game->all<MenuItem>())
                points.push_back(button->worldBox().centre());
            for (int i = 0; i < 300; ++i)
                points.push_back(visibleSize().at(dice() % 1000 / 1000.f, dice() % 1000 / 1000.f));
            std::ranges::shuffle(points, dice);

            const auto wanted = lessonTapPoint(*game);
            for (const Vec2 point : points) {
                if (NewGuideLayer::state != step)
                    break;
                if (!wanted || !Rect{*wanted - Vec2{60, 40}, {120, 80}}.contains(point))
                    game->tap(point);
            }
            if (NewGuideLayer::state != step)
                continue;
            game->tap(lessonTapPoint(*game).value());
            ASSERT_TRUE(game->waitUntil([&] { return NewGuideLayer::state != step; })) << "stuck at " << step;
        }
    };

    // A veteran replays the first stage, with more in the kitchen and the money to buy the rest.
    play(1,
         savedAt(25, 1,
                 {{StoreKey::coins, 90000},
                  {StoreKey::cash, 900},
                  {StoreKey::upgradeState(GROUP_WAFFLE_MACHINE + 1), UPGRADE_OWNED},
                  {StoreKey::upgradeActive(GROUP_WAFFLE_MACHINE + 1), 1}}),
         GetParam());
    followClumsily();
    EXPECT_EQ(gameData().coins, 90000u);
    play(3, savedAt(25, 1, {{secondSeat, 0}, {StoreKey::coins, 90000}}), GetParam());
    followClumsily();
    EXPECT_EQ(gameData().coins, 89500u);
    playPhoneLesson(GetParam());
    followClumsily();
    playBurntFoodLesson(GetParam());
    followClumsily();
}

TEST_F(Lessons, ATapOutsideTheWindowDoesNothing)
{
    // A step, and a real control that it covers.
    const std::pair<GUIDE_STATE, Vec2> covered[] = {
        {GUIDE_MAP_2, {590, 1090}}, {GUIDE_CHECKED_1, {320, 320}}, {GUIDE_CHECKED_2, {320, 622}},
        {GUIDE_COOK_2, {473, 324}}, {GUIDE_COOK_3, {58, 612}},     {GUIDE_COOK_4, {473, 324}},
        {GUIDE_COOK_5, {58, 612}},  {GUIDE_COOK_7, {48, 132}},     {GUIDE_COOK_8, {58, 612}},
    };
    start().goToMap();
    for (const auto& [step, control] : covered) {
        followLesson(*game, step);
        game->takeEvents();
        for (const Vec2 point : {control, Vec2{588, 145}, Vec2{320, 500}})
            game->tap(point);
        EXPECT_EQ(NewGuideLayer::state, step);
        EXPECT_THAT(game->takeEvents().sounds, IsEmpty()) << step;
    }
}

TEST_F(Lessons, TheSeatLessonWaitsForTheCoinsAndSparesTheFirstStage)
{
    playSeatLesson(narrow, 499).wait(1);
    expectNoLesson();

    EXPECT_EQ(followLesson(play(1, savedAt(3, 1, {{secondSeat, 0}, {StoreKey::coins, 500}}))), firstOrder);
    expectNoLesson();
}

TEST_F(Lessons, TheFirstStageRepeatsTheMishapLessonsWithoutStoringThem)
{
    followLesson(play(1, savedAt(2, 1, {{StoreKey::restockLessonDone, 0}, {StoreKey::burntLessonDone, 0}})));
    grillEggs(*game, 6);
    EXPECT_THAT(followLesson(*game), ElementsAre(5501, 5502));
    game->tap(GameScene::gFoodVec[0]);
    game->tap(GameScene::gFoodVec[0]);
    EXPECT_THAT(followLesson(*game), ElementsAre(5401, 5402, 5403, 5404));
    EXPECT_EQ(game->saved(StoreKey::burntLessonDone), 0);
    EXPECT_EQ(game->saved(StoreKey::restockLessonDone), 0);
}

TEST_F(Lessons, TheGrillFinishingNeitherMovesNorInterruptsAnotherLesson)
{
    play(2, savedAt(2, 1,
                    {{StoreKey::restockLessonDone, 0},
                     {StoreKey::burntLessonDone, 0},
                     {StoreKey::upgradeState(GROUP_WAFFLE_MACHINE + 1), UPGRADE_OWNED},
                     {StoreKey::upgradeActive(GROUP_WAFFLE_MACHINE + 1), 1}}));
    // Six eggs are spoiling on the grill while the last three go to the waffle machine.
    for (int egg = 0; egg < 9; ++egg) {
        if (egg == 6) {
            game->tap(game->button(COOK_TOOL_JG));
            game->tap(game->button(GameScene::toolTickTag(COOK_TOOL_HFBJ)));
        }
        game->tap(GameScene::gFoodVec[0]);
        game->wait(0.2);
    }
    game->wait(10);
    ASSERT_TRUE(game->button(GameScene::dishTickTag(COOK_TOOL_JG)));
    EXPECT_EQ(game->all<NewGuideLayer>().size(), 1u);
    gameData().levelMoney = 100;
    EXPECT_THAT(followLesson(*game), ElementsAre(5401, 5402, 5403, 5404));
    expectNoLesson();

    // The lesson that was passed over comes with the next spoilt dish.
    game->tapAt(48, 132);
    game->tap(game->button(GameScene::toolTickTag(COOK_TOOL_JG)));
    ASSERT_TRUE(game->waitUntil([] { return GameScene::gFoodVec[0]->canBeTaken(); }, 30));
    grillEggs(*game, 2);
    EXPECT_THAT(followLesson(*game), ElementsAre(5501, 5502));
}

TEST_F(Lessons, AFingerThatWasDownBeforeTheBurntFoodLessonCannotUndoItsSelection)
{
    grillEggs(play(2, savedAt(2, 1, {{StoreKey::burntLessonDone, 0}})), 1);
    game->wait(0.5);
    const Vec2 tick = game->button(GameScene::dishTickTag(COOK_TOOL_JG))->worldBox().centre();
    game->drag(tick, tick, 20);
    EXPECT_THAT(followLesson(*game), ElementsAre(5501, 5502));
}

TEST_F(Lessons, TheBurntFoodLessonSelectsTheDishThatBurnt)
{
    grillEggs(play(2, savedAt(2, 1, {{StoreKey::burntLessonDone, 0}})), 1);
    game->wait(0.5);
    auto* tick = static_cast<Toggle*>(game->button(GameScene::dishTickTag(COOK_TOOL_JG)));
    game->tap(tick);
    ASSERT_FALSE(isOn(tick));
    ASSERT_TRUE(game->waitUntil([] { return GameScene::gIsGuideing; }, 30));
    EXPECT_THAT(followLesson(*game), ElementsAre(5501, 5502));
    game->wait(1);
    EXPECT_FALSE(game->find<FinishFood>());
}

} // namespace
} // namespace zelvit::test
