// The result of the bonus game. The winnings are paid and saved as it is built; either button leads to the
// map.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class LittleGameClosing : public Dialog {
public:
    static LittleGameClosing* create() { return engine::create<LittleGameClosing>(); }
    bool init() override;

    void initSkin(int served, int missed, int cashTickets, int powerTickets);

private:
    /// Shows and pays the game's money and the tickets.
    void awarrd(int cash, int power);
    void showWinnings(int coins, int cash, int power);

    void inCallback() override;
    void outCallback() override;
    void menuCallback(MenuItem* sender) override;
    /// Watches for a prize from the interstitial.
    void updateAdAward();
};

} // namespace zelvit
