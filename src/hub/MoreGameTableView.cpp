#include "hub/MoreGameTableView.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"

namespace zelvit {
namespace {

constexpr const char* cellFrame = "more_game_cell.png";

void openGame(int game)
{
    sound().playSound(Sfx::click);
    bridge().openUrl(game);
}

} // namespace

bool MoreGameTableView::init()
{
    boxSize = measure(cellFrame);
    boxSize.height *= 1.02f;
    initMoreGameList();
    createTableView();
    return true;
}

void MoreGameTableView::initMoreGameList()
{
    games = {GAME_BAKERY, GAME_PIZZERIA, GAME_SUSHI_BAR};
}

void MoreGameTableView::createTableView()
{
    const Size mask = Sprite::fromFile("more_game_mask.png")->size();
    addTable({mask.width, mask.height * 0.982f}, boxSize, {width() - mask.width / 2, 0.3988f * height()});
}

Node* MoreGameTableView::cellBox(int index)
{
    Sprite* box = Sprite::fromFrame(cellFrame);
    box->setCascadesOpacity(true);
    box->setPosition(boxSize.centre());
    const Canvas canvas = Canvas::inPointsOf(box, bindMenu(this, &MoreGameTableView::menuCallback));
    canvas.picture(formatText("game_icon_%d.png", games[index]), boxSize.at(0.155f, 0.5f));

    // The whole cell takes the tap; the button is only its sign.
    const Vec2 corner = boxSize.at(0.81f, 0.25f);
    canvas.button("more_game_cell_btn.png", games[index], corner, 0)->setEnabled(false);
    canvas.picture(localised("download_%d.png"), corner, 1);
    return box;
}

void MoreGameTableView::menuCallback(MenuItem* sender)
{
    openGame(sender->tag());
}

void MoreGameTableView::cellTouched(int index)
{
    openGame(games[index]);
}

} // namespace zelvit
