/*
 * Draws the locks on seats and counter slots and carries out their sale. Each lock's button has
 * the lock's id as its tag, and that id alone travels through the callbacks; `lockOf` turns it
 * back into the lock. A tap either pays coins at once or, below the unlock level, opens the dialog
 * that asks for cash. Both ways end in `delaySeatLock`, which takes the lock away, stores the
 * purchase and tells the subclass through `slotOpened`.
 */
#include "level/kitchen/LockSeller.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ActionUtil.h"
#include "level/LevelRules.h"
#include "level/dialogs/NoWaitUnlock.h"
#include "level/scene/GameScene.h"

#include <algorithm>
#include <ranges>

namespace zelvit {
namespace {

/// Above all of the kitchen.
constexpr int dialogZ = 41;

/// Null for an id that is no lock's.
kitchenLock* lockOf(int id)
{
    // The id alone decides where to look: 10004 is sought among the counter slots, 1003 among the
    // seats. `join` makes one row of the nested lists.
    auto locks =
        (isCounterSlot(id) ? gameData().drinkAndSnackLockVec : gameData().seatLockVec) | std::views::join;
    const auto found = std::ranges::find(locks, id, &kitchenLock::id);
    // Points into the game data itself, so `delaySeatLock` can mark the lock as open through it.
    return found == locks.end() ? nullptr : &*found;
}

} // namespace

Canvas LockSeller::addLock(const kitchenLock& lock, const char* frame, Vec2 position, Node* parent, int z,
                           MenuCallback onTap)
{
    Layer* layer = Layer::create();
    parent->addChild(layer, z, lock.id);
    lockLayers[lock.id] = layer;
    // Hovering depends on the level reached, not on whether the player has enough coins.
    if (!isLockedByLevel(lock))
        ActionUtil::seatUpDownAction(layer);

    const Canvas canvas = Canvas::inPointsOf(layer, onTap ? std::move(onTap)
                                                          : bindMenu(this, &LockSeller::kitchenLockCallback));
    // The button's parent is the menu. Menu and layer are both kept by id for `delaySeatLock` to
    // remove.
    lockMenus[lock.id] = static_cast<Menu*>(canvas.button(frame, lock.id, position, 0)->parent());
    return canvas;
}

void LockSeller::addCounterLock(const kitchenLock& lock, const char* levelFrame, Vec2 position,
                                float levelDrop, Node* parent, MenuCallback onTap)
{
    constexpr int z = 9;
    if (isLockedByLevel(lock))
        addLock(lock, levelFrame, position, parent, z, std::move(onTap))
            .digits("bmFont/jsp_num2.fnt", formatText("%d", lock.unlockLevel), position - Vec2{0, levelDrop},
                    1);
    else
        addLock(lock, "gs_lock_other_lock_box.png", position, parent, z, std::move(onTap))
            .digits("bmFont/jsp_num5.fnt", coinPriceText(lock.coinPrice), position, 2);
}

void LockSeller::kitchenLockCallback(MenuItem* sender)
{
    if (GameScene::lessonForbids(sender))
        return;
    const kitchenLock* lock = lockOf(sender->tag());
    if (!lock)
        return;
    // The level is checked first: below it coins do not help, however many there are.
    if (isLockedByLevel(*lock)) {
        sound().playSound(Sfx::click);
        noWaitUnlock = NoWaitUnlock::create();
        noWaitUnlock->initSkin(bindMenu(this, &LockSeller::bxddCallback), lock->unlockLevel, lock->cashPrice,
                               lock->id);
        dialogParent()->addChild(noWaitUnlock, dialogZ);
    } else if (gameData().hasCoins(lock->coinPrice)) {
        // Lives to the end of the branch, so the payment and the stored purchase fall into one
        // batch.
        const SaveBatch batch;
        gameData().spendCoins(lock->coinPrice);
        delaySeatLock(lock->id);
    } else {
        sound().playSound(Sfx::refused);
    }
}

// The tag is either the dialog's close tag or the id of the lock on offer. Closing and buying both
// go on to `outAction`; without enough cash the dialog stays open.
void LockSeller::bxddCallback(MenuItem* sender)
{
    if (sender->tag() == NoWaitUnlock::closeTag) {
        sound().playSound(Sfx::click);
    } else if (const kitchenLock* lock = lockOf(sender->tag()); !lock) {
        return;
    } else if (gameData().hasCash(lock->cashPrice)) {
        const SaveBatch batch;
        gameData().spendCash(lock->cashPrice);
        delaySeatLock(lock->id);
    } else {
        sound().playSound(Sfx::refused);
        return;
    }
    noWaitUnlock->outAction();
}

void LockSeller::delaySeatLock(int lockId)
{
    kitchenLock* lock = lockOf(lockId);
    if (!lock)
        return;
    sound().playSound(Sfx::bought);
    // `extract` drops the id from the map too. An id with no entry, or a node already gone, is
    // passed over.
    const auto removeLock = [lockId](auto& nodes) {
        if (const auto taken = nodes.extract(lockId); !taken.empty() && taken.mapped())
            taken.mapped()->removeFromParent();
    };
    removeLock(lockMenus);
    removeLock(lockLayers);
    // Set before `slotOpened`, so the subclass gets a lock that already counts as open.
    lock->unlocked = true;
    store(isCounterSlot(lockId) ? StoreKey::counterSlotBought(lockId) : StoreKey::seatBought(lockId), 1);
    slotOpened(*lock);
}

} // namespace zelvit
