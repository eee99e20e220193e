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
    /// Pays what has not been paid yet, and marks the milestone as taken.
    void handOut();

    void willSlide() override;
    void menuCallback(MenuItem* sender) override;
    void outCallback() override { bqCallback(); }
    /// Lets the map go on, and removes the label.
    void bqCallback();

    Milestone milestone{};
    Goods unpaid;
};

} // namespace zelvit
