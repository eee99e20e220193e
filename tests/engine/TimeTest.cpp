// Actions, timers, pausing and scene changes.

#include "engine/SceneFixture.h"
#include "engine/action/Scheduler.h"

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = SceneFixture;

// Time is moved by hand here: a test sets up actions or timers, steps the director with frames,
// sixty to the second, and then looks at what was recorded. Callbacks leave their names in the
// fixture's log, while this node collects the seconds passed to its timer. The last test calls the
// director's advance directly, to check how real time is turned into steps.
struct Ticker : Node {
    void tick(float seconds) { ticks.push_back(seconds); }
    void leave() { removeFromParent(); }

    std::vector<float> ticks;
};

TEST_F(Time, ATimelineCarriesLeftoverTimeFromStepToStep)
{
    Node* node = add(Node::create());
    // Neither 0.11 s nor 0.14 s is a whole number of frames, but four rounds are exactly a second.
    node->run(sequence(repeat(sequence(moveBy(0.11f, {10, 0}), together(delay(0.14f), fadeOut(0.02f))), 4),
                       call(note("done"))));
    frames(59);
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_NEAR(node->x(), 40, 1e-3);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, ChangesFollowTheirCurves)
{
    struct Case {
        const char* name;
        Action action;
        float (*read)(const Node&);
        float halfway, end;
    };
    const auto x = [](const Node& node) { return node.x(); };
    const auto y = [](const Node& node) { return node.y(); };
    // Halfway, sineIn has reached 1 - cos(45°) = 0.2929. The curve is at 2 * 3/8 * 80 = 60, and
    // the jump at 5 + 50 = 55. Turning from 0 to 350 goes back by 10 degrees, so it passes 355.
    const Case cases[] = {
        {"eased", eased(Ease::sineIn, together(moveTo(1, {100, 0}), fadeOut(1))), x, 29.29f, 100},
        {"bezier", bezierTo(1, {0, 80}, {100, 80}, {100, 0}), y, 60, 0},
        {"jump", jumpTo(1, {0, 10}, 50, 1), y, 55, 10},
        {"the short way round", rotateTo(1, 350), [](const Node& node) { return node.rotation(); }, 355, 350},
        {"blink", blink(1, 4), [](const Node& node) { return node.isVisible() ? 1.f : 0.f; }, 0, 1},
    };
    for (const Case& c : cases) {
        Node* node = add(Node::create());
        node->run(c.action);
        frames(30);
        EXPECT_NEAR(c.read(*node), c.halfway, 0.02) << c.name;
        frames(30);
        EXPECT_NEAR(c.read(*node), c.end, 0.02) << c.name;
    }
}

TEST_F(Time, OnlyInstantStepsFollowARemoveSelf)
{
    const Weak<Node> node = add(Node::create());
    node->run(sequence(removeSelf(), call(note("instant")), delay(0.001f), call(note("later"))));
    // Five frames far exceed the delay, so "later" is absent because the node is gone, not for
    // lack of time.
    frames(5);
    EXPECT_THAT(log, ElementsAre("instant"));
    EXPECT_EQ(node.get(), nullptr);
}

TEST_F(Time, ACallbackMayRemoveASiblingItsParentAndTheScene)
{
    Node* parent = add(Node::create());
    Node* first = add(Node::create(), {}, 0, parent);
    Node* second = add(Node::create(), {}, 0, parent);
    first->run(call([&] {
        second->removeFromParent();
        parent->removeFromParent();
        director.replaceScene(Scene::create());
        // Replacing the scene waits until the callback has returned, so the old one is still
        // running here.
        EXPECT_EQ(runningScene(), scene.get());
    }));
    second->run(call(note("second")));
    frames(1);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(scene.get(), nullptr);
}

TEST_F(Time, ActionsWaitForTheRunningScene)
{
    // A strong reference, as the node has no parent to keep it alive yet.
    const Ref<Node> node = Node::create();
    node->run(sequence(delay(0.5f), call(note("done"))));
    frames(60);
    add(node.get());
    frames(20);
    director.pushScene(Scene::create());
    frames(60);
    director.popScene();
    // Only frames in the running scene count: 20 before the push and 9 now make 29 of the 30 that
    // the delay needs.
    frames(9);
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Time, TimersKeepTheirPaceAndAreKeyedByTheirStep)
{
    Ticker* ticker = add(create<Ticker>());
    ticker->schedule(&Ticker::tick, 5);
    ticker->schedule(&Ticker::tick, 0.125f);
    ticker->scheduleOnce(&Ticker::tick, 0.01f);
    frames(600);
    // Ten seconds hold 80 ticks at 0.125 s, plus the single one. The second schedule replaced the
    // 5 s interval, which would otherwise have added two.
    EXPECT_EQ(ticker->ticks.size(), 81u);

    ticker->unschedule(&Ticker::tick);
    frames(60);
    EXPECT_EQ(ticker->ticks.size(), 81u);

    const Ref<Ticker> kept = ticker;
    // Runs before tick and removes the node, so tick gets no turn even in that step, and adding
    // the node again does not bring the timers back.
    ticker->schedule(&Ticker::leave);
    ticker->schedule(&Ticker::tick);
    frames(2);
    add(ticker);
    frames(2);
    EXPECT_EQ(ticker->ticks.size(), 81u) << "removal ends a node's timers";
}

TEST_F(Time, APauseStopsActionsAndTimersButNotTouchesOrPostedWork)
{
    Ticker* ticker = add(create<Ticker>());
    ticker->schedule(&Ticker::tick);
    ticker->run(call(note("action")));
    ticker->addTouchListener({.began = [&](const Touch&) { return note("touch")(), true; }});

    director.pause();
    std::thread([&] {
        director.scheduler().post(note("first"));
        director.scheduler().post(note("second"));
    }).join();
    frames(3);
    director.touchBegan({5, 5});
    EXPECT_THAT(log, ElementsAre("first", "second", "touch"));
    EXPECT_THAT(ticker->ticks, IsEmpty());

    director.resume();
    frames(1);
    EXPECT_EQ(log.back(), "action");
    // One tick only: the paused frames are not made up for.
    EXPECT_EQ(ticker->ticks.size(), 1u);
}

TEST_F(Time, TheWorldStepsSixtyTimesASecondAndDoesNotRaceAfterAStall)
{
    int steps = 0;
    for (int i = 0; i < 144; ++i)
        steps += director.advance(1.0 / 144);
    EXPECT_EQ(steps, 60);
    // Thirty seconds would be 1800 steps. The excess is dropped, not saved up, as the next call
    // shows.
    EXPECT_LT(director.advance(30), 10);
    EXPECT_EQ(director.advance(0), 0);
}

} // namespace
} // namespace engine
