// A heap of coins that a guest leaves, in the level and in the bonus game. The node stays at the origin of a
// layer that shares the coin register's coordinates.
#pragma once

#include "core/Common.h"

namespace zelvit {

class Harvest : public Node {
public:
    enum Bonus { NoBonus = 0, CashBonus = 1, PowerBonus = 2 };

    static Harvest* create() { return engine::create<Harvest>(); }

    /// Drops the heap in at `x`, with the `Bonus` icon beside it. Its `heapGrade`, 1 to 5, sets its size; it
    /// is worth `payment + fromRegister + tipCoins`.
    void initSkin(float x, int heapGrade, int payment, int bonus, int fromRegister, bool onUpperRow,
                  int tipCoins);
    /// Collects the heap, once: its worth joins the level's money when the first coin reaches the register.
    void moveAction();
    bool containsPoint(Vec2 point) const;

    /// The picture in the running scene's HUD that coins fly to.
    static inline Weak<Node> coinRegister;

    Weak<Sprite> hitSprite, bonusIcon;
    /// The heap has landed and may be collected.
    bool ready = false;
    /// The seat that it keeps from the next guest.
    int seat = 0;

private:
    void initHarvestAction(Sprite* sprite, float wait);
    /// A drop-in has ended; the heap has landed with the first.
    void harvestActionCallFunc();
    void moneyFlyAction(Sprite* coin, float wait, bool first);
    /// Gives a flying coin its trail.
    static void delayCreateParticle(Node* coin);
    /// The first coin, and any later one, has reached the register.
    void moneyCallFunc();
    void moneyCallFuncNormal();
    /// Shows an amount rising and fading.
    static void moveUpAction(Label* label, float wait = 0);

    /// 1 to 5, the size of the pile.
    int grade = 0;
    int coins = 0;
    int registerBonus = 0;
    /// A `Bonus`.
    int bonusType = NoBonus;
    /// Drop-ins that have not ended while the heap has not landed.
    int pendingDrops = 2;
    /// In the coordinates of the heap's parent.
    float posX = 0;
    bool upperRow = false;
    int tip = 0;
};

} // namespace zelvit
