// The lucky wheel: one spin for each opening, and no way out but to claim its prize. The spin is owed in the
// save file until then, so a wheel that the player has paid for comes back after a restart.
#pragma once

#include "core/TicketBag.h"
#include "core/ui/Dialog.h"
#include "rewards/Goods.h"

namespace zelvit {

inline constexpr Tickets wheelWeightArr[] = {
    {PRIZE_POWER_MAX, 2},   {PRIZE_POWER, 135},  {PRIZE_INFINITE_POWER, 2}, {PRIZE_COINS, 143},
    {PRIZE_COINS_BIG, 10},  {PRIZE_CASH, 90},    {PRIZE_CASH_MID, 5},       {PRIZE_CASH_BIG, 2},
    {PRIZE_PACK_SMALL, 10}, {PRIZE_PACK_BIG, 1},
};

/// The pointer's animations.
enum XYZP_SJX { SJX_START, SJX_SPIN, SJX_STOP };

class RouletteLayer : public Dialog {
public:
    static constexpr int sceneZ = 100;

    static RouletteLayer* create() { return engine::create<RouletteLayer>(); }
    /// Adds the wheel to the running scene, unless it is there already. Saves the coins, and that a spin is
    /// owed.
    static void open();
    static bool isSpinOwed();
    /// The prize has been paid.
    static void settleSpin();

    bool init() override;

private:
    void initSkin();
    void initAwardArr() { bag = TicketBag(wheelWeightArr); }
    void willSlide() override;
    void menuCallback(MenuItem* sender) override;
    void onExit() override;

    // The spin, in order

    /// Gathers speed, then shows the blur.
    void updateAngle();
    /// Draws the result.
    void updateAction();
    /// Slows down onto it.
    void updateAngleEnd();
    void delayInitWin();

    void updateSjxAction(XYZP_SJX animation);
    /// The pointer's start has ended.
    void updateSjxActionYx() { updateSjxAction(SJX_SPIN); }

    /// In whole degrees.
    int angle() const { return static_cast<int>(wheel->rotation()); }
    void turnTo(int degrees) { wheel->setRotation(static_cast<float>(degrees)); }

    /// The spin button and the legend, which slide in from below while the panel brings the wheel from above.
    Node* content = nullptr;
    Sprite* wheel = nullptr;
    Sprite* pointer = nullptr;
    int spinTarget = 0;
    int stopAngle = 0;
    int result = 0;
    TicketBag bag;
};

} // namespace zelvit
