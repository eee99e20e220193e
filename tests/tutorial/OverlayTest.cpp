// The overlay by itself: its words, and the skins that the lessons do not reach.

#include "support/GameTest.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/NewGuideLayer.h"

namespace zelvit::test {
namespace {

class Overlay : public GameTest {
protected:
    /// An empty scene, which counts the touches that reach it.
    void stage(const Saved& saved)
    {
        start({.saved = saved}).show([this] {
            Scene* scene = Scene::create();
            scene->addTouchListener({.began = [this](const Touch&) { return ++reachedTheScreen > 0; }});
            return scene;
        });
    }

    NewGuideLayer* show(int step)
    {
        return NewGuideLayer::showOn(runningScene(), static_cast<GUIDE_STATE>(step),
                                     [this](MenuItem* sender) { senders.push_back(sender->tag()); });
    }

    int reachedTheScreen = 0;
    std::vector<int> senders;
};

TEST_F(Overlay, EveryTextFitsItsBoxInEveryLanguage)
{
    for (const int language : {LANGUAGE_ENGLISH, LANGUAGE_SPANISH, LANGUAGE_CHINESE, LANGUAGE_JAPANESE}) {
        stage({{StoreKey::language, language}});
        for (const int mode : {OPERATION_TAP, OPERATION_DRAG}) {
            gameData().operationMode = mode;
            for (int id = GUIDE_MAP_1; id <= GUIDE_BURNT_2; ++id) {
                const GuideStep* step = mode == OPERATION_TAP ? tapStep(id) : dragStep(id);
                if (!step || !step->layout)
                    continue;
                const Label* words = game->find<Label>(show(id));
                SCOPED_TRACE(formatText("step %d: %s", id, words->text()));
                EXPECT_FALSE(words->text().empty());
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
    EXPECT_EQ(finger->position(), Vec2(495, 308));
    EXPECT_FLOAT_EQ(finger->rotation(), 20);
    game->wait(0.4);
    EXPECT_LT(finger->x(), 120) << "the swipe starts again";

    show(GUIDE_COOK_4);
    for (const Vec2 point : {Vec2{480, 342}, Vec2{320, 600}, Vec2{100, 300}})
        game->tap(point);
    EXPECT_THAT(senders, ElementsAre(COOK_TOOL_JG));
    EXPECT_EQ(reachedTheScreen, 1);
}

TEST_F(Overlay, AStepThatTheSkinLacksShowsNothingAndTakesNoTouch)
{
    stage({});
    const std::pair<int, int> modesAndSteps[] = {
        {OPERATION_TAP, 5105}, {OPERATION_DRAG, GUIDE_COOK_9}, {2, GUIDE_COOK_1}};
    for (const auto& [mode, step] : modesAndSteps) {
        gameData().operationMode = mode;
        EXPECT_THAT(game->pictures("", show(step)), IsEmpty());
        game->tapAt(320, 568);
    }
    EXPECT_EQ(reachedTheScreen, 3);
}

} // namespace
} // namespace zelvit::test
