/*
 * Keeps the portions of one shelf item and refills them. Every change of the count goes through
 * `updataLable`, which picks the look from `count` and `pending`: empty, just delivered, or
 * waiting behind a restock bar. When the bar is full, `updataClip` comes back to it to deliver.
 */
#include "level/kitchen/FoodIngredients.h"

#include "core/ui/ActionUtil.h"
#include "core/ui/Utils.h"
#include "level/LevelRules.h"

namespace zelvit {
namespace {

/// The count of portions.
constexpr int countTag = 1;

} // namespace

void FoodIngredients::initSkin(const Food& shelfItem, bool asDrink)
{
    food = shelfItem;
    setFrame(formatText(asDrink ? "finish2_%d.png" : "food_%d.png", food.id));
    Utils::addBMFont("bmFont/gs_num_food.fnt", formatText("%d", count), size().at(0.85f, 0.15f), this, 1)
        ->setTag(countTag);
}

void FoodIngredients::setFountHide()
{
    childByTag(countTag)->setOpacity(0);
}

// Call only while `canBeTaken()`. Below 1 the count would turn negative, and during a restock
// `pending` would start a second bar.
void FoodIngredients::minusCount()
{
    --count;
    updataLable(false);
}

void FoodIngredients::addCount(int amount, bool now)
{
    pending = amount;
    updataLable(now);
}

void FoodIngredients::updataLable(bool now)
{
    if (now)
        count += std::exchange(pending, 0);
    // Delivery empties `pending`, so it is added once: 2 portions and 9 pending make 11, and a
    // later refresh adds nothing.
    if (auto* label = childByTag<Label>(countTag))
        label->setText(formatText("%d", count));

    if (count == 0 && pending == 0) {
        ActionUtil::bubbleAction(this, 0, 255);
        scheduleOnce(&FoodIngredients::setEmptydelay, 0.2f);
    } else if (now) {
        ActionUtil::bubbleAction(this, 0.1f, 255);
    } else if (pending != 0) {
        createClip();
    }
}

void FoodIngredients::setEmptydelay()
{
    setOpacity(150);
}

void FoodIngredients::createClip()
{
    ready = false;
    barBack = Utils::addSpriteFrame("short_progress_bar_buttom.png", size().centre(), this, 10);
    bar = ProgressTimer::create("short_progress_bar_top.png", ProgressTimer::Type::Bar);
    bar->setPosition(size().centre());
    addChild(bar, 11);
    schedule(&FoodIngredients::updataClip);
}

void FoodIngredients::updataClip(float seconds)
{
    // Progress follows elapsed time, not frames: with a restock of 5 s, a frame of 0.05 s adds 1
    // percent.
    bar->setPercentage(bar->percentage() + 100 * seconds / restockSeconds(gameData().phoneLevel));
    if (bar->percentage() < 100)
        return;
    unschedule(&FoodIngredients::updataClip);
    updataLable(true);
    barBack->removeFromParent();
    bar->removeFromParent();
    ready = true;
    // Gives back the line that the caller must have counted when it ordered. An immediate delivery
    // does not come through here and frees none.
    --gameData().phoneLinesUsed;
}

} // namespace zelvit
