// The bar of cash, coins, power and stars above the map and the level's result. Its operations act on the bar
// that was built last, and do nothing once that one is gone.
#pragma once

#include "core/Common.h"
#include "core/Service.h"

namespace zelvit {

class TopInformation : public Layer, public Service<TopInformation> {
public:
    static TopInformation* create() { return engine::create<TopInformation>(); }
    bool init() override;

    /// Shows the present values of `GameData`.
    static void updataTopData();
    /// On the map: ducks out of the way of a sliding dialog.
    static void topInfoAct();
    /// Slides in from above, to just below the level's own HUD.
    static void topUiActInGame();
    /// Dismisses the hub dialog that is open on the map.
    static void RemoveBeforeLayer();
    /// Flies three power icons on `node` between `point` and the bar. Each runs `eachAction` as it arrives;
    /// the third then runs `lastAction`.
    static void mPowerAction(Node* node, Vec2 point, bool toBar, const Action& eachAction,
                             const Action& lastAction);

    /// Holds all the widgets.
    static inline Weak<Node> mLayer;
    /// The power icon.
    static inline Weak<Sprite> pPower;

private:
    void initSkin();
    void menuCallback(MenuItem* sender);

    static inline Weak<Label> lbCash, lbMoney, lbPower, lbStar;
    static inline Weak<Sprite> pPowerAdd, pPowerInfinite;
    /// Where `mLayer` rests.
    static constexpr Vec2 endPos{0, 0};
    static const StaticsReset statics;
};

} // namespace zelvit
