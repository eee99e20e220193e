/*
 * Registers pictures of the bonus game at three levels and of its result dialog. Each exhibit
 * shows the scene through openAt(); midOrder() then has a BonusPlayer serve guests, while the
 * result dialog is laid by hand over a scene that nobody has played.
 */
#include "Gallery.h"

#include "minigame/LittleGameClosing.h"
#include "minigame/LittleGameScene.h"
#include "support/BonusPlayer.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

void openAt(Game& game, int level)
{
    game.show([level] {
        gameData().currentLevel = level;
        return LittleGameScene::createScene();
    });
}

/// A few guests in, with half of an order on the tray.
Exhibit midOrder(int level)
{
    // Built right in the return statement because the constructor registers its own address: a
    // local returned by name could leave the list pointing at a dead object.
    return {formatText("bonus-game-%d", level), savedAt(level), [level](Game& game) {
                openAt(game, level);
                BonusPlayer player(game, {8, 0.2});
                for (int guest = 0; guest < 3; ++guest) {
                    require(player.waitForNextGuest(), "the bonus game ended within four guests");
                    player.serve();
                }
                require(player.waitForNextGuest(), "the bonus game ended within four guests");
                game.wait(0.1);
                const std::vector<int> order = player.order();
                // The division rounds down, so an order of three gets one tap and an order of one
                // gets none.
                for (const int id : std::span(order).first(order.size() / 2))
                    game.tap(game.button(id));
            }};
}

const Exhibit toasts = midOrder(5);
const Exhibit waffles = midOrder(55);
const Exhibit burgers = midOrder(115);

const Exhibit result{"bonus-result", savedAt(55), [](Game& game) {
                         openAt(game, 55);
                         gameData().levelMoney = 685;
                         auto* dialog = LittleGameClosing::create();
                         dialog->initSkin(14, 2, 1, 2);
                         runningScene()->addChild(dialog, 1);
                     }};

} // namespace
} // namespace zelvit::test
