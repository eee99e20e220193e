/*
 * Holds one food of a tray, from its arrival until a tap removes it. `foodId` marks the bubble as
 * taken at once, while `filled` follows when the button and the minus mark exist. A tap clears
 * both, then counts the tray's bubbles in `GameScene` and calls `emptied` if none is taken.
 */
#include "level/kitchen/BubbleFood.h"

#include "core/sound/SoundData.h"
#include "level/scene/GameScene.h"

namespace zelvit {

BubbleFood::BubbleFood(std::function<void()> onEmptied) : emptied(std::move(onEmptied))
{
    setFrame("bubble.png");
    setCascadesOpacity(true);
}

void BubbleFood::setMenuTag(bool left, int count)
{
    isLeft = left;
    int& trayCount = left ? leftTrayCount : rightTrayCount;
    // The first count stays; later calls change only the side.
    if (trayCount == 0)
        trayCount = count;
}

void BubbleFood::initFoodAndBtnDelay(int id)
{
    foodId = id;
    scheduleOnce(&BubbleFood::initFoodSkin, 0.1f);
}

void BubbleFood::initFoodSkin()
{
    constexpr int seeThrough = 200;
    foodButton = Utils::addMenuFrame(formatText("food_%d.png", foodId), "", "",
                                     bindMenu(this, &BubbleFood::menuCallback), noTag, size().centre(), this,
                                     1, 0.77f, seeThrough);
    minusMark = Utils::addSpriteFrame("-.png", size().at(0.75f, 0.75f), this, 2);
    minusMark->setOpacity(seeThrough);
    filled = true;
    // The station may have been deselected during the 0.1 s delay, so the new button takes over
    // the current `active`.
    updateControls();
}

void BubbleFood::setActive(bool isActive)
{
    active = isActive;
    // A pop that is still playing would undo the dimming.
    if (!active)
        stopAllActions();
    setOpacity(active ? 255 : 120);
    setScale(active ? 1 : 0.8f);
    updateControls();
}

void BubbleFood::updateControls()
{
    // Before the food shows there is no mark or button to change.
    if (!filled)
        return;
    minusMark->setVisible(active);
    foodButton->setEnabled(active);
}

void BubbleFood::menuCallback(MenuItem*)
{
    if (GameScene::gIsGuideing)
        return;
    // Cleared before the count below, so that this bubble already counts as empty.
    filled = false;
    foodId = 0;
    foodButton->removeFromParent();
    minusMark->removeFromParent();
    sound().playSound(Sfx::click);

    // A food that is still flying in keeps its bubble taken, and the tray with it.
    const auto& tray = isLeft ? GameScene::gLeftBubbleVec : GameScene::gRightBubbleVec;
    if (tray.empty())
        return;
    // Starts from the count given to `setMenuTag`, which must match the tray's size. In a tray of
    // 3 with one food left after the tap, 3 - 2 = 1 and nothing happens; with none left, 3 - 3 =
    // 0.
    int stillTaken = isLeft ? leftTrayCount : rightTrayCount;
    for (const BubbleFood* bubble : tray)
        if (bubble->foodId == 0)
            --stillTaken;
    if (stillTaken == 0)
        emptied();
}

} // namespace zelvit
