/*
 * Shows a picture with the number of portions left. `initSnack` or `initChips` must run before
 * anything else, since they create the label that `updataNum` writes to.
 */
#include "level/kitchen/Snack.h"

#include "core/ui/Utils.h"
#include "level/LevelRules.h"

namespace zelvit {

void Snack::initSnack(int id, int portions, int tier)
{
    level = tier;
    initSkin("gs_logo_%d.png", id, portions, 30);
}

void Snack::initChips(int dishId, int portions)
{
    price = friesPrice(dishId, gameData().foodVec);
    initSkin("finish2_%d.png", dishId, portions, 15);
}

void Snack::initSkin(const char* framePattern, int id, int portions, float labelInset)
{
    itemId = id;
    count = portions;
    setFrame(formatText(framePattern, id));
    countLabel = Utils::addBMFont("bmFont/gs_num_food.fnt", "", {width() - labelInset, labelInset}, this, 1);
    updataNum();
}

// Does not check for zero; the caller looks at `count` first, as `AI_takeSide` does.
void Snack::takeOne()
{
    --count;
    updataNum();
}

void Snack::updataNum()
{
    countLabel->setText(formatText("%d", count));
    showChipsOrSnack(count != 0);
}

} // namespace zelvit
