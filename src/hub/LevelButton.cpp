/*
 * Draws one level's button from its rating and the player's progress, and lets the chapter lock
 * hold the highest unlocked one shut. `createBtn` decides that state once; `liftLock` later undoes
 * it, recognising a locked button by its transparent halo.
 */
#include "hub/LevelButton.h"

#include "core/ui/Utils.h"

#include <numeric>

namespace zelvit {
namespace {

/// The menu of a highest unlocked level that the chapter lock keeps shut.
constexpr int lockedMenuTag = 1;

} // namespace

int levelRating(int level)
{
    // The closing button has a level number but no stars to look up.
    if (level > levelCount)
        return 0;
    const auto& stars = gameData().stageStarVec[level - 1];
    // Whole-number division: with three stages, 3, 3 and 2 stars give 8 / 3 = 2, so the top rating
    // needs full stars in each stage.
    return std::reduce(stars.begin(), stars.end()) / stagesPerLevel;
}

void LevelButton::createBtn(MenuCallback callback, int level, Vec2 point)
{
    const GameData& data = gameData();
    const bool reached = level <= data.unlockedLevel;
    const int rating = levelRating(level);
    posY = point.y;
    Menu* menu = Utils::addMenuFrame(reached ? formatText("levelBtn_%d.png", rating) : "levelBtn_00.png", "",
                                     "", std::move(callback), level, point, this, 1);
    menu->setEnabled(reached);
    if (!reached)
        return;

    Utils::addBMFont(rating == maxStars ? "bmFont/btn_lv_3_num.fnt" : "bmFont/btn_lv_num.fnt",
                     formatText("%d", level), point - visibleSize().at(0, 0.01f), this, 2);
    if (level == data.unlockedLevel) {
        const bool underLock = level == data.lockLevel || level > levelCount;
        selectHalo = Utils::addSpriteFrame("levelBtn_select.png", point - Vec2{0, 25}, this);
        // Opacity 0 is also the mark that `liftLock` looks for, so a halo outside the lock must
        // not be fully transparent.
        selectHalo->setOpacity(underLock ? 0 : 170);
        selectHalo->run(forever(scaleThrough({{0.3f, 1.2f}, {0.3f, 0.9f}})));
        if (underLock) {
            menu->setEnabled(false);
            menu->setTag(lockedMenuTag);
        }
    }
}

void LevelButton::setBtnEnabled(bool enabled)
{
    if (auto* menu = childByTag<Menu>(lockedMenuTag))
        menu->setEnabled(enabled);
}

void LevelButton::liftLock()
{
    // Safe to call on each button and more than once: others have no halo, and a lifted one is
    // opaque.
    if (selectHalo && selectHalo->opacity() == 0) {
        selectHalo->setOpacity(255);
        setBtnEnabled(true);
    }
}

} // namespace zelvit
