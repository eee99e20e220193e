// Hands out the milestone that is due, on every arrival at the map: a prize to claim, or a new feature that
// flies to its button. The map waits for it; when nothing is due it ends at once.
#pragma once

#include "rewards/Milestones.h"
#include "rewards/PrizeDialog.h"

namespace zelvit {

struct MilestonePrize {
    Prize picture;
    Goods goods;
};

/// What one of the `REWARD` kinds pays for winning `level`. Some amounts are drawn anew by each call.
MilestonePrize drawMilestonePrize(MilestoneKind kind, int level);

class RewardLabel : public PrizeDialog {
public:
    static RewardLabel* create() { return engine::create<RewardLabel>(); }
    RewardLabel() : PrizeDialog(Backdrop::None) {}
    bool init() override;

private:
    void initSkin();
    void offer(const MilestonePrize& prize);
    /// Flies the picture from the middle of the map to a point that is pinned to its left edge.
    void announce(const char* frame, Vec2 target);
    /// Pays what the claim pays, and the hour if asked, and marks the milestone as taken.
    void handOut(bool unlimitedHour = false);

    void willSlide() override;
    void menuCallback(MenuItem* sender) override;
    /// Lets the map go on, and removes the label.
    void outCallback() override;
    /// The end of a label that showed no prize: as `outCallback`, but only while the map is running.
    void bqCallback();

    /// `prizeIndex` when there is nothing to show, and while a feature's picture flies.
    static constexpr int nothingToShow = -1;
    static constexpr int featureFlying = -2;

    Milestone milestone{};
    /// The prize picture, or `nothingToShow` or `featureFlying`.
    int prizeIndex = nothingToShow;
    /// What the claim pays.
    int rewardCoins = 0;
    int rewardCash = 0;
    int rewardPower = 0;
    int rewardPowerMax = 0;
};

} // namespace zelvit
