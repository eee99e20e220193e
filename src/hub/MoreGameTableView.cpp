/*
 * Fills a scrolling table with one box per game and opens the page of the cell that is tapped. The
 * box is measured first, because the table takes its cell size from it. Each box carries its
 * game's number in an unseen label; cellTouched reads it back from there and hands it to openGame.
 */
#include "hub/MoreGameTableView.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/ui/SecondTap.h"

#include <charconv>

namespace zelvit {
namespace {

constexpr const char* cellFrame = "more_game_cell.png";
constexpr const char* cellButtonFrame = "more_game_cell_btn.png";

/// Tags within a cell: its box, and on the box the unseen label that tells the cell's game.
constexpr int boxTag = 1;
constexpr int gameNumberTag = 123;

void openGame(int game)
{
    sound().playSound(Sfx::click);
    bridge().openUrl(game);
}

} // namespace

bool MoreGameTableView::init()
{
    boxSize = measure(cellFrame);
    // The cell is 2% taller than its picture, which leaves a gap between neighbours: a picture 100
    // high gets a cell of 102.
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
    // The mask is only measured, never added. Half its width in from the right edge is the list's
    // middle, so the list ends at that edge.
    const Size mask = Sprite::fromFile("more_game_mask.png")->size();
    addTable({mask.width, mask.height * 0.982f}, boxSize, {width() - mask.width / 2, 0.3988f * height()});
}

void MoreGameTableView::fillCell(Node* cell, int index)
{
    cell->addChild(cellBox(index), 0, boxTag);
}

Node* MoreGameTableView::cellBox(int index)
{
    Sprite* box = Sprite::fromFrame(cellFrame);
    // Lets the icon and the captions fade together with the box.
    box->setCascadesOpacity(true);
    box->setPosition(boxSize.centre());
    const Canvas canvas = Canvas::inPointsOf(box);
    canvas.picture(formatText("game_icon_%d.png", games[index]), boxSize.at(0.155f, 0.5f));
    Label* gameNumber = Utils::addLabel(formatText("%d", games[index]), Fonts::system, 1, box, {0, 0}, 0, {});
    gameNumber->setTag(gameNumberTag);
    gameNumber->setVisible(false);

    // The whole cell takes the tap; the button is only its sign.
    const Vec2 corner = boxSize.at(0.81f, 0.25f);
    Sprite* pressed = Sprite::fromFrame(cellButtonFrame);
    pressed->setColor(TextColor::grey);
    Utils::addSpriteMenu(Sprite::fromFrame(cellButtonFrame), pressed,
                         bindMenu(this, &MoreGameTableView::menuCallback), games[index], corner, box)
        ->setEnabled(false);
    canvas.picture(localised("download_%d.png"), corner, 1);
    return box;
}

void MoreGameTableView::menuCallback(MenuItem* sender)
{
    openGame(sender->tag());
}

// The number is looked up from the cell through its box to the label. A missing cell, box or label
// ends the tap quietly.
void MoreGameTableView::cellTouched(int index)
{
    Node* cell = tableView()->cell(index);
    const Node* box = cell ? cell->childByTag(boxTag) : nullptr;
    const auto* label = box ? box->childByTag<Label>(gameNumberTag) : nullptr;
    if (!label)
        return;
    const std::string& text = label->text();
    const char* const end = text.data() + text.size();
    int game = 0;
    // from_chars reports failure without throwing, and stops at the first character that is no
    // digit. Comparing stop with end refuses a text such as 3a, and an empty one gives an error.
    // takesTap is asked last, so a text that fails does not use up a tap.
    const auto [stop, error] = std::from_chars(text.data(), end, game);
    // The cell stays where it is: the second tap of a double tap opens no second page.
    if (error == std::errc{} && stop == end && takesTap(cell))
        openGame(game);
}

} // namespace zelvit
