/*
 * Registers pictures of the dialogs around a level. hint() opens a hint over the map, ready()
 * stops as soon as a stage is entered, and inLevel() waits until play has begun before it runs its
 * own step. That step either taps through to a dialog or comes from opening(), which creates one
 * directly on the GameScene, so that a win or loss can be shown without playing for it.
 */
#include "Gallery.h"

#include "hub/TopInformation.h"
#include "level/dialogs/ClosingLoseLayer.h"
#include "level/dialogs/ClosingWinLayer.h"
#include "level/dialogs/HintLayer.h"
#include "level/dialogs/NoWaitUnlock.h"
#include "level/dialogs/OverTimeLayer.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/scene/GameScene.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

// The level matters only to the save; "hint-power-early" asks for the same hint as "hint-power"
// but at level 3 instead of 8.
Exhibit hint(const char* name, HINT_TYPE type, int level = 8)
{
    return {name, savedAt(level), [type](Game& game) {
                game.goToMap();
                HintLayer::open(type);
            }};
}

/// `reach` starts as play begins in a stage of level 45.
Exhibit inLevel(const char* name, int stage, const std::function<void(Game&)>& reach,
                const Saved& changes = {})
{
    // `changes` goes into the save when the exhibit is declared, while `reach` is copied into the
    // step and runs five seconds after the stage was entered.
    return {name, savedAt(45, stage, changes), [=](Game& game) {
                game.goToMap();
                enterStage(game, 45, stage);
                game.wait(5);
                reach(game);
            }};
}

template <class T, class... Arguments>
auto opening(Arguments... arguments)
{
    // The arguments are copied into the step, because initSkin() is called with them long after
    // opening() has returned.
    return [=](Game& game) {
        // Set before the dialog is created and filled, so that a dialog which shows the takings
        // finds the same sum in every run.
        gameData().levelMoney = 360;
        T* dialog = T::create();
        dialog->initSkin(arguments...);
        if (std::is_same_v<T, ClosingWinLayer> || std::is_same_v<T, ClosingLoseLayer>) {
            // The win and lose dialogs get a backdrop and the top bar beneath them. The orders 48,
            // 49 and 50 keep the backdrop lowest and the dialog on top.
            game.find<GameScene>()->addChild(ColorLayer::create(backdropColor), 48);
            game.find<GameScene>()->addChild(TopInformation::create(), 49);
            TopInformation::topUiActInGame();
        }
        game.find<GameScene>()->addChild(dialog, 50);
        // Adds to the exhibit's default second, so the picture is taken 2.5 seconds after the
        // dialog was added.
        game.wait(1.5);
    };
}

Exhibit ready(const char* name, int stage)
{
    return {name, savedAt(45, stage), [stage](Game& game) {
                game.goToMap();
                enterStage(game, 45, stage);
            }};
}

const Exhibit exhibits[] = {
    hint("hint-wheel", HINT_ROULETTE),
    hint("hint-cash", HINT_NO_CASH),
    hint("hint-power", HINT_NO_POWER),
    hint("hint-power-early", HINT_NO_POWER, 3),
    hint("hint-rate", HINT_RATE),
    hint("hint-update", HINT_UPDATE),
    ready("dialog-ready-money", 1),
    ready("dialog-ready-guests", 3),
    inLevel("dialog-pause", 1, [](Game& game) { game.tap(game.button(GameScene::pauseButtonTag)); },
            {{StoreKey::musicOff, 1}}),
    inLevel("dialog-phone", 1,
            [](Game& game) {
                // The stock is set before the phone is tapped, so the dialog opens on one
                // ingredient that has run out and one with four left.
                GameScene::gFoodVec.at(0)->count = 0;
                GameScene::gFoodVec.at(1)->count = 4;
                game.tap(game.button(GameScene::phoneButtonTag));
                game.wait(0.6);
                game.tapAt(170, 718);
            }),
    inLevel("dialog-pay-to-skip", 1, opening<NoWaitUnlock>(MenuCallback([](MenuItem*) {}), 60, 25, 1008)),
    inLevel("dialog-overtime-money", 1, opening<OverTimeLayer>(0)),
    inLevel("dialog-overtime-guests", 3, opening<OverTimeLayer>(2)),
    inLevel("dialog-win", 1, opening<ClosingWinLayer>(3), {{StoreKey::winsSinceBonusGame, 2}}),
    inLevel("dialog-win-bonus", 1, opening<ClosingWinLayer>(2), {{StoreKey::winsSinceBonusGame, 4}}),
    inLevel("dialog-lose-money", 1, opening<ClosingLoseLayer>(LOSE_TARGETS)),
    inLevel("dialog-lose-guests", 3, opening<ClosingLoseLayer>(LOSE_GUESTS)),
};

} // namespace
} // namespace zelvit::test
