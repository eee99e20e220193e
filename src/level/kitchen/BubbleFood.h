// One bubble of a station's tray. It holds an ingredient or a portion of fries until a tap takes that out
// again.
#pragma once

#include "core/Common.h"

namespace zelvit {

class BubbleFood : public Sprite {
public:
    /// `onEmptied` runs when the player has taken the last food out of the bubble's tray.
    static BubbleFood* create(std::function<void()> onEmptied)
    {
        return engine::create<BubbleFood>(std::move(onEmptied));
    }
    explicit BubbleFood(std::function<void()> onEmptied);

    /// Puts the bubble in the left or the right tray of `count` bubbles.
    void setMenuTag(bool left, int count);
    /// The bubble is taken at once, and shows the food 0.1 s later, when that has flown in.
    void initFoodAndBtnDelay(int id);
    /// The bubbles of the station that is not selected are dim and take no tap.
    void setActive(bool isActive);

    /// 0 while the bubble is empty.
    int foodId = 0;
    /// The food is showing.
    bool filled = false;
    bool isLeft = false;
    /// The size of the bubble's tray, kept on the side of its tray.
    int leftTrayCount = 0, rightTrayCount = 0;

private:
    void initFoodSkin();
    void updateControls();
    void menuCallback(MenuItem* sender);

    std::function<void()> emptied;
    Weak<Sprite> minusMark;
    Weak<Menu> foodButton;
    bool active = true;
};

} // namespace zelvit
