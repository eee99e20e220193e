/*
 * Writes a dish's recipe on a board and slides the board in and out. `updataRecipe` replaces the
 * `Recipe` layer as a whole, while `showBlackboard` only moves the board, so the recipe should be
 * set before the board is shown.
 */
#include "level/kitchen/Blackboard.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/Canvas.h"
#include "level/LevelRules.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr Vec2 hiddenPosition{0, 100};

// Any tool other than the two named ones counts as the fries machine.
int groupOfTool(int tool)
{
    return tool == COOK_TOOL_JG     ? GROUP_GRILL
           : tool == COOK_TOOL_HFBJ ? GROUP_WAFFLE_MACHINE
                                    : GROUP_FRIES_MACHINE;
}

} // namespace

// The `isDish` check also keeps the index into `finishVec` valid.
void Recipe::BlackboardSkin(int dishId, float, bool isDrink)
{
    if (!isDish(dishId) || isDrink)
        return;
    setCascadesOpacity(true);
    const Canvas canvas = Canvas::inDesignSpace(this);
    canvas.picture(formatText("finish_%d.png", dishId), {156, 1025}, 0, 0.5f);

    Vec2 slot{231, 1031};
    for (const int item : gameData().finishVec.at(dishId - firstDish)) {
        // A tool that is not owned yet has level 0 and is drawn with its level 1 picture. The
        // shift of 20 is for the tool's picture alone: the slots stay at 231, 281, 331 and so on.
        if (isCookTool(item))
            canvas.picture(
                formatText("csKitchenWare_%d_%02d.png", item, std::max(ownedLevelOf(groupOfTool(item)), 1)),
                slot + Vec2{20, 0});
        else
            canvas.picture(formatText("food_%d.png", item), slot, 0, 0.63f);
        slot.x += 50;
    }
}

bool Blackboard::init()
{
    setCascadesOpacity(true);
    const Canvas canvas = Canvas::inDesignSpace(this);
    board = canvas.picture("heiban.png", {374, 1058});
    canvas.picture("heiban_finish_box.png", {158, 1031}, 1);
    setPosition(hiddenPosition);
    return true;
}

void Blackboard::updataRecipe(int id, float)
{
    if (id >= firstDrink)
        return;
    dishId = id;
    if (recipe)
        recipe->removeFromParent();
    recipe = Recipe::create();
    recipe->BlackboardSkin(id, 0, false);
    addChild(recipe, 2);
}

void Blackboard::showBlackboard(bool show)
{
    sound().playSound(Sfx::blackboard);
    // The sound above plays even when the board is already where it should be; only the slide is
    // skipped.
    if (std::exchange(shown, show) == show)
        return;
    // Ends a slide that is still running the other way, which would pull against the new one.
    stopAllActions();
    ActionUtil::inOrOutAction(this, 0.1f, show ? Vec2{0, 0} : hiddenPosition,
                              show ? ORIENTATION_DOWN : ORIENTATION_UP, show);
}

} // namespace zelvit
