// The four seats, and what a seat or a snack counter brings once it is bought.

#include "level/scene/GameScene.h"

namespace zelvit {
namespace {

/// The seats spread over the width of the screen.
Vec2 atSeat(const kitchenLock& seat, float y)
{
    // Seats stand 135 apart: index 0 at 19, index 3 at 424.
    return Utils::setRelativePos(19 + 135 * static_cast<float>(seat.index), y);
}

} // namespace

void GameScene::initSeat(int layout)
{
    // Layouts count from 1, the list from 0. An open seat goes straight to freeSeats, a closed one
    // gets a lock, and both get the seat picture.
    for (const kitchenLock& seat : gameData().seatLockVec.at(layout - 1)) {
        if (seat.unlocked)
            freeSeats.push_back(seat.index);
        else
            addSeatLock(seat);
        Utils::addSpriteFrame("gs_open_seat.png", atSeat(seat, 699), kitchenLayer, 10);
    }
    // Has to follow the loop, so that the locked seat the lesson points at is already there.
    if (layout == 1)
        offerSeatLesson();
    initSnack(layout);
}

void GameScene::addSeatLock(const kitchenLock& seat)
{
    constexpr int z = 13;
    // A seat still too early shows the level it needs; otherwise the lock shows its price.
    if (isLockedByLevel(seat)) {
        const Canvas lock = addLock(seat, "gs_lock_seat.png", atSeat(seat, 743), kitchenLayer, z);
        lock.picture(localised("gs_wzs_lv_%d.png"), atSeat(seat, 772), 1);
        lock.picture("gs_lock_seat_lock.png", atSeat(seat, 735));
        lock.digits("bmFont/jsp_num1.fnt", formatText("%d", seat.unlockLevel), atSeat(seat, 715), 1);
    } else {
        const Canvas lock = addLock(seat, "gs_lock_seat_lock_box.png", atSeat(seat, 743), kitchenLayer, z);
        lock.digits("bmFont/jsp_num2.fnt", coinPriceText(seat.coinPrice), atSeat(seat, 742), 2);
    }
}

void GameScene::slotOpened(const kitchenLock& lock)
{
    // Snack counters use the same kind of lock, but must not enter freeSeats, where a guest would
    // be sent to them.
    if (isCounterSlot(lock.id)) {
        createSnack(lock);
        return;
    }
    freeSeats.push_back(lock.index);
    Utils::addParticle("lz/particle_maizuowei.plist", atSeat(lock, 843), kitchenLayer, 13);
    moveLessonOn(Deed::SeatBought);
}

} // namespace zelvit
