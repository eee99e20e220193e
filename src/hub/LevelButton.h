// A level on the map: shut, or with its number and rating. The highest unlocked one has a pulsing halo.
#pragma once

#include "core/Common.h"
#include "core/state/Items.h"

namespace zelvit {

/// The button after the last level, which never opens.
inline constexpr int closingLevel = levelCount + 1;

/// The mean of the stars of the level's stages, rounded down.
int levelRating(int level);

class LevelButton : public Node {
public:
    static LevelButton* create() { return engine::create<LevelButton>(); }

    /// The callback's sender has the level as its tag.
    void createBtn(MenuCallback callback, int level, Vec2 point);
    void setBtnEnabled(bool enabled) { menu->setEnabled(enabled); }
    /// Wakes the button if the chapter lock had been keeping it shut.
    void liftLock();
    float getPosY() const { return menu->y(); }

private:
    Menu* menu = nullptr;
    /// Null on all but the highest unlocked level; transparent under the lock.
    Sprite* selectHalo = nullptr;
};

} // namespace zelvit
