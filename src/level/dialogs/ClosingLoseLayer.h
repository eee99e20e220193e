// The dialog that ends a lost stage: back to the map, or the same stage again for power. It settles nothing.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

enum LoseType {
    /// Fewer than two stars.
    LOSE_TARGETS = 1,
    /// Two stars, but guests were lost or never seated.
    LOSE_GUESTS = 2,
};

class ClosingLoseLayer : public Dialog {
public:
    static ClosingLoseLayer* create() { return engine::create<ClosingLoseLayer>(); }
    ClosingLoseLayer() : Dialog(Backdrop::None) {}
    bool init() override;

    void initSkin(LoseType type);

    /// The power icon on the retry button; null once the dialog has gone.
    static inline Weak<Node> powerLogo;

private:
    void inCallback() override;
    void menuCallback(MenuItem* sender) override;
    /// The last power icon has landed: pays and restarts.
    void powerCallback();
    /// Watches for a prize from the interstitial.
    void updateAdAward();
};

} // namespace zelvit
