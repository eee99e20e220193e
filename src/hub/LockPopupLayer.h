// Says what a locked chapter asks for, and opens it on OK when the player has that.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class LockPopupLayer : public Dialog {
public:
    static LockPopupLayer* create() { return engine::create<LockPopupLayer>(); }
    /// `level` is the first of the chapter.
    void initSkin(int level);

private:
    void menuCallback(MenuItem* sender) override;

    int lockedLevel = 0;
};

} // namespace zelvit
