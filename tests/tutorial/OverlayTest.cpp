// The overlay by itself: its words, and the skins that the lessons do not reach.

#include "support/GameTest.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/NewGuideLayer.h"

namespace zelvit::test {
namespace {

// Shows single steps of the overlay on a scene with nothing else in it and finds out by tapping
// what the overlay lets through. A touch that gets past it raises `reachedTheScreen`, and one that
// hits the step's target adds the target's tag to `senders`. Neither is cleared between steps, so
// tests that go through many compare the values before and after a tap. The skin follows
// gameData().operationMode at the time of showing, so the mode must be set before `show`.
class Overlay : public GameTest {
protected:
    /// An empty scene, which counts the touches that reach it.
    void stage(const Saved& saved, Size size = {640, 1136})
    {
        start({.saved = saved, .size = size}).show([this] {
            Scene* scene = Scene::create();
            // The raised count is above zero, so the listener also claims the touch.
            scene->addTouchListener({.began = [this](const Touch&) { return ++reachedTheScreen > 0; }});
            return scene;
        });
    }

    NewGuideLayer* show(int step)
    {
        // Takes a plain number, so that ids without a step, such as 5105, can be shown too. Tests
        // call it repeatedly on one scene and do not remove the earlier overlay themselves.
        return NewGuideLayer::showOn(runningScene(), static_cast<GUIDE_STATE>(step),
                                     [this](MenuItem* sender) { senders.push_back(sender->tag()); });
    }

    /// Where the step's shade pictures lie on the screen, a point inside their edges.
    std::vector<Rect> shadesOf(const GuideStep& step, Node* overlay) const
    {
        std::vector<Rect> boxes;
        for (const Sprite* picture : game->all<Sprite>(overlay))
            if (std::ranges::any_of(step.shades, [&](const GuideShade& shade) {
                    // Entries of `shades` may have no file; they are passed over before the names
                    // are compared.
                    return shade.file && picture->frameName() == shade.file;
                })) {
                const Rect box = picture->worldBox();
                // A picture from 0 to 100 becomes 1 to 99, so a point right on a shared edge does
                // not count as shaded.
                boxes.push_back({box.origin + Vec2{1, 1}, {box.size.width - 2, box.size.height - 2}});
            }
        return boxes;
    }

    int reachedTheScreen = 0;
    std::vector<int> senders;
};

TEST_F(Overlay, EveryTextFitsItsBoxInEveryLanguage)
{
    for (const int language : {LANGUAGE_ENGLISH, LANGUAGE_SPANISH, LANGUAGE_CHINESE, LANGUAGE_JAPANESE}) {
        // The language comes from the save and so needs a new start, while the mode below can be
        // changed in the running game.
        stage({{StoreKey::language, language}});
        for (const int mode : {OPERATION_TAP, OPERATION_DRAG}) {
            gameData().operationMode = mode;
            // Goes through the numbers between the first and the last step, among which many
            // belong to no step or to none of this skin; for those the pointer is null.
            for (int id = GUIDE_MAP_1; id <= GUIDE_BURNT_2; ++id) {
                const GuideStep* step = mode == OPERATION_TAP ? tapStep(id) : dragStep(id);
                if (!step || !step->layout)
                    continue;
                const Label* words = game->find<Label>(show(id));
                SCOPED_TRACE(formatText("step %d: %s", id, words->text()));
                EXPECT_FALSE(words->text().empty());
                // A wide layout has room for three lines, any other for four.
                EXPECT_LE(words->lineCount(), step->layout->wide ? 3 : 4);
            }
        }
    }
}

TEST_F(Overlay, TheDragSkinSwipesAndLeavesTheScreenOpenAroundItsTarget)
{
    stage({{StoreKey::operationMode, OPERATION_DRAG}});
    show(GUIDE_COOK_3);
    game->wait(1.6);
    const Sprite* finger = game->picture(NewGuideLayer::fingerFrame);
    // After 1.6 seconds the finger is at the end of its swipe; 0.4 seconds later it must be back
    // at the left.
    EXPECT_EQ(finger->position(), Vec2(495, 308));
    EXPECT_FLOAT_EQ(finger->rotation(), 20);
    game->wait(0.4);
    EXPECT_LT(finger->x(), 120) << "the swipe starts again";

    show(GUIDE_COOK_4);
    for (const Vec2 point : {Vec2{480, 342}, Vec2{320, 600}, Vec2{100, 300}})
        game->tap(point);
    EXPECT_THAT(senders, ElementsAre(COOK_TOOL_JG));
    // Three taps give one sender and one touch on the scene, so at least one tap ended at the
    // overlay.
    EXPECT_EQ(reachedTheScreen, 1);
}

TEST_F(Overlay, AStepWithShadesLeavesOneWindowOpenWhereTheFingerPoints)
{
    constexpr float spacing = 16;
    for (const Size size : {Size{640, 1136}, Size{852, 1136}}) {
        stage({}, size);
        // Every point of a grid over the screen, and its edges.
        std::vector<Vec2> grid;
        // At a width of 640, x runs 1, 17 and so on to 625, and the last value, 641, is drawn back
        // to 639. With 72 rows that makes 41 by 72 points, the outermost one point inside the
        // screen's edges.
        for (float x = 1; x < size.width + spacing; x += spacing)
            for (float y = 1; y < size.height + spacing; y += spacing)
                grid.emplace_back(std::min(x, size.width - 1), std::min(y, size.height - 1));

        for (const int mode : {OPERATION_TAP, OPERATION_DRAG}) {
            gameData().operationMode = mode;
            for (int id = GUIDE_MAP_1; id <= GUIDE_BURNT_2; ++id) {
                const GuideStep* step = mode == OPERATION_TAP ? tapStep(id) : dragStep(id);
                // Steps without a shade leave the screen open and have no window to measure.
                if (!step || !step->shades[0].file)
                    continue;
                SCOPED_TRACE(formatText("step %d of skin %d, %.0f wide", id, mode, size.width));
                NewGuideLayer* overlay = show(id);
                // Through the window, a touch reaches the screen, or the target that lies in it.
                const auto passed = [&] { return reachedTheScreen + static_cast<int>(senders.size()); };
                std::vector<Vec2> open;
                for (const Vec2 point : grid) {
                    const int before = passed();
                    game->tap(point);
                    if (passed() > before)
                        open.push_back(point);
                }
                ASSERT_THAT(open, Not(IsEmpty()));
                // The smallest box around the open points. The checks below show that it is filled
                // and so really is one window.
                Vec2 low = open.front(), high = open.front();
                for (const Vec2 point : open) {
                    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                }
                const auto within = [&](Vec2 point, float margin) {
                    return point.x >= low.x - margin && point.x <= high.x + margin &&
                           point.y >= low.y - margin && point.y <= high.y + margin;
                };
                // The grid can miss the window's true edge by up to one spacing, so the fingertip
                // may lie that far outside the box.
                EXPECT_TRUE(within(step->finger->onScreen() + NewGuideLayer::fingerTip, spacing));
                // Points in the box that took no tap mean a hole or two separate windows. Open
                // points are copies from the grid, so comparing them exactly is enough to find
                // them.
                const auto shut = std::ranges::count_if(grid, [&](Vec2 point) {
                    return within(point, 0) && std::ranges::find(open, point) == open.end();
                });
                EXPECT_EQ(shut, 0) << formatText("open from (%.0f, %.0f) to (%.0f, %.0f), but not all of it",
                                                 low.x, low.y, high.x, high.y);

                // What looks open is what is open: no shade lies over it, and just beyond the last shut point
                // of the grid past each of its sides that is not on the screen's edge, a shade begins.
                const std::vector<Rect> shaded = shadesOf(*step, overlay);
                const auto onAShade = [&](Vec2 point) {
                    return std::ranges::any_of(shaded, [&](const Rect& box) { return box.contains(point); });
                };
                EXPECT_EQ(std::ranges::count_if(open, onAShade), 0) << "a shade lies over the window";
                const Vec2 middle = (low + high) / 2.f;
                // If the leftmost open point is at x = 257, the next one at 241 is shut and the
                // shade's edge lies in between. 18 further out is 239, clear of that edge and of
                // the point cut off in shadesOf.
                const float past = spacing + 2;
                std::vector<Vec2> beyond;
                // The first column is at x = 1; a window open there reaches the screen's edge and
                // has no shade on that side. The other three sides are treated alike.
                if (low.x > 1)
                    beyond.emplace_back(low.x - past, middle.y);
                if (high.x < size.width - 1)
                    beyond.emplace_back(high.x + past, middle.y);
                if (low.y > 1)
                    beyond.emplace_back(middle.x, low.y - past);
                if (high.y < size.height - 1)
                    beyond.emplace_back(middle.x, high.y + past);
                for (const Vec2 point : beyond)
                    EXPECT_TRUE(onAShade(point))
                        << formatText("(%.0f, %.0f), beyond the window, is not shaded", point.x, point.y);
            }
        }
    }
}

TEST_F(Overlay, AStepThatTheSkinLacksShowsNothingAndTakesNoTouch)
{
    stage({});
    // An id that the tap skin has no step for, a step that the drag skin lacks, and a mode that is
    // neither of the two.
    const std::pair<int, int> modesAndSteps[] = {
        {OPERATION_TAP, 5105}, {OPERATION_DRAG, GUIDE_COOK_9}, {2, GUIDE_COOK_1}};
    for (const auto& [mode, step] : modesAndSteps) {
        gameData().operationMode = mode;
        EXPECT_THAT(game->pictures("", show(step)), IsEmpty());
        game->tapAt(320, 568);
    }
    // One tap for each of the three pairs, and all came through to the scene.
    EXPECT_EQ(reachedTheScreen, 3);
}

} // namespace
} // namespace zelvit::test
