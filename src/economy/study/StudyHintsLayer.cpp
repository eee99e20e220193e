/*
 * Shows a notice with two buttons, worded by whether the recipe is being studied. Dismissing
 * removes the notice alone; the other button opens the recipe book on the remembered tab and dish.
 */
#include "economy/study/StudyHintsLayer.h"

#include "economy/FoodMenuLayer.h"
#include "hub/LevelScene.h"

namespace zelvit {
namespace {

enum Button { Dismiss, GoToBook };

} // namespace

void StudyHintsLayer::initSkin(int bookTab, int dish, int mode)
{
    tab = bookTab;
    dishId = dish;
    // Any mode other than BeingStudied gets the wording for a recipe not yet studied.
    const bool underWay = mode == BeingStudied;

    const Canvas canvas = Canvas::inPointsOf(content);
    canvas.picture("study_hint_bg.png", spot(0, 0.5246f));
    canvas.picture(localised(underWay ? "study_hint_doing_%d.png" : "study_hint_not_do_%d.png"),
                   spot(0, 0.5563f), 1);

    const MenuCallback onTap = bindMenu(this, &StudyHintsLayer::menuCallback);
    addButton({"study_hint_no_btn.png", localised("checked_no_%d.png")}, onTap, Dismiss,
              spot(-0.1004f, 0.4604f), 1);
    addButton({"study_hint_ok_btn.png", localised(underWay ? "continue_%d.png" : "to_learn_%d.png")}, onTap,
              GoToBook, spot(0.1004f, 0.4604f), 1);
}

void StudyHintsLayer::menuCallback(MenuItem* sender)
{
    if (sender->tag() == Dismiss) {
        removeFromParent();
        return;
    }
    if (LevelScene* map = LevelScene::running())
        map->openDialog(FoodMenuLayer::createOnTab(tab, dishId));
    // Comes last, since the notice goes together with its parent. The notice must therefore lie on
    // another node.
    parent()->removeFromParent();
}

} // namespace zelvit
