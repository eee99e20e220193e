// The bank of clouds, with a padlock and a banner, that hides the next chapter of the map. Its origin lies
// just below the chapter's first level.
#pragma once

#include "core/Common.h"

namespace zelvit {

class LockLayer : public Layer {
public:
    static LockLayer* create() { return engine::create<LockLayer>(); }
    bool init() override;

    /// `level` is the first of the locked chapter.
    void initLock(int level);
    void nextLockLevel();

private:
    /// The clouds.
    void initSkin();
    /// Writes the chapter's range on the banner.
    void updataLock();
    /// The padlock was tapped.
    void menuCllbakc(MenuItem* sender);
    static void createPopup(int level);

    int lockedLevel = 0;
    MenuItem* lockItem = nullptr;
};

} // namespace zelvit
