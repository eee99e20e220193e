/*
 * Turns the player's stage progress into the lists of the recipe book and draws one category of
 * them as a grid. initAoFoodMenu fills foodMenuVec, which all grids share and read through
 * entries(), so it must hold the category before a grid is shown. A touch is handled in two steps:
 * the listener set in init keeps the point, and cellTouched, which is told only the row, works out
 * the column from it.
 */
#include "economy/FoodMenuTableView.h"

#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "core/store/ConfigXml.h"
#include "core/text/ResourceLoader.h"
#include "economy/study/Study.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr int columns = 3;
constexpr int studyZ = 10;

/// One star for every ingredient after the first.
int starRatingOf(const DishRecipe& recipe)
{
    return std::max(recipe.count - 2, 1);
}

/// Also once it has been studied.
bool isUnlocked(const FoodMenu& entry)
{
    return entry.status == FOOD_MENU_UNLOCKED || entry.status == FOOD_MENU_UNLOCKED + 1;
}

void addDish(Node* tile, const FoodMenu& entry)
{
    const Canvas canvas = Canvas::inPointsOf(tile);
    const float w = tile->width();

    // These two pictures are shorter than the others.
    const float base = entry.id == 1037 || entry.id == 1047 ? 0.4f : 0.2f;
    Sprite* dish = canvas.picture(formatText("finish_%d.png", entry.id), tile->size().at(0.5f, base), 1);
    // Raised by half its height, so that the lower edge and not the middle rests on `base`, and
    // dishes of different heights stand on one line.
    dish->setY(dish->y() + dish->height() / 2);

    canvas.picture("cp_xx.png", {0.2f * w, 0.2f * w}, 1);
    canvas.digits("bmFont/cp_num.fnt", std::to_string(entry.starRating), {0.2f * w, 0.15f * w}, 2);

    Label* name = canvas.label(entry.name, Fonts::system, 18, TextColor::rust, {0.65f * w, 0.2f * w}, 1);
    name->setAlignment(Align::Centre);
    name->setBox({0.5f * w, 0});
    name->shrinkToFit({0, 0.27f * w});
}

} // namespace

void FoodMenuTableView::initAoFoodMenu()
{
    auto& book = gameData().foodMenuVec;
    // Drops the old entries first, so a second call does not double the lists. References into the
    // old lists do not survive it.
    book.assign(dishCategoryCount, {});
    std::array<int, dishCategoryCount> unlockedIn{};
    int unlockedInAll = 0;

    for (const DishUnlock& dish : finishUnlockArr) {
        // The unlock stage itself counts: a dish with unlockStage 12 is locked at progress 11 and
        // unlocked at 12.
        const bool unlocked = gameData().stageProgress >= dish.unlockStage;
        book[dish.category].push_back({dish.id, text(formatText("cp_%d", dish.id)),
                                       starRatingOf(recipeOf(dish.id)),
                                       unlocked ? FOOD_MENU_UNLOCKED : FOOD_MENU_LOCKED});
        unlockedIn[dish.category] += unlocked;
        unlockedInAll += unlocked;
    }

    // Lives to the end of the function, so that all four reports fall within one batch.
    const SaveBatch batch;
    AchievementData::achievementCount(ACH_MENU_ALL, unlockedInAll);
    AchievementData::achievementCount(ACH_MENU_CAT0, unlockedIn[0]);
    AchievementData::achievementCount(ACH_MENU_CAT1, unlockedIn[1]);
    AchievementData::achievementCount(ACH_MENU_CAT2, unlockedIn[2]);
}

bool FoodMenuTableView::foodMenuRedPoint()
{
    for (const auto& category : gameData().foodMenuVec)
        for (const FoodMenu& entry : category)
            if (entry.status == 1 || entry.status == 3)
                return true;
    return false;
}

bool FoodMenuTableView::init()
{
    addTouchListener({.began =
                          [this](const Touch& touch) {
                              touchPoint = touch.location;
                              return true;
                          },
                      .swallows = false,
                      .watchesDescendants = true});
    return true;
}

void FoodMenuTableView::initSkin(int category, int pickedDish)
{
    tab = category;
    // The tab has to be set before the table is built, because the row count and the tiles are
    // read from that category's entries.
    dishId = pickedDish;
    fillPage(3);
}

int FoodMenuTableView::rowCount() const
{
    // Rounds up: 7 entries give (7 + 2) / 3 = 3 rows, 6 give 2, and an empty category gives none.
    return (static_cast<int>(entries().size()) + columns - 1) / columns;
}

void FoodMenuTableView::fillCell(Node* cell, int row)
{
    // Tags run from 1, and cellTouched measures the child tagged 1. That tile is there in every
    // row, since a row exists only if it has a first entry. With 7 entries, row 2 holds index 6
    // and skips 7 and 8.
    for (int column = 0; column < columns; ++column)
        if (const int index = row * columns + column; index < std::ssize(entries()))
            cell->addChild(countCell(index), column + 1, column + 1);
}

Node* FoodMenuTableView::countCell(int index) const
{
    Sprite* tile = Sprite::fromFrame("cp_cell.png");
    // Spreads the tiles so that the outer two touch the edges of the row. In a row 540 wide with
    // tiles of 160 the step is 190, and the centres lie at 80, 270 and 460.
    const float step = (rowSize().width - tile->width()) / (columns - 1);
    tile->setPosition({tile->width() / 2 + step * static_cast<float>(index % columns), rowSize().height / 2});
    tile->setCascadesOpacity(true);

    const FoodMenu& entry = entries()[index];
    // A status that is neither unlocked nor locked leaves the tile bare.
    if (isUnlocked(entry))
        addDish(tile, entry);
    else if (entry.status == FOOD_MENU_LOCKED)
        Canvas::inFractionsOf(tile).picture(formatText("cp_bq_%d_lock.png", tab + 1), {0.5f, 0.5f});
    return tile;
}

void FoodMenuTableView::cellTouched(int row)
{
    const Node* cell = tableView()->cell(row);
    const Size tile = cell->childByTag(1)->size();
    const Size box{0.9f * tile.width, 0.9f * tile.height};
    const Vec2 inset = box.at(0.05f, 0.05f);
    // The left edges of the touch boxes, which have to follow the layout in countCell. With a cell
    // of 540 and tiles of 160 a box is 144 wide, and the boxes start at 7.2, 198 and 387.2.
    const std::array<float, columns> lefts{inset.x, (cell->width() - box.width) / 2,
                                           cell->width() - tile.width + inset.x};

    for (int column = 0; column < columns; ++column) {
        const int index = row * columns + column;
        const bool hit = Rect{{lefts[column], inset.y}, box}.contains(cell->toLocal(touchPoint));
        // The bounds test comes before the entry is read, as the last row may have empty columns.
        if (hit && index < std::ssize(entries()) && isUnlocked(entries()[index]))
            sound().playSound(Sfx::click);
    }
}

void FoodMenuTableView::menuCallback(Node* sender)
{
    sound().playSound(Sfx::click);
    // Looks only in this grid's category; the id of a dish from another one ends here, after the
    // click.
    const auto entry = std::ranges::find(entries(), sender->tag(), &FoodMenu::id);
    if (entry == entries().end())
        return;
    Study* study = Study::create();
    study->initSkin(*entry, this, tab);
    panel()->parent()->addChild(study, studyZ);
}

} // namespace zelvit
