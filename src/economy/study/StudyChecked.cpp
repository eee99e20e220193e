/*
 * Shows what a recipe is made of, on a panel that slides in and out. The ingredient view is built
 * at the start; the view of the dish alone is built by a separate call, and buttons can swap the
 * two only when both exist. Closing animates the backdrop and the panel together, then removes the
 * screen.
 */
#include "economy/study/StudyChecked.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr std::array slotColumns{-0.1338f, -0.0563f, 0.0211f};
constexpr std::array slotRows{0.3812f, 0.3187f};
constexpr float itemScale = 0.9f;
constexpr float slideSeconds = 0.2f;

Vec2 slideOffset()
{
    return visibleSize().at(0, 0.0467f);
}

} // namespace

void StudyChecked::initSkin(const FoodMenu& recipe)
{
    // This button has the tag 0, which equals Close, so menuCallback treats a tap on it as
    // closing.
    addTapAnywhere(bindMenu(this, &StudyChecked::menuCallback), 0);
    initMakeSkin(recipe, true);
    inAction();
}

void StudyChecked::initMakeSkin(const FoodMenu& recipe, bool visible)
{
    makeView = addView(recipe, Make, visible);
    const Canvas view = Canvas::inPointsOf(makeView);
    addStars(makeView, "study_star_m.png", recipe.starRating, 0.4718f, 2);
    view.picture("study_line.png", spot(0.0695f, 0.3468f), 2);

    const std::vector<int>& items = gameData().finishVec.at(recipe.id - firstDish);
    // The last entry is the cooking tool and is left out here. The others fill rows of three:
    // entry 4 goes to column 1 of row 1. There are six places, and slotRows.at throws for a
    // seventh ingredient.
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        view.picture(formatText("food_%d.png", items[i]),
                     spot(slotColumns[i % slotColumns.size()], slotRows.at(i / slotColumns.size())), 2,
                     itemScale);

    const int tool = items.back();
    // The tool's id minus the first tool's id is its index in the catalogue row. A level of 0 is
    // raised to 1 to choose the picture.
    const int level = std::max(gameData().upgradeVec.at(ROW_COOK_TOOLS).at(tool - COOK_TOOL_JG).level, 1);
    view.picture(formatText("csKitchenWare_%d_%02d.png", tool, level), spot(0.1259f, 0.3512f), 2, itemScale);
}

void StudyChecked::initLookSkin(const FoodMenu& recipe, bool visible)
{
    lookView = addView(recipe, Look, visible);
}

Node* StudyChecked::addView(const FoodMenu& recipe, View mode, bool visible)
{
    Node* view = Layer::create();
    view->setCascadesOpacity(true);
    view->setVisible(visible);
    content->addChild(view, 1);
    initNameAndImage(recipe, view, mode);
    return view;
}

void StudyChecked::initNameAndImage(const FoodMenu& recipe, Node* view, View mode)
{
    const Canvas canvas = Canvas::inPointsOf(view);
    canvas.picture("study_box.png", spot(0, 0.5114f));
    Sprite* dish = canvas.picture(formatText("finish_%d.png", recipe.id), spot(0, 0.5f), 1, 1.5f);
    dish->setY(dish->y() + dish->height() / 2);
    if (mode == Make)
        canvas.picture("study_yx_box.png", spot(0, 0.3671f), 1);
    else
        canvas.picture("study_ms_box.png", spot(0, 0.3724f), 1);
}

void StudyChecked::menuCallback(Node* sender)
{
    sound().playSound(Sfx::click);
    if (sender->tag() == Close) {
        outAction();
    } else if (makeView && lookView) {
        // Each view is shown only for its own tag, so one appears as the other vanishes.
        makeView->setVisible(sender->tag() == ShowMakeView);
        lookView->setVisible(sender->tag() == ShowLookView);
    }
}

void StudyChecked::inAction()
{
    const Vec2 rest = content->position();
    // The resting place is read before the panel is moved to its start, since it is the target of
    // the slide.
    content->setPosition(slideOffset());
    ActionUtil::inOrOutAction(content, slideSeconds, rest, ORIENTATION_DOWN, true);
}

void StudyChecked::outAction()
{
    // The backdrop keeps its position. It exists because this class uses the default, dark kind of
    // screen.
    ActionUtil::inOrOutAction(backdrop, slideSeconds, backdrop->position(), ORIENTATION_NONE, false);
    ActionUtil::inOrOutAction(content, slideSeconds, content->position() - slideOffset(), ORIENTATION_UP,
                              false);
    // Waits as long as the slides take, so that the screen is not removed in the middle of them.
    run(sequence(delay(slideSeconds), call([this] { removeDelay(); })));
}

} // namespace zelvit
