// The pause dialog of the level and the bonus game. It stops the world, power clock included, so the time it
// was open is credited to power when it is left. Add it to the scene's main layer with `TAG_PAUSE`.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class PauseLayer : public Dialog {
public:
    static PauseLayer* create() { return engine::create<PauseLayer>(); }
    bool init() override;

    /// The one on the running level or bonus game, or null.
    static PauseLayer* running();
    /// False during either slide, when the world still or again runs.
    bool holdsWorld() const { return hasLanded() && !isClosing(); }

private:
    void initSkin();
    void inCallback() override;
    void menuCallback(MenuItem* sender) override;

    void restart();
    void quit();
    /// What every way out does: lets the world run again and credits the paused time.
    void leave();
    void updatePower();

    Toggle* musicToggle = nullptr;
    Toggle* effectToggle = nullptr;
    std::int64_t pauseStart = 0;
    /// When the paused time was credited.
    std::int64_t pauseEnd = 0;
    std::int64_t secondsAwayAtStart_ = 0;
    bool inLittleGame = false;
};

} // namespace zelvit
