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
    /// Reaches only the menu of a highest unlocked level that the chapter lock keeps shut.
    void setBtnEnabled(bool enabled);
    /// Wakes the button if the chapter lock had been keeping it shut.
    void liftLock();
    float getPosY() const { return posY; }

private:
    /// Null on all but the highest unlocked level; transparent under the lock.
    Sprite* selectHalo = nullptr;
    /// Of the point that the button was built at.
    float posY = 0;
};

} // namespace zelvit
