// The guest traffic: who comes and where they sit, their patience, and what they pay.

#include "level/scene/GameScene.h"

#include "core/state/AchievementData.h"
#include "level/guests/Guest.h"
#include "level/guests/Harvest.h"
#include "level/kitchen/Blackboard.h"

#include <algorithm>

namespace zelvit {
namespace {

/// Actions rather than a timer, as several extra guests may be on their way.
constexpr int extraGuestAction = 1;

} // namespace

void GameScene::createGuestStepOnce()
{
    schedule(&GameScene::createGuest, gameData().guestInterval);
}

// Runs from the regular timer and from the delayed action of seatCallback, so it tests afresh
// whether a guest may come at all.
void GameScene::createGuest()
{
    if (gIsGuideing || isClosed() || freeSeats.empty() || gTime < 0)
        return;
    // Counts only when a seat is free, so a full house uses up none of the goal. With a target of
    // 10, the tenth guest still sits down and the eleventh turn stops here.
    if (hasGuestGoal() && ++createdGuests > gameData().targetGuests)
        return;

    int seat = rng().pick(freeSeats);
    Guest* guest = Guest::create();
    if (!guest)
        return;
    // beginLesson stands last because a successful call starts the lesson, which must not happen
    // unless the other conditions hold.
    if (isFirstStage() && peopleCount == 0 && beginLesson(Lesson::FirstOrder)) {
        seat = 1;
        scheduleOnce(&GameScene::guideFunc1, 0.6f);
    }
    // Follows the lesson's override, so that the seat really taken is the one removed.
    std::erase(freeSeats, seat);
    guest->createRoundabout(seat, true);
    kitchenLayer->addChild(guest, 1, seat);
    guests.push_back(guest);
}

void GameScene::stopSpawning()
{
    unschedule(&GameScene::createGuest);
    stopActionsByTag(extraGuestAction);
}

void GameScene::seatCallback(int seat)
{
    freeSeats.push_back(seat);
    // Exactly one free seat now means that there was none before.
    if (freeSeats.size() != 1)
        return;
    // After a full house the next guest does not wait for the regular turn.
    const float seconds = 1 + 3 * rng().unit();
    // With 2 seconds left, a wait of 2.5 would outlast the clock, so no extra guest is sent.
    if (static_cast<float>(gTime) - seconds > 0 && !gIsGuideing)
        run(sequence(delay(seconds), call([this] { createGuest(); })), extraGuestAction);
}

void GameScene::watingStep()
{
    if (gIsGuideing)
        return;
    // Loops over a copy, since walkOut erases from guests on the way.
    for (Guest* guest : std::vector(guests)) {
        guest->waitting();
        if (guest->patience < 1)
            walkOut(guest);
    }

    const auto orderedIt = [dish = blackboard->dishId](const Guest* guest) {
        return guest->need1 == dish || guest->need2 == dish;
    };
    // Checked after the walkouts, so a recipe that only a departed guest wanted is put away.
    if (blackboard->shown && std::ranges::none_of(guests, orderedIt))
        blackboard->showBlackboard(false);
}

// The guest leaves the list at once, but the hidden node stays for seatDelay to carry the action
// that frees the seat.
void GameScene::walkOut(Guest* guest)
{
    std::erase(guests, guest);
    guest->setVisible(false);
    guest->run(sequence(delay(gameData().seatDelay), call([this, seat = guest->seat] { seatCallback(seat); }),
                        removeSelf()));
    if (!hasGuestGoal() || peopleCount <= 0)
        return;

    // With a guest goal, one lost guest loses the stage.
    --peopleCount;
    ++lostGuests;
    showPeopleCount();
    unschedule(&GameScene::watingStep);
    unschedule(&GameScene::timeStep);
    stopSpawning();
    unschedule(&GameScene::timeCallbackStep);
    scheduleOnce(&GameScene::closingStep, 0.5f);
    stampGoalMark(GuestsMark, false);
}

void GameScene::guestLeave(Guest* guest)
{
    peopleCount = hasGuestGoal() ? std::max(peopleCount - 1, 0) : peopleCount + 1;
    showPeopleCount();

    // During a fever, hearts still count towards payment and tip, but not towards the meter, the
    // level or the achievement.
    if (!gameData().feverOn) {
        feverHearts += guest->hearts;
        levelHearts += guest->hearts;
        AchievementData::achievementCount(ACH_HEARTS, guest->hearts);
        flyHearts(guest);
    }
    if (guest->specialItem != 0)
        specialItems.push_back(guest->specialItem);

    Harvest* heap = Harvest::create();
    heap->initSkin(guest->seatX, guest->hearts, paymentFor(guest->bill, guest->hearts), guest->specialItem,
                   registerBonus, false, tipFor(guest->hearts));
    // The seat is not freed here; the heap carries its number on.
    heap->seat = guest->seat;
    kitchenLayer->addChild(heap, 11);
    harvests.push_back(heap);

    std::erase(guests, guest);
    moveLessonOn(Deed::GuestPaid);
}

void GameScene::flyHearts(const Guest* guest)
{
    const Vec2 start = guest->personSprite->position() + guest->personSprite->size().at(0, 1);
    const Vec2 meter = heartMeter->position();
    for (int i = 0; i < guest->hearts; ++i) {
        Sprite* heart = Utils::addSpriteFrame("upgrade_heart.png", start, kitchenLayer, 10);
        heart->setOpacity(0);
        // The meter is updated once, by the last heart, and not at all for a guest without hearts.
        // Of three hearts, the last waits an extra 0.16 seconds and lands after 0.96.
        const bool isLast = i == guest->hearts - 1;
        heart->run(sequence(delay(0.4f), fadeIn(0.1f), delay(0.08f * static_cast<float>(i)),
                            bezierTo(0.3f, start, meter - Vec2{0, 100}, meter), removeSelf(),
                            isLast ? call([this] { updataHeartMask(); }) : Action()));
    }
}

} // namespace zelvit
