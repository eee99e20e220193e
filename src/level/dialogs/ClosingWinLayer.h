// The dialog that ends a won stage. Building it settles the stage; it leads on to the map or, every fifth
// win, to the bonus game.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

struct Settlement;

class ClosingWinLayer : public Dialog {
public:
    static ClosingWinLayer* create() { return engine::create<ClosingWinLayer>(); }
    ClosingWinLayer() : Dialog(Backdrop::None) {}
    bool init() override;

    /// `stars` is 2 or 3. Special items earn nothing.
    void initSkin(int stars, const std::vector<int>& specialItems = {});

private:
    /// Settles the stage and shows what it earned.
    void settlement(int stars);
    void showEarnings(const Settlement& earned);
    void showBonusMeter();
    /// Fills the bonus game's meter.
    void littleGameCd();

    void inCallback() override;
    void starAction(Sprite* star, float wait);
    void starActCallback(Node* star);
    /// The last star has come, or its action was stopped: the win counts for the calendar and shows on the
    /// top bar.
    void lastStarCallback();
    void menuCallback(MenuItem* sender) override;
    /// Watches for a prize from the interstitial.
    void awardCallback();
    bool offersBonusGame() const { return bonusMeter >= 100; }

    std::vector<Sprite*> starSprites;
    /// In percent.
    float bonusMeter = 0;
    ProgressTimer* bonusMeterBar = nullptr;
    bool hasNext = true;
    /// The tutorial stage counts for neither the sign-in nor the advertisements.
    bool wasFirstStage_ = false;
};

} // namespace zelvit
