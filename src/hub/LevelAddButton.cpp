/*
 * Slides two panels of buttons onto the map and opens an upgrade, recipe or achievement screen for
 * a tap. `init` builds the panels and starts the entrance, whose end pops the buttons in and tells
 * `arrival` that the menu has landed. `arrival` is the shared state: the touch shield asks it
 * whether taps may reach the buttons. `outAction` closes it again, slides the panels away and
 * removes the menu.
 */
#include "hub/LevelAddButton.h"

#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/TouchShield.h"
#include "economy/FoodMenuLayer.h"
#include "economy/UpgradeFoodLayer.h"
#include "economy/UpgradeKitchenLayer.h"
#include "hub/LevelScene.h"
#include "hub/RemindInformation.h"
#include "rewards/AchievementLayer.h"

#include <algorithm>
#include <limits>

namespace zelvit {
namespace {

enum Button { IngredientUpgrades = 1, KitchenUpgrades = 2, RecipeBook = 3, Achievements = 4 };

Menu* menuOf(MenuItem* button)
{
    // The cast is unchecked, so it holds only for an item whose direct parent is its menu.
    return static_cast<Menu*>(button->parent());
}

} // namespace

bool LevelAddButton::init()
{
    for (Node** panel : {&leftPanel, &bottomPanel}) {
        *panel = Layer::create();
        (*panel)->setCascadesOpacity(true);
        addChild(*panel);
    }
    mapLayer = LevelScene::running();
    arrival = Arrival::addTo(this);
    // Its buttons take taps once it has arrived, and none while it folds.
    TouchShield::addTo(this, std::numeric_limits<int>::max(), [this](Vec2 point) {
        // Claims a point only when one of these buttons lies under it, so the map around the menu
        // keeps its touches during the slide.
        return !arrival->hasArrived() && std::ranges::any_of(buttons, [&](MenuItem* button) {
            return menuOf(button)->itemAt(point) == button;
        });
    });
    leftSkin();
    bottomSkin();
    inAction();
    return true;
}

void LevelAddButton::leftSkin()
{
    if (isFeatureUnlocked(FEATURE_HUB_MENU))
        addButton(leftPanel, "level_scsj.png", IngredientUpgrades, {61, 305}, 1);
    addButton(leftPanel, "level_cfsj.png", KitchenUpgrades, {61, 180});
}

void LevelAddButton::bottomSkin()
{
    addButton(bottomPanel, "level_cp.png", RecipeBook, {185, 61});
    addButton(bottomPanel, "level_cj.png", Achievements, {310, 61});
}

void LevelAddButton::addButton(Node* panel, const char* frame, int tag, Vec2 point, int z)
{
    const Canvas canvas = Canvas::inPointsOf(panel, bindMenu(this, &LevelAddButton::menuCallback));
    buttons.push_back(canvas.button(frame, tag, Utils::setAbsoluteLeftPos(point.x, point.y), z));
}

void LevelAddButton::inAction()
{
    arrival->beginEntrance();
    // The left column starts one height below its place and the bottom row one width to the left.
    // Only the row's slide carries the callback, so `inCallback` runs once for both.
    leftPanel->setY(-height());
    bottomPanel->setX(-width());
    ActionUtil::layerAction(leftPanel, {0, 0});
    ActionUtil::layerAction(bottomPanel, {0, 0}, call([this] { inCallback(); }));
}

void LevelAddButton::inCallback()
{
    for (MenuItem* button : buttons)
        arrival->popIn(button);
    arrival->landed();
}

void LevelAddButton::outAction()
{
    // The toggle may unfold a new menu before this one has gone.
    setTag(noTag);
    // A press held on one of its buttons acts on nothing now.
    arrival->close();
    // An entrance still running would go on pulling the panels to 0, 0 and then call `inCallback`
    // on a menu that is folding.
    leftPanel->stopAllActions();
    bottomPanel->stopAllActions();
    // The target is relative to where the panel is now, so folding also works from the middle of
    // the entrance.
    ActionUtil::layerAction(leftPanel, leftPanel->position() - Vec2{0, height()});
    ActionUtil::layerAction(bottomPanel, bottomPanel->position() - Vec2{width(), 0},
                            call([this] { outCallback(); }));
}

void LevelAddButton::menuCallback(MenuItem* sender)
{
    sound().playSound(Sfx::click);
    const Node* menu = sender->parent();
    Utils::addParticle(Particles::tapBurst, menu->position(), menu->parent(), menu->zOrder() + 2);

    switch (sender->tag()) {
    case IngredientUpgrades: mapLayer->openDialog(UpgradeFoodLayer::create()); break;
    case KitchenUpgrades: mapLayer->openDialog(UpgradeKitchenLayer::create()); break;
    case RecipeBook: mapLayer->openDialog(FoodMenuLayer::createOnTab(0)); break;
    case Achievements:
        // Reorders the shared list itself, before the screen is created; entries that compare
        // equal keep their order.
        std::stable_sort(achievements().begin(), achievements().end());
        mapLayer->openDialog(AchievementLayer::create());
        break;
    }
}

} // namespace zelvit
