// The banner that shows a stage's targets before play starts, and hands the clock up to the HUD.
#pragma once

#include "core/Common.h"

namespace zelvit {

class ReadyLayer : public Layer {
public:
    static ReadyLayer* create() { return engine::create<ReadyLayer>(); }
    bool init() override;

    /// `guests` is 0 in a stage whose goal is money. `whenGone` runs once the strip has left, and is to
    /// remove the banner.
    void initSkin(int money, int guests, Action whenGone);

private:
    void readyAction();
    /// Sends copies of the clock and the time to their places in the HUD.
    void logoAct();
    static void moveAction(Node* node, float wait, Vec2 target, Action onArrival);
    static void moveCallback(Node* sender);

    Node* content = nullptr;
    Sprite* clockIcon = nullptr;
    Label* timeLabel = nullptr;
    Action callback;
    ColorLayer* backdrop = nullptr;
};

} // namespace zelvit
