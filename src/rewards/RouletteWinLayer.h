// Shows a prize from the lucky wheel, or for a tap on an advertisement, and pays it when it is claimed.
#pragma once

#include "core/TicketBag.h"
#include "rewards/PrizeDialog.h"

namespace zelvit {

/// The prizes for a tap on an advertisement.
inline constexpr Tickets selfPrizeWeightArr[] = {
    {PRIZE_POWER_MAX, 2},  {PRIZE_POWER, 145}, {PRIZE_COINS, 150},
    {PRIZE_COINS_BIG, 10}, {PRIZE_CASH, 88},   {PRIZE_CASH_MID, 5},
};

class RouletteWinLayer : public PrizeDialog {
public:
    /// Call `initSkin` before adding it.
    static RouletteWinLayer* create() { return engine::create<RouletteWinLayer>(); }
    /// Adds a prize that is not from the wheel to the running scene, unless one is there already.
    static void open(int prize);
    /// Draws from `selfPrizeWeightArr`.
    static int getIndexWithSelf();

    void initSkin(int prize, bool fromWheel);

private:
    /// Without a sender it lays out the amount; with the claim button it pays and closes.
    void initAward(MenuItem* sender);
    void menuCallback(MenuItem* sender) override { initAward(sender); }
    void outCallback() override;
    /// Turns two sets of rays against each other. The present layout has none.
    void updataFlish();

    int prizeIndex = PRIZE_COINS;
    Goods goods;
    bool belongsToWheel = false;
    Weak<Sprite> frontRays, backRays;
};

} // namespace zelvit
