/*
 * Shows a running study as a progress bar and moves its panel in and out of view. The bar is
 * computed from the wall clock rather than by counting frames, and both buttons arrive in one
 * callback that tells them apart by tag.
 */
#include "economy/study/Studying.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"

namespace zelvit {

void Studying::residueTime(long start, long duration)
{
    const Vec2 point = spot(-0.0132f, 0.0467f);
    Utils::addSpriteFrame("studying_jdt_b.png", point, content, 1);
    bar = ProgressTimer::create("studying_jdt_t.png", ProgressTimer::Type::Bar);
    bar->setPosition(point);
    content->addChild(bar, 2);
    if (start < 1)
        return;

    secondsLeft = start + duration - wallClockSeconds();
    if (secondsLeft <= 0) {
        bar->setPercentage(100);
        studyingFinish();
    } else {
        // With a duration of 600 and 150 seconds left, this gives 100 * 450 / 600 = 75.
        bar->setPercentage(100 * static_cast<float>(duration - secondsLeft) / static_cast<float>(duration));
        timeForString();
    }
}

void Studying::menuCallback(Node* sender)
{
    if (sender->tag() == Close) {
        sound().playSound(Sfx::click);
        outAction();
    } else if (!gameData().hasCash(price)) {
        sound().playSound(Sfx::refused);
    } else {
        sound().playSound(Sfx::click);
        const SaveBatch batch;
        gameData().spendCash(price);
        unschedule(&Studying::finishTimeAdd);
        studyingFinish();
    }
}

void Studying::inAction()
{
    // Read before the panel is moved below, since this is where the slide has to end.
    const Vec2 rest = content->position();
    content->setY(-slideDistance);
    content->run(sequence(moveTo(0.2f, visibleSize().at(0, 0.0246f)), moveTo(0.15f, rest - Vec2{0, 10}),
                          moveTo(0.05f, rest)));
}

void Studying::outAction()
{
    // The call comes last in the sequence, so the fade and the slide finish before the removal.
    content->run(sequence(together(fadeOut(0.2f), moveTo(0.2f, {0, -slideDistance})),
                          call([this] { removeDelay(); })));
}

} // namespace zelvit
