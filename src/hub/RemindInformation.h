// Announces new content on the map: one banner after another drops from the top, each once in a save's life.
// `GameData::remindVec` holds the notices until the last banner has left.
#pragma once

#include "core/Common.h"
#include "rewards/Milestones.h"

namespace zelvit {

/// Whether the player has won the level that brings `FEATURE_HUB_MENU` or `FEATURE_ROULETTE`.
bool isFeatureUnlocked(MilestoneKind feature);

class RemindInformation : public Layer {
public:
    /// Collects the notices that are due and have not been shown.
    static void initRemindVec();

    static RemindInformation* create() { return engine::create<RemindInformation>(); }
    bool init() override;

private:
    void addEvent();
    void initSkin();
    /// Drops the next banner, or ends the run.
    void actionCallback();
    /// The banner has settled: it counts as shown, and a tap sends it away.
    void canTouchCallback1();
    /// The banner's time is up.
    void canTouchCallback2() { canTouch = false; }
    void skip();
    Action rise();

    /// In the order of `GameData::remindVec`.
    std::vector<Node*> bannerVec;
    Node* curBanner = nullptr;
    /// How many banners have been started.
    std::size_t bannerIndex = 0;
    bool canTouch = false;
    /// Hears the taps that skip a banner, ahead of everything on the map.
    Weak<TouchListener> touchListener;
};

} // namespace zelvit
