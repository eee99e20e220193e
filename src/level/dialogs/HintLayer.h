// The game's one notice dialog: the lucky-wheel offer, a lack of cash or power, and the prompts to rate or
// update.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

enum HINT_TYPE { HINT_ROULETTE = 1, HINT_NO_CASH = 2, HINT_NO_POWER = 3, HINT_RATE = 4, HINT_UPDATE = 5 };

class HintLayer : public Dialog {
public:
    /// Adds the notice to the running scene, unless one is there already.
    static void open(HINT_TYPE type);
    static HintLayer* createHint(HINT_TYPE type);

    bool initHint(HINT_TYPE type);

private:
    static constexpr int wheelPrice = 500;

    void initSkin();
    void menuCallback(MenuItem* sender) override;
    void buyWheel();
    void openShop(HINT_TYPE lack);

    HINT_TYPE hintType = HINT_ROULETTE;
};

} // namespace zelvit
