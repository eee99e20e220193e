// The four lessons that run inside a level. One runs at a time, and only what it is waiting for moves it on.

#include "level/scene/GameScene.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/Dialog.h"
#include "tutorial/NewGuideLayer.h"

#include <algorithm>

namespace zelvit {
namespace {

const kitchenLock& secondSeat()
{
    return gameData().seatLockVec.at(0).at(1);
}

} // namespace

bool GameScene::beginLesson(Lesson which)
{
    // A dialog in the kitchen would lie under the overlay and over what the lesson points at.
    const auto isDialog = [](const Node* node) { return dynamic_cast<const Dialog*>(node) != nullptr; };
    if (gIsGuideing || isClosed() || std::ranges::any_of(kitchenLayer->children(), isDialog))
        return false;
    lesson = which;
    awaitedDeed.reset();
    gIsGuideing = true;
    bridge().showBanner(false);
    return true;
}

void GameScene::endLesson(LessonEnd how)
{
    // The step of a lesson cut short would go on steering the buttons and the phone.
    NewGuideLayer::state = GUIDE_NONE;
    gIsGuideing = false;
    if (how == LessonEnd::finished)
        bridge().showBanner(true);
}

bool GameScene::lessonForbids(const MenuItem* button)
{
    switch (NewGuideLayer::state) {
    case GUIDE_COOK_3: return button->tag() != toolTickTag(COOK_TOOL_JG);
    case GUIDE_SEAT_1: return button->tag() != secondSeat().id;
    case GUIDE_PHONE_2: return button->tag() != phoneButtonTag;
    default: return gIsGuideing;
    }
}

void GameScene::showGuide(GUIDE_STATE step, void (GameScene::*onTap)(), std::optional<Deed> awaiting)
{
    awaitedDeed = awaiting;
    NewGuideLayer::showOn(this, step, [this, onTap](MenuItem*) {
        if (onTap)
            (this->*onTap)();
    });
}

void GameScene::offerSeatLesson()
{
    const kitchenLock& seat = secondSeat();
    if (seat.unlocked || isLockedByLevel(seat) || !gameData().hasCoins(seat.coinPrice) || isFirstStage())
        return;
    showGuide(GUIDE_NONE);
    scheduleOnce(&GameScene::guideFunc7, 5);
}

void GameScene::offerPhoneLesson()
{
    if ((gameData().ingredientHintPending || isFirstStage()) && activeItemOf(GROUP_PHONE) &&
        beginLesson(Lesson::Phone))
        showGuide(GUIDE_PHONE_1, &GameScene::guideFunc8);
}

void GameScene::offerBurntFoodLesson()
{
    if (!(gameData().burntHintPending || isFirstStage()) || !beginLesson(Lesson::BurntFood))
        return;
    // The overlay leaves only the bin open, so the dish must be selected already.
    for (Toggle* tick : finishToggles)
        turn(tick, tick->tag() == dishTickTag(COOK_TOOL_JG));
    showGuide(GUIDE_BURNT_1, nullptr, Deed::DishBinned);
}

void GameScene::moveLessonOn(Deed deed)
{
    // Only from the step that waits for the deed: an egg taken at the coins would lead back to the cooking,
    // and on to serving a guest who has gone.
    if (!gIsGuideing || deed != awaitedDeed)
        return;

    if (lesson == Lesson::FirstOrder) {
        switch (deed) {
        case Deed::GrillSelected: guideFunc4(); break;
        case Deed::IngredientTaken: showGuide(GUIDE_COOK_5, nullptr, Deed::CookingStarted); break;
        case Deed::CookingStarted: showGuide(GUIDE_NONE, nullptr, Deed::DishReady); break;
        case Deed::DishServed: showGuide(GUIDE_NONE, nullptr, Deed::GuestPaid); break;
        case Deed::DishReady: showGuide(GUIDE_COOK_6, &GameScene::guideFunc5); break;
        case Deed::GuestPaid: guideFunc6(); break;
        case Deed::CoinsCollected: showGuide(GUIDE_COOK_9, &GameScene::guideFuncEnd); break;
        default: break;
        }
    } else if (lesson == Lesson::Seat && deed == Deed::SeatBought) {
        showGuide(GUIDE_SEAT_2, &GameScene::guideFuncEnd);
    } else if (lesson == Lesson::Phone && deed == Deed::PhoneOpened) {
        // The phone dialog shows the remaining steps and ends the lesson.
        awaitedDeed.reset();
        removeChildByTag(TAG_GUIDE);
    } else if (lesson == Lesson::BurntFood && deed == Deed::DishBinned) {
        showGuide(GUIDE_BURNT_2, &GameScene::guideFuncEnd);
        if (!isFirstStage()) {
            gameData().burntHintPending = false;
            store(StoreKey::burntLessonDone, 1);
        }
    }
}

void GameScene::guideFunc1()
{
    showGuide(GUIDE_COOK_1, &GameScene::guideFunc2);
}

void GameScene::guideFunc2()
{
    sound().playSound(Sfx::click);
    showGuide(GUIDE_COOK_2, &GameScene::guideFunc3);
}

void GameScene::guideFunc3()
{
    sound().playSound(Sfx::click);
    showRecipe(firstDish);
    showGuide(GUIDE_COOK_3, &GameScene::guideFunc4, Deed::GrillSelected);
}

void GameScene::guideFunc4()
{
    sound().playSound(Sfx::click);
    showRecipe(firstDish);
    showGuide(GUIDE_COOK_4, &GameScene::guideFunc5, Deed::IngredientTaken);
}

void GameScene::guideFunc5()
{
    sound().playSound(Sfx::click);
    showGuide(GUIDE_COOK_7, &GameScene::guideFunc6, Deed::DishServed);
}

void GameScene::guideFunc6()
{
    showGuide(GUIDE_COOK_8, nullptr, Deed::CoinsCollected);
}

void GameScene::guideFunc7()
{
    if (beginLesson(Lesson::Seat))
        showGuide(GUIDE_SEAT_1, nullptr, Deed::SeatBought);
    else if (!gIsGuideing)
        // The blocker that waited for the lesson must not outlive it, or nothing could be touched again.
        removeChildByTag(TAG_GUIDE);
}

void GameScene::guideFunc8()
{
    showGuide(GUIDE_PHONE_2, nullptr, Deed::PhoneOpened);
}

void GameScene::guideFuncEnd()
{
    if (auto* overlay = childByTag<NewGuideLayer>(TAG_GUIDE); overlay && NewGuideLayer::state == GUIDE_COOK_9)
        overlay->outAction();
    else
        removeChildByTag(TAG_GUIDE);
    sound().playSound(Sfx::click);
    endLesson(LessonEnd::finished);
}

} // namespace zelvit
