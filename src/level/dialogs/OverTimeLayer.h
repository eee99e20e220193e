// The offer of extra time for cash when the clock has run out on a stage that is not yet won. Its parent, the
// level, hears the decision.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class OverTimeLayer : public Dialog {
public:
    static OverTimeLayer* create() { return engine::create<OverTimeLayer>(); }
    bool init() override;

    /// `guestsLeft` is 0 in a stage whose goal is money.
    void initSkin(int guestsLeft);

private:
    /// Only the label: the level adds the time.
    static constexpr int extraSeconds = 20;
    static constexpr int price = 10;

    /// Lays out what is still missing, and answers the sentence that says so.
    std::string showShortfall(int guestsLeft);
    void menuCallback(MenuItem* sender) override;

    Label* cashLabel = nullptr;
    /// Carries the seconds on offer.
    Sprite* timeLogo = nullptr;
};

} // namespace zelvit
