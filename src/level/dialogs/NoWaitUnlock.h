// The pay-to-skip dialog: sells a seat or a counter slot for cash before its level is reached.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class NoWaitUnlock : public Dialog {
public:
    static constexpr int closeTag = 0;

    static NoWaitUnlock* create() { return engine::create<NoWaitUnlock>(); }

    /// `callback` gets both buttons, tagged `closeTag` and `lockId`. It does the buying, and closes the
    /// dialog with `outAction`.
    void initSkin(MenuCallback callback, int unlockLevel, int cashPrice, int lockId);

    /// The lock that it sells, and its buy button's tag.
    int lockId = 0;

private:
    void menuCallback(MenuItem* sender) override { callback_(sender); }

    MenuCallback callback_;
};

} // namespace zelvit
