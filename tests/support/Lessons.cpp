/*
 * Taps through tutorial steps for the tests and brings about the egg mishaps at the grill.
 * followLesson asks lessonTapPoint where the current step wants its tap, taps there until that
 * step's overlay is gone, then waits for the next one. It reads its progress from the statics
 * NewGuideLayer::state and GameScene::gIsGuideing as well as from the overlay on the screen.
 */
#include "support/Lessons.h"

#include "level/kitchen/FoodIngredients.h"
#include "level/scene/GameScene.h"
#include "support/Progress.h"
#include "tutorial/NewGuideLayer.h"

namespace zelvit::test {
namespace {

/// Lets a step's entrance finish.
constexpr double readingSeconds = 1;
/// More than the longest wait, from the start button to the first guest.
constexpr double patienceSeconds = 20;

void takeEggs(Game& game, int eggs)
{
    for (int i = 0; i < eggs; ++i) {
        game.tap(GameScene::gFoodVec.at(0));
        game.wait(0.2);
    }
}

} // namespace

std::optional<Vec2> lessonTapPoint(const Game& game)
{
    auto* overlay = game.find<NewGuideLayer>();
    // An overlay without text gives no point, so followLesson's waitUntil waits through such a
    // step instead of tapping.
    if (!overlay || game.texts(overlay).empty())
        return {};
    if (const Sprite* finger = game.picture(NewGuideLayer::fingerFrame, overlay))
        return finger->worldBox().centre() + NewGuideLayer::fingerTip;
    return visibleSize().centre();
}

std::vector<int> followLesson(Game& game, std::optional<GUIDE_STATE> stopAt)
{
    const auto stuck = [] {
        return std::runtime_error(formatText("the lesson is stuck at step %d", NewGuideLayer::state));
    };

    std::vector<int> steps;
    do {
        if (!game.waitUntil([&] { return lessonTapPoint(game).has_value(); }, patienceSeconds))
            throw stuck();
        game.wait(readingSeconds);
        dismissRatingPrompt(game);
        const int step = NewGuideLayer::state;
        // An empty `stopAt` equals no step, so the lesson then runs to its end. A step that
        // matches is left untapped and out of the answer.
        if (step == stopAt)
            break;

        // The phone takes no call while its lines are busy, so one tap may not be enough.
        const Weak<Node> overlay = game.find<NewGuideLayer>();
        const double deadline = game.secondsPlayed() + patienceSeconds;
        while (overlay && overlay->isRunning()) {
            if (game.secondsPlayed() > deadline)
                throw stuck();
            game.tap(lessonTapPoint(game).value());
            game.wait(0.25);
        }
        // `step` was read before the taps, since they move the state on. The loop asks three
        // things because the overlay may be gone between two steps while the lesson still runs.
        steps.push_back(step);
    } while (GameScene::gIsGuideing || NewGuideLayer::state != GUIDE_NONE || game.find<NewGuideLayer>());
    return steps;
}

void startGrillingEggs(Game& game, int eggs)
{
    takeEggs(game, eggs);
    game.tap(game.button(COOK_TOOL_JG));
}

void grillEggs(Game& game, int eggs)
{
    startGrillingEggs(game, eggs);
    game.waitUntil([&] { return game.button(GameScene::dishTickTag(COOK_TOOL_JG)) != nullptr; });
}

void useUpTheEggs(Game& game)
{
    grillEggs(game, 6);
    game.tapAt(48, 132);
    takeEggs(game, 3);
}

} // namespace zelvit::test
