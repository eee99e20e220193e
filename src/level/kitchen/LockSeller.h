// The locks on seats and counter slots, and how they are bought: for coins from their unlock level on, and
// before that for cash in the pay-to-skip dialog. The level and the shelves both sell some.
#pragma once

#include "core/ui/Canvas.h"

#include <map>

namespace zelvit {

class NoWaitUnlock;

/// Any other lock is a seat's.
constexpr bool isCounterSlot(int lockId)
{
    return lockId > 10000;
}

class LockSeller {
public:
    virtual ~LockSeller() = default;

protected:
    static bool isLockedByLevel(const kitchenLock& lock)
    {
        return gameData().unlockedLevel < lock.unlockLevel;
    }

    /// Adds a lock's button on a layer of its own, which hovers when coins can buy it. The canvas is for its
    /// labels. The button calls `onTap`, or else `kitchenLockCallback`.
    Canvas addLock(const kitchenLock& lock, const char* frame, Vec2 position, Node* parent, int z,
                   MenuCallback onTap = {});
    /// The lock of a drink or snack slot, with its unlock level `levelDrop` below the centre, or its price.
    void addCounterLock(const kitchenLock& lock, const char* levelFrame, Vec2 position, float levelDrop,
                        Node* parent, MenuCallback onTap = {});
    /// A tap on a lock's button, whose tag is the lock's id: sells the lock. Ids that are no lock's do
    /// nothing.
    void kitchenLockCallback(MenuItem* sender);

    /// The slot has been paid for and stored, and its lock is gone.
    virtual void slotOpened(const kitchenLock& lock) = 0;
    /// What the pay-to-skip dialog opens on.
    virtual Node* dialogParent() const = 0;

private:
    /// The buttons of the pay-to-skip dialog.
    void bxddCallback(MenuItem* sender);
    /// Opens a slot that has been paid for.
    void delaySeatLock(int lockId);

    /// By lock id, while the lock is there.
    std::map<int, Weak<Node>> lockLayers;
    std::map<int, Weak<Menu>> lockMenus;
    Weak<NoWaitUnlock> noWaitUnlock;
};

} // namespace zelvit
