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

kitchenLock& lockOf(int id)
{
    auto locks =
        (isCounterSlot(id) ? gameData().drinkAndSnackLockVec : gameData().seatLockVec) | std::views::join;
    return *std::ranges::find(locks, id, &kitchenLock::id);
}

} // namespace

Canvas LockSeller::addLock(const kitchenLock& lock, const char* frame, Vec2 position, Node* parent, int z)
{
    Layer* layer = Layer::create();
    parent->addChild(layer, z, lock.id);
    lockLayers[lock.id] = layer;
    if (!isLockedByLevel(lock))
        ActionUtil::seatUpDownAction(layer);

    const Canvas canvas = Canvas::inPointsOf(layer, bindMenu(this, &LockSeller::kitchenLockCallback));
    canvas.button(frame, lock.id, position, 0);
    return canvas;
}

void LockSeller::addCounterLock(const kitchenLock& lock, const char* levelFrame, Vec2 position,
                                float levelDrop, Node* parent)
{
    constexpr int z = 9;
    if (isLockedByLevel(lock))
        addLock(lock, levelFrame, position, parent, z)
            .digits("bmFont/jsp_num2.fnt", formatText("%d", lock.unlockLevel), position - Vec2{0, levelDrop},
                    1);
    else
        addLock(lock, "gs_lock_other_lock_box.png", position, parent, z)
            .digits("bmFont/jsp_num5.fnt", coinPriceText(lock.coinPrice), position, 2);
}

void LockSeller::kitchenLockCallback(MenuItem* sender)
{
    if (GameScene::lessonForbids(sender))
        return;
    const kitchenLock& lock = lockOf(sender->tag());
    if (isLockedByLevel(lock)) {
        sound().playSound(Sfx::click);
        noWaitUnlock = NoWaitUnlock::create();
        noWaitUnlock->initSkin(bindMenu(this, &LockSeller::bxddCallback), lock.unlockLevel, lock.cashPrice,
                               lock.id);
        dialogParent()->addChild(noWaitUnlock, dialogZ);
    } else if (gameData().hasCoins(lock.coinPrice)) {
        const SaveBatch batch;
        gameData().spendCoins(lock.coinPrice);
        delaySeatLock(lock.id);
    } else {
        sound().playSound(Sfx::refused);
    }
}

void LockSeller::bxddCallback(MenuItem* sender)
{
    if (sender->tag() == NoWaitUnlock::closeTag) {
        sound().playSound(Sfx::click);
    } else if (const kitchenLock& lock = lockOf(sender->tag()); gameData().hasCash(lock.cashPrice)) {
        const SaveBatch batch;
        gameData().spendCash(lock.cashPrice);
        delaySeatLock(lock.id);
    } else {
        sound().playSound(Sfx::refused);
        return;
    }
    noWaitUnlock->outAction();
}

void LockSeller::delaySeatLock(int lockId)
{
    sound().playSound(Sfx::bought);
    lockLayers.extract(lockId).mapped()->removeFromParent();
    kitchenLock& lock = lockOf(lockId);
    lock.unlocked = true;
    store(isCounterSlot(lockId) ? StoreKey::counterSlotBought(lockId) : StoreKey::seatBought(lockId), 1);
    slotOpened(lock);
}

} // namespace zelvit
