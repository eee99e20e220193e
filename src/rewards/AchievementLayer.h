// The achievements screen: the star total above the list.
#pragma once

#include "hub/HubDialog.h"

namespace zelvit {

class AchievementLayer : public HubDialog {
public:
    static AchievementLayer* create() { return engine::create<AchievementLayer>(); }
    AchievementLayer() : HubDialog(TAG_ACHIEVEMENT) {}
    bool init() override;

private:
    void initSkin();
    void updateStar();

    Label* starLabel = nullptr;
};

} // namespace zelvit
