// The lessons, played through taps.

#include "support/Lessons.h"

#include "core/ui/Dialog.h"
#include "core/ui/Utils.h"
#include "hub/LevelButton.h"
#include "level/kitchen/FinishFood.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/scene/GameScene.h"
#include "support/GameTest.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/NewGuideLayer.h"

#include <algorithm>
#include <random>

namespace zelvit::test {
namespace {

// Plays the lessons by tapping in a running game and checks which steps they go through, what they
// save and what a wrong tap can do. The fixture's play functions start a new game from a chosen
// save and bring it to where a lesson is due. followLesson then does what the finger asks, returns
// the ids of the steps it went through, and stops before a step that is named to it. The checks
// read state that the whole process shares, such as NewGuideLayer::state and gameData(), so values
// must be read before the next start.
constexpr Size narrow{640, 1136}, wide{852, 1136};
const std::string secondSeat = StoreKey::seatBought(1002);
// The ids that followLesson returns from GUIDE_COOK_1 to GUIDE_COOK_9, with which the first order
// ends.
const std::vector<int> firstOrder{5201, 5202, 5203, 5204, 5205, 5206, 5207, 5208, 5209};

/// Points a little outside each side of the window that is not on an edge of the screen, from beyond one of
/// its corners to beyond the other.
std::vector<Vec2> justOutside(const Rect& window)
{
    // A window 100 wide gives a line of 140 along its top: 14 steps, so 15 points, at each of the
    // two distances.
    constexpr float spacing = 10, beyondCorners = 20;
    const Size screen = visibleSize();
    // The lines run past the corners and so can leave the screen; points out there are dropped.
    const Rect inside{{1, 1}, {screen.width - 2, screen.height - 2}};
    std::vector<Vec2> points;
    const auto line = [&](Vec2 from, Vec2 to) {
        // Each line is level or upright, so one difference is zero and the sum is the length. The
        // 20 beyond both corners make that at least 40, so `steps` is at least 4 and never divides
        // by zero.
        const int steps = static_cast<int>((to.x - from.x + to.y - from.y) / spacing);
        for (int i = 0; i <= steps; ++i)
            if (const Vec2 point = from + (to - from) * (static_cast<float>(i) / steps);
                inside.contains(point))
                points.push_back(point);
    };
    // Two distances, so that both a window open slightly too far and one open by several points
    // are noticed.
    for (const float out : {2.f, 7.f}) {
        const float left = window.minX() - beyondCorners, right = window.maxX() + beyondCorners;
        const float bottom = window.minY() - beyondCorners, top = window.maxY() + beyondCorners;
        // A side that lies on the screen's edge has nothing outside it to tap, so it adds no
        // points.
        if (window.minY() > 0)
            line({left, window.minY() - out}, {right, window.minY() - out});
        if (window.maxY() < screen.height)
            line({left, window.maxY() + out}, {right, window.maxY() + out});
        if (window.minX() > 0)
            line({window.minX() - out, bottom}, {window.minX() - out, top});
        if (window.maxX() < screen.width)
            line({window.maxX() + out, bottom}, {window.maxX() + out, top});
    }
    return points;
}

/// What the player sees of a lesson: its step, the guide's words, and the dialogs.
struct LessonScreen {
    int step = GUIDE_NONE;
    std::vector<std::string> words, dialogs;

    // Compares step, words and dialogs together, which lets a test hold a whole screen against
    // that of another run.
    bool operator==(const LessonScreen&) const = default;
};

// GoogleTest finds this by its name and prints both screens in readable form when a comparison
// fails.
void PrintTo(const LessonScreen& screen, std::ostream* out)
{
    *out << "step " << screen.step << ", " << testing::PrintToString(screen.words) << ", dialogs "
         << testing::PrintToString(screen.dialogs);
}

class Lessons : public GameTest {
protected:
    /// Returns when the stage's clock has started.
    Game& play(int level, const Saved& saved, Size size = narrow)
    {
        // Replaces `game`, so a test may call this several times; pointers into the game before
        // must not be used afterwards.
        start({.saved = saved, .size = size}).goToMap();
        enterStage(*game, level);
        game->wait(4.5);
        return *game;
    }

    Game& playSeatLesson(Size size, int coins = 500)
    {
        // The seat costs 500, so the default pays for it exactly and leaves 0 coins, while 499
        // brings no lesson.
        return play(3, savedAt(3, 1, {{secondSeat, 0}, {StoreKey::coins, coins}}), size);
    }

    Game& playPhoneLesson(Size size, int levelMoney = 100)
    {
        // The empty shelf is what brings this lesson. The money is set afterwards, so it is the
        // amount the player has when the order is to be paid, whatever the stage has earned until
        // then.
        useUpTheEggs(play(2, savedAt(2, 1, {{StoreKey::restockLessonDone, 0}}), size));
        gameData().levelMoney = levelMoney;
        return *game;
    }

    Game& playBurntFoodLesson(Size size)
    {
        // The two eggs are left on the grill; the lesson comes later, once they have burnt, and
        // followLesson waits for it.
        grillEggs(play(2, savedAt(2, 1, {{StoreKey::burntLessonDone, 0}}), size), 2);
        return *game;
    }

    bool clockRuns()
    {
        // The clock counts down, so a lower value means that it runs. The check itself moves the
        // game on by 2.1 seconds.
        const int before = GameScene::gTime;
        game->wait(2.1);
        return GameScene::gTime < before;
    }

    /// Taps at each point in turn, and expects the step and the kitchen to stay as they were.
    void expectNothingHappensAt(const std::vector<Vec2>& points)
    {
        const int step = NewGuideLayer::state;
        // A weak reference follows this very overlay: if a tap closes it or has the step shown
        // anew, the reference is empty or its node no longer runs, even when the step's number is
        // the same.
        const Weak<Node> overlay = game->find<NewGuideLayer>();
        const auto shelf = [] {
            // Empty on the map, where it may still name the shelf of a stage played before.
            std::vector<int> counts;
            if (runningScene()->childByTag(TAG_GAME_LAYER))
                for (const FoodIngredients* item : GameScene::gFoodVec)
                    counts.push_back(item->count);
            return counts;
        };
        const std::vector<int> shelfBefore = shelf();
        const unsigned coinsBefore = gameData().coins;
        // Drops the sounds made so far, so that those found in the loop come from its own taps.
        game->takeEvents();
        for (const Vec2 point : points) {
            game->tap(point);
            const std::vector<std::string> sounds = game->takeEvents().sounds;
            if (NewGuideLayer::state != step || !overlay || !overlay->isRunning() || !sounds.empty() ||
                shelf() != shelfBefore || gameData().coins != coinsBefore) {
                ADD_FAILURE() << formatText("a tap at (%.0f, %.0f) acted: step %d, %d sounds", point.x,
                                            point.y, NewGuideLayer::state, sounds.size());
                // Stops at the first tap that acted, since the later ones would be held against a
                // state that is already gone.
                return;
            }
        }
    }

    LessonScreen lessonScreen() const
    {
        // With no overlay the words stay empty, so a lesson that has ended differs from one that
        // shows a line.
        LessonScreen screen;
        screen.step = NewGuideLayer::state;
        if (auto* overlay = game->find<NewGuideLayer>())
            screen.words = game->texts(overlay);
        for (const Dialog* dialog : game->all<Dialog>())
            screen.dialogs.push_back(classNameOf(*dialog));
        return screen;
    }

    void expectNoLesson()
    {
        EXPECT_FALSE(game->find<NewGuideLayer>());
        EXPECT_EQ(NewGuideLayer::state, GUIDE_NONE);
        // Needs a stage whose clock has started. The check comes last because it lets time pass,
        // in which a lesson could still appear.
        EXPECT_TRUE(clockRuns());
    }
};

class LessonsOnAnyScreen : public Lessons, public testing::WithParamInterface<Size> {};
// The suffix follows the order of the values: index 0 is narrow, index 1 is wide. A further size
// would also be called wide, and GoogleTest refuses names that occur twice.
INSTANTIATE_TEST_SUITE_P(, LessonsOnAnyScreen, testing::Values(narrow, wide),
                         [](const auto& size) { return size.index == 0 ? "narrow" : "wide"; });

TEST_P(LessonsOnAnyScreen, TheFingerLeadsFromAFreshMapThroughTheFirstOrder)
{
    start({.size = GetParam()}).goToMap();
    // Stops with GUIDE_COOK_1 showing and not yet carried out, so the list ends at 5104 and the
    // clock can be seen standing still during the lesson.
    EXPECT_THAT(followLesson(*game, GUIDE_COOK_1), ElementsAre(5101, 5102, 5103, 5104));
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(followLesson(*game), firstOrder);
    expectNoLesson();
    EXPECT_GT(gameData().levelMoney, 0);
    // Plays the stage to its end, so a lesson that left the kitchen in a state that cannot be won
    // would fail here.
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
        // Empties the host events of the start, so the single one counted below was sent during
        // the lesson.
        playPhoneLesson(GetParam(), money).takeEvents();
        EXPECT_THAT(followLesson(*game), ElementsAre(5401, 5402, 5403, 5404));
        EXPECT_EQ(game->takeEvents().host.size(), 1u) << "the banner comes back";
        // With 100 the order goes through and the eggs are not ready yet; with 0 nothing is
        // ordered and `ready` is true.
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
    // A fixed seed makes the taps repeatable. The four lessons share the generator, so each gets
    // other points.
    std::mt19937 dice(7);
    const auto followClumsily = [&] {
        game->waitUntil([] { return GameScene::gIsGuideing; });
        while (GameScene::gIsGuideing) {
            // Every button that the shades leave open, and some places at random.
            const int step = NewGuideLayer::state;
            // Collected afresh for every step, because other buttons may be there by then.
            std::vector<Vec2> points;
            for (const MenuItem* button : game->all<MenuItem>())
                points.push_back(button->worldBox().centre());
            // The remainder divided by 1000 gives shares from 0 to 0.999 of the screen's width and
            // height.
            for (int i = 0; i < 300; ++i)
                points.push_back(visibleSize().at(dice() % 1000 / 1000.f, dice() % 1000 / 1000.f));
            std::ranges::shuffle(points, dice);

            // Taps near the wanted point are left out, so that the strays do not simply carry out
            // the step. For a finger at (320, 500) that is the box from (260, 460) to (380, 540).
            // Where no point is wanted, nothing is left out.
            const auto wanted = lessonTapPoint(*game);
            for (const Vec2 point : points) {
                if (NewGuideLayer::state != step)
                    break;
                if (!wanted || !Rect{*wanted - Vec2{60, 40}, {120, 80}}.contains(point))
                    game->tap(point);
            }
            // A stray tap may rightly move a step on, for instance one that goes on wherever it is
            // tapped. The next round then gathers points for the new step.
            if (NewGuideLayer::state != step)
                continue;
            // Asks for the point again, as the strays may have changed where the finger leads.
            // After all of them the proper tap must still move the step on.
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
    // None of the strays bought anything on the way, though there was money for it.
    EXPECT_EQ(gameData().coins, 90000u);
    play(3, savedAt(25, 1, {{secondSeat, 0}, {StoreKey::coins, 90000}}), GetParam());
    followClumsily();
    // 90000 less 500: the seat was paid for once, however many taps fell around its button.
    EXPECT_EQ(gameData().coins, 89500u);
    playPhoneLesson(GetParam());
    followClumsily();
    playBurntFoodLesson(GetParam());
    followClumsily();
}

TEST_P(LessonsOnAnyScreen, ATapOutsideTheWindowDoesNothing)
{
    // A step, and a real control that it covers. Around a step's window, if it has one, nothing takes a tap.
    struct Covered {
        GUIDE_STATE step;
        Vec2 control;
    };
    // In the order of the lesson, since one game runs through the whole list and followLesson can
    // only go forward.
    const Covered firstOrder[] = {
        {GUIDE_MAP_2, {590, 1090}},
        {GUIDE_CHECKED_1, {320, 320}},
        {GUIDE_CHECKED_2, {320, 622}},
        {GUIDE_COOK_2, {473, 324}},
        // The grill's tick, the first column of the shelf, the cook button, the guest, and the coins above
        // the shelf.
        {GUIDE_COOK_3, {58, 612}},
        {GUIDE_COOK_4, {473, 324}},
        {GUIDE_COOK_5, {58, 612}},
        {GUIDE_COOK_7, {48, 132}},
        {GUIDE_COOK_8, {58, 612}},
    };
    // Goes to the step without carrying it out, then taps the covered control, the caller's own
    // points and, if the step has a window, the ring around it. The control's position goes
    // through setAbsolutePos, so that the same numbers serve both screen widths.
    const auto probe = [&](const Covered& covered, std::vector<Vec2> points) {
        SCOPED_TRACE(formatText("step %d", covered.step));
        followLesson(*game, covered.step);
        points.push_back(Utils::setAbsolutePos(covered.control));
        if (const GuideStep* step = tapStep(covered.step); step->window)
            std::ranges::copy(justOutside(step->window->onScreen()), std::back_inserter(points));
        expectNothingHappensAt(points);
    };

    start({.size = GetParam()}).goToMap();
    for (const Covered& covered : firstOrder)
        probe(covered, {Utils::setAbsolutePos(588, 145), Utils::setAbsolutePos(320, 500)});
    playSeatLesson(GetParam());
    probe({GUIDE_SEAT_1, {58, 612}}, {});
    playPhoneLesson(GetParam());
    probe({GUIDE_PHONE_2, {607, 1102}}, {});
    probe({GUIDE_PHONE_4, {582, 897}}, {});
    playBurntFoodLesson(GetParam());
    probe({GUIDE_BURNT_1, {58, 612}}, {});
}

TEST_F(Lessons, ADeedThatTheStepDoesNotWaitForLeavesItShowing)
{
    start().goToMap();
    followLesson(*game, GUIDE_COOK_8);
    // No window at the coins leads to the shelf, so the overlay steps aside while a second egg is taken and
    // cooked.
    const Weak<NewGuideLayer> overlay = game->find<NewGuideLayer>();
    // While hidden, the overlay lets the taps below through to the shelf and the cook button.
    overlay->setVisible(false);
    game->tap(GameScene::gFoodVec[0]);
    game->tap(game->button(COOK_TOOL_JG));
    ASSERT_TRUE(game->waitUntil([&] { return game->button(GameScene::dishTickTag(COOK_TOOL_JG)); }, 30));
    if (overlay)
        overlay->setVisible(true);

    EXPECT_EQ(NewGuideLayer::state, GUIDE_COOK_8);
    // Had the step been shown again, a new overlay would have taken this one's place and the weak
    // reference would not be running.
    EXPECT_TRUE(overlay && overlay->isRunning()) << "the step was shown again";
    // 5208 is still in the list, so the second egg did not carry that step out.
    EXPECT_THAT(followLesson(*game), ElementsAre(5208, 5209));
    expectNoLesson();
}

TEST_F(Lessons, AStepThatAnyTapMovesOnIsReadBeforeATapAndTheLastStepEndsTheLessonOnce)
{
    // A tap in the frame that brings the first step, which the player has not seen yet.
    start();
    // Tapped without waiting for the map to settle; the loop below ends as soon as the first step
    // is there, which is the moment the next tap must catch.
    game->tap(visibleSize().centre());
    ASSERT_TRUE(game->waitUntil([] { return NewGuideLayer::state == GUIDE_MAP_1; }, 20));
    game->tap(Vec2{320, 1100});
    game->wait(0.4);
    game->tap(Vec2{320, 1100});
    EXPECT_EQ(NewGuideLayer::state, GUIDE_MAP_1) << "the step is unread";
    // Gives the step the time it needs to count as read; 0.4 seconds were too few.
    game->settle();
    game->tap(Vec2{320, 1100});
    EXPECT_EQ(NewGuideLayer::state, GUIDE_MAP_2) << "once read, any tap moves it on";

    // The last words slide away after the first tap, and a second one on them, too far off to be the second
    // of a double tap, ends nothing again.
    followLesson(*game, GUIDE_COOK_9);
    game->takeEvents();
    const Vec2 point = lessonTapPoint(*game).value();
    game->tap(point);
    game->wait(0.05);
    game->tap(point + Vec2{0, -200});
    game->wait(1);
    // Exactly one event: a lesson that ended twice would send the banner command twice.
    EXPECT_THAT(game->takeEvents().host, ElementsAre(R"({"cmd":"showBanner"})"));
    expectNoLesson();
}

TEST_F(Lessons, TheSecondTapOfADoubleTapLeavesTheLineThatTheFirstBrought)
{
    // A line of a lesson that is brought up by a tap, and how to get to the step just before it.
    struct Line {
        const char* name;
        GUIDE_STATE step;
        std::function<void()> reachTheStepBefore;
        /// Where the player taps there.
        std::function<Vec2()> point;
    };
    const auto whereTheFingerPoints = [this] { return lessonTapPoint(*game).value(); };
    const Line lines[] = {
        {"the first lesson's last words, after the coins", GUIDE_COOK_9,
         [this] {
             start().goToMap();
             followLesson(*game, GUIDE_COOK_8);
         },
         whereTheFingerPoints},
        {"the seat lesson's last line", GUIDE_SEAT_2,
         [this] { followLesson(playSeatLesson(narrow), GUIDE_SEAT_1); }, whereTheFingerPoints},
        // The first line goes on wherever it is tapped; the second points at the first level.
        {"the map lesson's second line", GUIDE_MAP_2,
         [this] {
             start().goToMap();
             followLesson(*game, GUIDE_MAP_1);
         },
         [this] { return game->button(1, game->all<LevelButton>().at(0))->worldBox().centre(); }},
    };
    // The second tap comes `gap` seconds after the first has ended.
    const auto tapAt = [this](const Line& line, double gap, bool twice) {
        line.reachTheStepBefore();
        // Taken before the first tap and used for both, as the finger may lead elsewhere once the
        // new line is up.
        const Vec2 point = line.point();
        game->tap(point);
        game->wait(gap);
        // The run with one tap waits two sixtieths of a second in place of the second tap, so both
        // screens are read at about the same time after the first.
        twice ? game->tap(point) : game->wait(2.0 / 60);
        game->wait(1.2);
        return lessonScreen();
    };

    for (const Line& line : lines) {
        for (const double gap : {0.05, 0.2, 0.45}) {
            SCOPED_TRACE(formatText("%s, the second tap %.2f s later", line.name, gap));
            // The single tap sets the standard. It is checked by itself first, since two runs that
            // both failed to bring the line would also be equal.
            const LessonScreen once = tapAt(line, gap, false);
            EXPECT_EQ(once.step, line.step);
            EXPECT_THAT(once.words, Not(IsEmpty()));
            EXPECT_EQ(tapAt(line, gap, true), once);
        }
    }
}

TEST_F(Lessons, TheSeatLessonWaitsForTheCoinsAndSparesTheFirstStage)
{
    playSeatLesson(narrow, 499).wait(1);
    expectNoLesson();

    // The save has the money and lacks the seat, yet in the first stage the steps of the first
    // order come and those of the seat do not.
    EXPECT_EQ(followLesson(play(1, savedAt(3, 1, {{secondSeat, 0}, {StoreKey::coins, 500}}))), firstOrder);
    expectNoLesson();
}

TEST_F(Lessons, TheFirstStageRepeatsTheMishapLessonsWithoutStoringThem)
{
    followLesson(play(1, savedAt(2, 1, {{StoreKey::restockLessonDone, 0}, {StoreKey::burntLessonDone, 0}})));
    // The first order took one egg. These six and the two tapped below make nine, the number that
    // empties the shelf, which brings the phone lesson.
    grillEggs(*game, 6);
    EXPECT_THAT(followLesson(*game), ElementsAre(5501, 5502));
    game->tap(GameScene::gFoodVec[0]);
    game->tap(GameScene::gFoodVec[0]);
    EXPECT_THAT(followLesson(*game), ElementsAre(5401, 5402, 5403, 5404));
    // Both lessons have been played through by now, and still the save counts them as not done.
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
        // Eggs 0 to 5 go to the grill. Before egg 6 the grill is started and the waffle machine
        // chosen, so eggs 6 to 8 land there and the shelf is empty while the grill is busy.
        if (egg == 6) {
            game->tap(game->button(COOK_TOOL_JG));
            game->tap(game->button(GameScene::toolTickTag(COOK_TOOL_HFBJ)));
        }
        game->tap(GameScene::gFoodVec[0]);
        game->wait(0.2);
    }
    game->wait(10);
    ASSERT_TRUE(game->button(GameScene::dishTickTag(COOK_TOOL_JG)));
    // The grill's dish is done, but the phone lesson keeps the screen and no second overlay lies
    // over it.
    EXPECT_EQ(game->all<NewGuideLayer>().size(), 1u);
    gameData().levelMoney = 100;
    EXPECT_THAT(followLesson(*game), ElementsAre(5401, 5402, 5403, 5404));
    expectNoLesson();

    // The lesson that was passed over comes with the next spoilt dish.
    game->tapAt(48, 132);
    // The waffle machine is still chosen from the loop above, and without this the next eggs would
    // go there and not to the grill.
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
    // A drag from the tick to itself holds the finger still while the egg burns and the lesson
    // begins. Letting go must not switch off the dish that the lesson has selected.
    game->drag(tick, tick, 20);
    EXPECT_THAT(followLesson(*game), ElementsAre(5501, 5502));
}

TEST_F(Lessons, TheBurntFoodLessonSelectsTheDishThatBurnt)
{
    grillEggs(play(2, savedAt(2, 1, {{StoreKey::burntLessonDone, 0}})), 1);
    game->wait(0.5);
    auto* tick = static_cast<Toggle*>(game->button(GameScene::dishTickTag(COOK_TOOL_JG)));
    // Switches the dish off by hand, so it can only be selected later if the lesson does it.
    game->tap(tick);
    ASSERT_FALSE(isOn(tick));
    ASSERT_TRUE(game->waitUntil([] { return GameScene::gIsGuideing; }, 30));
    EXPECT_THAT(followLesson(*game), ElementsAre(5501, 5502));
    game->wait(1);
    // The dish is gone, so the lesson's steps acted on the one that burnt although the player had
    // switched it off.
    EXPECT_FALSE(game->find<FinishFood>());
}

} // namespace
} // namespace zelvit::test
