// Who gets a touch, and the widgets that answer touches.

#include "engine/SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A modal layer, not yet added.
Layer* coverLayer()
{
    // Built afresh for each use. Listeners beneath it fall silent whatever their priority, which
    // the tests of covers rely on.
    Layer* layer = Layer::create();
    layer->addTouchListener(swallowEverything());
    return layer;
}

class Input : public SceneFixture {
protected:
    // Press and lift come with no frame between them, so nothing that runs by the clock can happen
    // during a tap.
    void tap(Vec2 point)
    {
        director.touchBegan(point);
        director.touchEnded(point);
    }

    // Moves in equal steps, one a frame, the last of which is exactly at the end: from y 520 to
    // 820 in 10 frames is 30 a frame. The finger lifts straight after the last step, so a list
    // still has speed to glide with.
    void drag(Vec2 from, Vec2 to, int frameCount)
    {
        director.touchBegan(from);
        for (int i = 1; i <= frameCount; ++i) {
            director.touchMoved(from + (to - from) * (static_cast<float>(i) / frameCount));
            frames(1);
        }
        director.touchEnded(to);
    }

    // Notes the name when a touch begins and claims it. Unless it swallows, the listeners after it
    // hear the touch as well, so the log shows the order in which they were asked.
    Node* listening(Node* node, std::string name, bool swallows = false, int priority = 0)
    {
        node->addTouchListener(
            {.began = [=, this](const Touch&) { return note(name)(), true; }, .swallows = swallows},
            priority);
        return node;
    }

    /// Notes each phase of the touches that it hears, after its name.
    Node* hearing(Node* node, std::string name, int priority)
    {
        // The handlers outlive this call, so they keep copies of the name and of the phase.
        const auto phase = [=, this](const char* what) {
            return [=, this](const Touch&) { log.push_back(name + " " + what); };
        };
        node->addTouchListener({.began = [=, this](const Touch&) { return note(name + " began")(), true; },
                                .moved = phase("moved"),
                                .ended = phase("ended"),
                                .cancelled = phase("cancelled"),
                                .swallows = false},
                               priority);
        return node;
    }

    Layer* cover(Node* parent, int z) { return add(coverLayer(), {}, z, parent); }

    /// An item of 100 x 100.
    MenuItem* item(std::string name)
    {
        auto* made = create<MenuItem>([=, this](MenuItem*) { note(name)(); });
        made->setSize({100, 100});
        return made;
    }
};

// A negative priority comes first, even at z -9. The rest go from the top down: of equal z the
// later one, a child before its parent, and a child of negative z after it. The swallower at z -1
// keeps the touch from the one at z -5.
TEST_F(Input, TouchesGoToFixedPrioritiesFirstAndThenFromTheTopDown)
{
    listening(add(Node::create(), {}, -5), "never");
    listening(add(Node::create(), {}, -1), "swallower", true);
    listening(add(Node::create(), {}, -9), "fixed", false, -2);
    Node* parent = listening(add(Node::create(), {}, 1), "parent");
    listening(add(Node::create(), {}, -1, parent), "behind its parent");
    listening(add(Node::create(), {}, 0, parent), "child");
    listening(add(Node::create(), {}, 1), "later of equal z");
    tap({5, 5});
    EXPECT_THAT(
        log, ElementsAre("fixed", "later of equal z", "child", "parent", "behind its parent", "swallower"));
}

// A menu that takes the touch swallows it, so the log holds either the item or the listener on the
// scene, not both. An item of zero opacity still counts as live.
TEST_F(Input, AMenuTakesOnlyTouchesOnALiveItem)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the changes below capture nothing.
        void (*change)(Menu&);
        const char* taker;
    };
    const Case cases[] = {
        {"transparent", [](Menu& menu) { menu.item()->setOpacity(0); }, "item"},
        {"elsewhere", [](Menu& menu) { menu.setX(400); }, "below"},
        {"menu disabled", [](Menu& menu) { menu.setEnabled(false); }, "below"},
        {"item disabled", [](Menu& menu) { menu.item()->setEnabled(false); }, "below"},
        {"ancestor hidden", [](Menu& menu) { menu.parent()->setVisible(false); }, "below"},
    };
    listening(scene, "below");
    for (const Case& c : cases) {
        // The menu sits in a layer of its own so that the last case has an ancestor to hide.
        c.change(*add(Menu::create(item("item")), {200, 200}, 0, add(Layer::create())));
        // The item is centred on (200, 200) and spans 150 to 250 both ways, so this is just inside
        // its lower right corner.
        tap({249, 151});
        EXPECT_THAT(std::exchange(log, {}), ElementsAre(c.taker)) << c.name;
        scene->removeAllChildren();
    }
}

// First the finger leaves the button before it lifts. Then the menu is removed under the finger,
// and the frame that passes lets it be destroyed before the lift arrives.
TEST_F(Input, AButtonFiresOnlyWhereTheFingerIsLiftedAndWhileItExists)
{
    Menu* menu = add(Menu::create(item("item")), {200, 200});
    drag({200, 200}, {400, 200}, 3);
    director.touchBegan({200, 200});
    menu->removeFromParent();
    frames(1);
    director.touchEnded({200, 200});
    EXPECT_THAT(log, IsEmpty());
}

// The callback reads the index itself, so "1" on the first tap shows that the toggle had already
// left index 0. The second tap follows at once and counts, since the button is still the same.
TEST_F(Input, AToggleFlipsBeforeItsCallback)
{
    Toggle* toggle = Toggle::create({item("off"), item("on")}, [&](MenuItem* sender) {
        log.push_back(std::to_string(static_cast<Toggle*>(sender)->selectedIndex()));
    });
    add(Menu::create(toggle), {200, 200});
    tap({200, 200});
    tap({200, 200});
    EXPECT_THAT(log, ElementsAre("1", "0"));
}

TEST_F(Input, HiddenPagesTakeNoTouchAndTheirActionsWait)
{
    Multiplexer* pages =
        add(Multiplexer::create({listening(Node::create(), "first"), listening(Node::create(), "second")}));
    // Started while the page is shown, but the page is hidden before a frame passes. The action
    // must wait through the two frames below and run on the first one after the page returns.
    pages->page(0)->run(call(note("action")));
    pages->switchTo(1);
    frames(2);
    tap({5, 5});
    pages->switchTo(0);
    frames(1);
    EXPECT_THAT(log, ElementsAre("second", "action"));
}

// Covers the half second after a tap in which a second one could land on something the first has
// just brought up. What the tap itself changed is guarded; the same change made by a clock is not.
TEST_F(Input, TheSecondTapActsOnNothingThatTheFirstChanged)
{
    // The first tap is on a button of 100 x 100 at (300, 300), in a menu that also holds a hidden one at
    // (400, 300); the second comes some frames later.
    struct Placed {
        Menu* tapped;
        MenuItem* spare;
        /// A menu of its own at (300, 300), hidden.
        Menu* hidden;
    };
    struct Case {
        const char* name;
        std::function<void(Placed&)> first;
        int framesApart;
        Vec2 second;
        // Whether the second tap is heard at all, by a button, a cover or the listener below. A
        // refused tap must reach none of them.
        bool taken;
        /// What the first tap does is done on the next frame by a clock, not by the tap.
        bool byClock = false;
    };
    // Marks the tap directly, so the first four cases measure the limits: 150 away is refused and
    // 151 is taken, 29 frames later is refused and 30 is taken.
    const auto mark = [this](Placed&) { director.input().refuseSecondTap(); };
    // The new button has the same place and size as the old one but is another object.
    const auto rebuild = [this](Placed& placed) {
        placed.tapped->removeFromParent();
        add(Menu::create(item("new")), {300, 300});
    };
    // The cover fills the scene, so a second tap is refused even away from the first, where the
    // reach around the finger would not explain it.
    const auto openCover = [this](Placed&) { listening(add(Layer::create(), {}, 5), "cover", true); };
    const Case cases[] = {
        {"marked, again at once", mark, 6, {300, 300}, false},
        {"marked, at the edge of the reach, just before half a second", mark, 29, {450, 300}, false},
        {"marked, beyond the reach", mark, 6, {300, 451}, true},
        {"marked, half a second later", mark, 30, {300, 300}, true},
        {"on what stayed as it was", [](Placed&) {}, 6, {300, 300}, true},
        {"on a cover it opened, away from the first", openCover, 20, {400, 400}, false},
        {"on a cover that a clock opened", openCover, 20, {400, 400}, true, true},
        {"on a button it rebuilt in place", rebuild, 6, {300, 300}, false},
        {"on a button that a clock rebuilt in place", rebuild, 6, {300, 300}, true, true},
        {"on a button it showed in place",
         [](Placed& placed) { placed.hidden->setVisible(true); },
         6,
         {320, 280},
         false},
        {"on a button it opened away from the finger, in place of the one tapped",
         [this](Placed& placed) {
             placed.tapped->setVisible(false);
             add(Menu::create(item("new")), {400, 300});
         },
         6,
         {400, 300},
         false},
        {"on a button it opened away from the finger, once a clock has taken the one tapped away",
         [this](Placed& placed) {
             // A delay of 0.05 seconds is 3 frames, so the tapped menu is gone before the second
             // tap at 6. The new button still counts as its replacement although a clock did the
             // removal.
             placed.tapped->run(sequence(delay(0.05f), removeSelf()));
             add(Menu::create(item("new")), {400, 300});
         },
         6,
         {400, 300},
         false},
        {"on a button it opened away from the finger",
         [this](Placed&) {
             // The tapped button stays where it was, so the new one replaces nothing and lies out
             // of the finger's way; a quick second tap on it is meant.
             add(Menu::create(item("new")), {400, 300});
         },
         6,
         {400, 300},
         true},
        {"on an item it added to the menu, in place",
         [this](Placed& placed) { placed.tapped->addChild(item("new")); },
         6,
         {300, 300},
         false},
        {"on an item it showed in the menu, in place of the one tapped",
         [](Placed& placed) {
             // The swap happens inside one menu, which itself stays, so the guard has to look at
             // items and not just at menus.
             placed.tapped->item()->setVisible(false);
             placed.spare->setVisible(true);
         },
         6,
         {400, 300},
         false},
        {"on an item it showed in the menu, beside the one tapped",
         [](Placed& placed) { placed.spare->setVisible(true); },
         6,
         {400, 300},
         true},
        {"on a button of a page it opened away from the finger, which swallows nothing",
         [this](Placed&) {
             // The page lets touches through to what lies beneath, so unlike a cover it does not
             // make the whole scene new to the finger.
             Node* page = listening(add(Node::create(), {}, 5), "page");
             add(Menu::create(item("tile")), {400, 300}, 0, page);
         },
         6,
         {400, 300},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hears whatever nothing above it swallows, so an empty log means that the tap was refused
        // and not that it missed.
        listening(add(Node::create(), {}, -1), "below");
        // The spare item has no parent yet, and a node without one goes at the end of the frame;
        // it is added to the menu below before a frame passes.
        Placed placed{nullptr, item("spare"), add(Menu::create(item("shown")), {300, 300}, 5)};
        placed.hidden->setVisible(false);
        // The handler holds references to the case and to the placed nodes. Both last until the
        // end of this round, and the clock's action runs well within it.
        placed.tapped = add(Menu::create(create<MenuItem>([&](MenuItem*) {
                                note("first")();
                                if (c.byClock)
                                    scene->run(call([&] { c.first(placed); }));
                                else
                                    c.first(placed);
                            })),
                            {300, 300});
        placed.tapped->item()->setSize({100, 100});
        // Relative to the menu at (300, 300), which puts the spare item at (400, 300).
        placed.spare->setPosition({100, 0});
        placed.spare->setVisible(false);
        placed.tapped->addChild(placed.spare);
        tap({300, 300});
        frames(c.framesApart);
        // Drops what the first tap noted, so that the log speaks for the second alone.
        log.clear();
        tap(c.second);
        EXPECT_EQ(!log.empty(), c.taken) << testing::PrintToString(log);
        // A full second, so that no refusal from this case reaches into the next.
        frames(60);
        scene->removeAllChildren();
    }
}

// Here the whole scene is exchanged, so no node of the old one is left to compare with. What
// counts is whether the tap or a clock asked for the exchange.
TEST_F(Input, TheSecondTapActsOnNothingOnTheSceneThatTheFirstAskedFor)
{
    // Each scene has a button of 100 x 100 at (300, 300); the first's replaces the scene with the next.
    const auto sceneWith = [](Menu* menu) {
        // The menu must be added in the frame in which it was made, before it would be let go.
        Scene* made = Scene::create();
        menu->setPosition({300, 300});
        menu->item()->setSize({100, 100});
        made->addChild(menu);
        return made;
    };
    for (const bool byClock : {false, true}) {
        SCOPED_TRACE(byClock ? "asked for by a clock" : "asked for by the tap");
        // The next scene is built when the button's action runs, not beforehand, so it does not
        // lie around without an owner.
        const auto change = [&] { director.replaceScene(sceneWith(Menu::create(item("new")))); };
        director.replaceScene(sceneWith(Menu::create(
            create<MenuItem>([&](MenuItem*) { byClock ? runningScene()->run(call(change)) : change(); }))));
        // Brings the first scene on before it is tapped.
        frames(1);
        tap({300, 300});
        frames(6);
        tap({300, 300});
        // The first button notes nothing, so anything in the log comes from the button of the new
        // scene.
        EXPECT_EQ(!log.empty(), byClock) << testing::PrintToString(log);
        log.clear();
        frames(60);
    }
}

// The guard belongs to the press that sent the cover away and is timed from that press. Later taps
// that the cover takes while it leaves do not extend it.
TEST_F(Input, WhatACoverUncoversTakesNoSecondTapOfThePressThatSentItAway)
{
    // A cover takes a tap at (300, 300), and another 6 frames later, and leaves 12 frames after the first;
    // the tap again comes some frames after the first.
    const struct {
        const char* name;
        /// What the first tap does to the cover.
        void (*first)(InputDispatcher&, Layer& cover);
        // Counted from the first tap and at least 6, since the tap in between uses up 6. At 18 the
        // half second still runs; at 31 it is over, though the tap in between is just 25 frames
        // old.
        int framesApart;
        bool taken;
    } cases[] = {
        {"sent away by the tap, once it has gone",
         [](InputDispatcher& input, Layer& cover) { input.beginsToSendAway(cover); }, 18, false},
        {"sent away by the tap, half a second after it, though soon after the other",
         [](InputDispatcher& input, Layer& cover) { input.beginsToSendAway(cover); }, 31, true},
        {"removed by the tap", [](InputDispatcher&, Layer& cover) { cover.removeFromParent(); }, 18, false},
        {"gone by itself", [](InputDispatcher&, Layer&) {}, 18, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listening(add(Node::create(), {}, -1), "below");
        Layer* cover = add(Layer::create(), {}, 5);
        bool tapped = false;
        cover->addTouchListener({.began =
                                     [&](const Touch&) {
                                         // The cover takes the second tap too but does nothing
                                         // with it, so the first one alone is the press that sent
                                         // it away.
                                         if (!std::exchange(tapped, true))
                                             c.first(director.input(), *cover);
                                         return true;
                                     },
                                 .covers = true});
        // 0.2 seconds are 12 frames: after the second tap and before the third. A cover that the
        // tap removed at once is already gone by then.
        cover->run(sequence(delay(0.2f), removeSelf()));
        tap({300, 300});
        frames(6);
        tap({300, 300});
        frames(c.framesApart - 6);
        tap({300, 300});
        // The log was not emptied between the taps, so in the cases that expect silence the tap
        // after 6 frames must have gone unheard as well.
        EXPECT_EQ(!log.empty(), c.taken);
        log.clear();
        frames(60);
        scene->removeAllChildren();
    }
}

// A fixed priority brings a listener forward in the order but does not lift it above a cover. What
// decides is where its node is drawn, with the nodes inside the cover counted as part of it.
TEST_F(Input, NoListenerHearsATouchWhileANodeThatCoversLiesAboveIt)
{
    // A cover lies in a holder at z 5 of the scene; a listener of a fixed priority is put somewhere.
    const struct {
        const char* name;
        // Gets the holder and the cover already in the scene, may change them, and gives back the
        // node that is to listen.
        std::function<Node*(Node& holder, Node& cover)> place;
        bool hears;
    } cases[] = {
        {"beneath it", [this](Node&, Node&) { return add(Node::create(), {}, 1); }, false},
        {"on the node that holds it", [](Node& holder, Node&) { return &holder; }, false},
        {"on a node that holds it behind itself",
         [this](Node&, Node& cover) {
             cover.removeFromParent();
             Node* node = add(Node::create(), {}, 9);
             // Written with this because the parameter of the same name hides the method. The new
             // cover is a child at z -1 and so lies behind the node that listens.
             this->cover(node, -1);
             return node;
         },
         true},
        {"above it", [this](Node&, Node&) { return add(Node::create(), {}, 9); }, true},
        {"on it", [](Node&, Node& cover) { return &cover; }, true},
        {"on what it holds", [this](Node&, Node& cover) { return add(Node::create(), {}, 1, &cover); }, true},
        {"on what it holds behind it",
         [this](Node&, Node& cover) { return add(Node::create(), {}, -1, &cover); }, true},
        {"beneath it while it is hidden",
         [this](Node&, Node& cover) {
             // Out of sight it covers nothing, whether it is hidden itself or, as in the next
             // case, through its holder.
             cover.setVisible(false);
             return add(Node::create(), {}, 1);
         },
         true},
        {"beneath it while what holds it is hidden",
         [this](Node& holder, Node&) {
             holder.setVisible(false);
             return add(Node::create(), {}, 1);
         },
         true},
        {"beneath it once it has gone",
         [this](Node&, Node& cover) {
             cover.removeFromParent();
             return add(Node::create(), {}, 1);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* holder = add(Node::create(), {}, 5);
        // The cover is made while the arguments are worked out, so it is in place before the case
        // puts its listener.
        listening(c.place(*holder, *cover(holder, 0)), "listener", false, -1);
        tap({5, 5});
        EXPECT_EQ(!log.empty(), c.hears);
        log.clear();
        scene->removeAllChildren();
    }
}

// A touch already under way is taken from a listener as soon as a cover hides it: that listener
// hears a cancel and nothing more, while the one above goes on to the lift.
TEST_F(Input, ACoverThatComesDuringATouchTakesItFromWhatItHides)
{
    // Beneath the holder at z 5 a listener hears the touch, and so does one above it. The cover comes between
    // the press and the move, or from the handler of a listener above that hears the touch first.
    enum class When { BetweenPressAndMove, AsItBegins, AsItMoves };
    const struct {
        const char* name;
        void (*before)(Node& holder);
        void (*comes)(Node& holder);
        bool takes;
        // Left out by the cases in which the cover comes between the two events, outside any
        // handler.
        When when = When::BetweenPressAndMove;
    } cases[] = {
        {"added", [](Node&) {}, [](Node& holder) { holder.addChild(coverLayer()); }, true},
        {"added as the touch begins", [](Node&) {}, [](Node& holder) { holder.addChild(coverLayer()); }, true,
         When::AsItBegins},
        {"added as the finger moves", [](Node&) {}, [](Node& holder) { holder.addChild(coverLayer()); }, true,
         When::AsItMoves},
        {"made visible",
         [](Node& holder) {
             // The cover is there from the start but hidden, so the touch begins beneath it as
             // usual; showing it must have the same effect as adding it.
             holder.addChild(coverLayer());
             holder.children().front()->setVisible(false);
         },
         [](Node& holder) { holder.children().front()->setVisible(true); }, true},
        {"shown with what holds it",
         [](Node& holder) {
             holder.addChild(coverLayer());
             holder.setVisible(false);
         },
         [](Node& holder) { holder.setVisible(true); }, true},
        {"added hidden", [](Node&) {},
         [](Node& holder) {
             // Hidden before it is added, so at no moment does it cover anything and both
             // listeners hear the touch to its end.
             Layer* cover = coverLayer();
             cover->setVisible(false);
             holder.addChild(cover);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* holder = add(Node::create(), {}, 5);
        c.before(*holder);
        hearing(add(Node::create(), {}, 1), "beneath", -1);
        hearing(add(Node::create(), {}, 9), "above", -2);
        const auto bringIf = [&](When when) {
            if (c.when == when)
                c.comes(*holder);
        };
        // At priority -3 it hears each phase before the two that are logged, at -2 and -1, so a
        // cover that it brings is there before either is told.
        add(Node::create(), {}, 9)
            ->addTouchListener({.began = [&](const Touch&) { return bringIf(When::AsItBegins), true; },
                                .moved = [&](const Touch&) { bringIf(When::AsItMoves); },
                                .swallows = false},
                               -3);
        director.touchBegan({5, 5});
        bringIf(When::BetweenPressAndMove);
        director.touchMoved({30, 5});
        director.touchEnded({30, 5});
        // The cover came before the listener beneath was asked, so that one hears neither the
        // beginning nor a cancel.
        if (c.when == When::AsItBegins)
            EXPECT_THAT(log, ElementsAre("above began", "above moved", "above ended"));
        else if (c.takes)
            EXPECT_THAT(log, ElementsAre("above began", "beneath began", "beneath cancelled", "above moved",
                                         "above ended"));
        else
            EXPECT_THAT(log, ElementsAre("above began", "beneath began", "above moved", "beneath moved",
                                         "above ended", "beneath ended"));
        log.clear();
        scene->removeAllChildren();
    }
}

// Going back twice by a double press would leave two screens at once, so a second press within
// half a second is dropped, whichever of the two back keys it is.
TEST_F(Input, ASecondBackWithinHalfASecondGoesToNobody)
{
    // Notes every key alike, so a Backspace that got through would show up in the log as well.
    struct BackListener : Node {
        std::vector<std::string>* log = nullptr;
        void onKeyReleased(Key) override { log->push_back("back"); }
    };
    auto* listener = add(create<BackListener>());
    listener->log = &log;
    director.keyReleased(Key::Back);
    frames(3);
    director.keyReleased(Key::Back);
    frames(26);
    // 3 + 26 = 29 frames after the first press, one short of half a second.
    director.keyReleased(Key::Backspace);
    EXPECT_THAT(log, ElementsAre("back"));
    // Half a second counted from the Backspace, so the next press is due whether or not a refused
    // one starts the wait again.
    frames(30);
    director.keyReleased(Key::Back);
    EXPECT_THAT(log, ElementsAre("back", "back"));
}

/// Twenty rows of 100, each a button, in a window that shows three and a half.
class List : public Input, public TableViewSource {
protected:
    int numberOfCells() const override { return 20; }
    Size cellSize() const override { return {100, 100}; }
    Node* cellAtIndex(int index) override
    {
        Node* cell = Node::create();
        // The menu is centred in the cell, so the button fills its row and any tap inside the
        // window meets one.
        add(Menu::create(item(std::to_string(index))), {50, 50}, 0, cell);
        return cell;
    }

    // How far the list is from its top: 0 at the top, growing towards the later rows, negative
    // while it is pulled past the top.
    float scrolled() const { return table->contentOffset().y - table->minOffset().y; }

    // Made after the base class, which supplies the scene, and before the body of any test. The
    // list itself is the source, so its methods must not rely on members set later than this one.
    TableView* table = add(TableView::create(this, {100, 350}), {100, 500});
};

// The window spans y 500 to 850, with row 0 at 750 to 850 and row 3 at 450 to 550. The taps at 510
// and 490 are both on row 3, but the window cuts it off at 500.
TEST_F(List, TakesNoTapOnWhatItClipsAway)
{
    tap({150, 840});
    tap({150, 510});
    tap({150, 490});
    EXPECT_THAT(log, ElementsAre("0", "3"));
}

TEST_F(List, ADragFromAButtonScrollsAndGlidesOn)
{
    // 30 a frame for 10 frames moves the list by 300, and the lift at full speed sends it on. The
    // button under the finger must not fire.
    drag({150, 520}, {150, 820}, 10);
    EXPECT_NEAR(scrolled(), 300, 1);
    frames(120);
    EXPECT_GT(scrolled(), 600);
    EXPECT_THAT(log, IsEmpty());
    // The first row has left the window, and the table no longer keeps a cell for it.
    EXPECT_EQ(table->cell(0), nullptr);

    const float place = scrolled();
    // Builds the cells again but must not throw the player back to the top.
    table->reloadData();
    EXPECT_FLOAT_EQ(scrolled(), place);
}

TEST_F(List, SpringsBackFromItsEnd)
{
    // Pulls the list down while it is already at the top, so it gives way past its end and has to
    // come back to exactly 0.
    drag({150, 820}, {150, 520}, 10);
    EXPECT_LT(scrolled(), -50);
    frames(60);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(List, ATouchWhileItVisiblyGlidesOnlyStopsIt)
{
    const struct {
        const char* glide;
        Vec2 from, to;
        // One frame between the last move and the lift leaves a fling its speed. Thirty let it run
        // out, so what moves the list afterwards is the way back alone.
        int framesHeld;
        /// Tapped once it moves less than half a point a frame, which the eye does not see; else soon after.
        bool creeping;
        bool restsWhereStopped;
    } cases[] = {{"a fling", {150, 520}, {150, 820}, 1, false, true},
                 {"the way back from past the top, at no speed", {150, 820}, {150, 520}, 30, false, false},
                 {"the end of a fling", {150, 520}, {150, 620}, 1, true, true},
                 {"the end of the way back from past the top", {150, 820}, {150, 520}, 30, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glide);
        table->setContentOffset(table->minOffset());
        director.touchBegan(c.from);
        director.touchMoved(c.to);
        frames(c.framesHeld);
        director.touchEnded(c.to);
        frames(3);
        // Skipped unless the case waits for the creep. The step starts at the limit so that at
        // least one frame is measured, and the loop ends on the first step below it.
        for (float step = ScrollView::visibleStep; c.creeping && step >= ScrollView::visibleStep;) {
            const float before = scrolled();
            frames(1);
            step = std::abs(scrolled() - before);
            ASSERT_GT(step, 0) << "it comes to rest before it creeps";
        }
        const float stoppedAt = scrolled();
        tap({150, 620});
        // A list that visibly moves uses up the tap to stop, so no button hears it. One that
        // creeps looks still, and the tap must do what the player sees it do.
        EXPECT_EQ(std::exchange(log, {}).size(), c.creeping ? 1u : 0u)
            << "a tap on a list that creeps presses";
        frames(60);
        // A stopped fling stays put, whereas a list past its end cannot rest there and goes on to
        // 0 after the tap.
        EXPECT_EQ(scrolled(), c.restsWhereStopped ? stoppedAt : 0);
        if (!c.creeping) {
            tap({150, 620});
            EXPECT_EQ(std::exchange(log, {}).size(), 1u) << "a tap on the list at rest presses";
        }
    }
}

TEST_F(List, ADragThatIsCancelledStopsWhereItIsOrOnlyGoesBackToTheEndItIsPast)
{
    const struct {
        const char* drag;
        // Points a frame, so ten moves add up to 300 either way: upwards into the rows, downwards
        // past the top.
        float by;
        bool pastTheTop;
    } cases[] = {{"up, within its ends", 30, false}, {"down, past its top", -30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        table->setContentOffset(table->minOffset());
        Vec2 finger{150, 600};
        director.touchBegan(finger);
        for (int move = 0; move < 10; ++move) {
            director.touchMoved(finger += Vec2{0, c.by});
            frames(1);
        }
        // Unlike a lift, it must not turn the finger's speed into a glide.
        director.touchCancelled();
        const float cancelledAt = scrolled();
        // Makes sure that the drag got where the case says, or the checks below would prove
        // nothing.
        ASSERT_EQ(cancelledAt < 0, c.pastTheTop);
        for (int frame = 0; frame < 60; ++frame) {
            const float before = scrolled();
            frames(1);
            if (c.pastTheTop) {
                ASSERT_TRUE(scrolled() >= before && scrolled() <= 0) << "it only goes back, to the top";
            }
        }
        // Compared exactly: within its ends the list must not have crept on at all in 60 frames.
        EXPECT_EQ(scrolled(), c.pastTheTop ? 0 : cancelledAt);
        EXPECT_THAT(log, IsEmpty());
    }
}

TEST_F(List, FollowsTheWheelUnlessAModalLayerCoversIt)
{
    director.wheel({150, 600}, -1);
    const float once = scrolled();
    EXPECT_GT(once, 0);
    // The layer lies above the table and covers it, so the wheel is held back by the same rule as
    // a touch.
    add(Layer::create())->addTouchListener(swallowEverything());
    director.wheel({150, 600}, -1);
    EXPECT_EQ(scrolled(), once);
}

} // namespace
} // namespace engine
