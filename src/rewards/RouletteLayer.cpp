/*
 * Runs one spin of the wheel as a chain of scheduled steps: menuCallback starts it, updateAngle
 * gathers speed, updateAction draws the prize behind the blur, updateAngleEnd brakes onto it and
 * delayInitWin shows the popup. The wheel turns in whole degrees, as the steps compare its angle
 * exactly. Two stored values carry the spin over an interruption: that one is owed, and which
 * prize was drawn. Both stay until settleSpin clears them.
 */
#include "rewards/RouletteLayer.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/text/ResourceLoader.h"
#include "core/ui/ActionUtil.h"
#include "rewards/RouletteWinLayer.h"

namespace zelvit {
namespace {

constexpr int spinButton = 1;
/// A rotation of k times this brings prize k under the pointer.
constexpr int sectorDegrees = 360 / PRIZE_COUNT;
constexpr const char* sharpWheel = "xyzp_1.png";
constexpr int legendColumns = 5;

int anySectorAngle()
{
    return sectorDegrees * rng().index(PRIZE_COUNT);
}

/// The degrees of the next frame. No step is longer than the way that is left, so the wheel cannot overshoot.
int brakingStep(int degreesLeft)
{
    // With 144 degrees left the wheel goes by 12 to 132, by 6 to 66, by 3 to 21 and then by 1 to
    // 0.
    if (degreesLeft >= 144)
        return 12;
    if (degreesLeft >= 72)
        return 6;
    return degreesLeft >= 24 ? 3 : 1;
}

} // namespace

void RouletteLayer::open()
{
    if (runningScene()->childByTag(TAG_ROULETTE))
        return;
    const SaveBatch batch;
    gameData().saveData(SAVE_COINS);
    store(StoreKey::wheelSpinOwed, 1);
    runningScene()->addChild(create(), sceneZ, TAG_ROULETTE);
}

bool RouletteLayer::isSpinOwed()
{
    return stored(StoreKey::wheelSpinOwed) == 1;
}

void RouletteLayer::settleSpin()
{
    const SaveBatch batch;
    // The drawn prize has to go together with the debt; left in place, it would decide the next
    // spin as well.
    store(StoreKey::wheelSpinOwed, 0);
    store(StoreKey::wheelPrizeDrawn, 0);
}

bool RouletteLayer::init()
{
    // Seeded before initSkin, which already draws the wheel's resting angle.
    rng().seedFromClock();
    initSkin();
    initAwardArr();
    inAction();
    return true;
}

void RouletteLayer::initSkin()
{
    wheel = picture(sharpWheel, {320, 1145});
    turnTo(anySectorAngle());
    pointer = picture("xyzp_sjx_01.png", {320, 768}, 1);

    content = Layer::create();
    content->setCascadesOpacity(true);
    content->setY(-height());
    addChild(content, 1);
    const Canvas below = Canvas::inDesignSpace(content, bindMenu(this, &RouletteLayer::menuCallback));
    popIn(below.button({"xyzp_an.png", localised("xyzp_ppyq_%d.png")}, spinButton, {320, 571}));
    below.picture("xyzp_jpk.png", {320, 244});
    below.picture(localised("xyzp_jl_%d.png"), {320, 435});
    for (int prize = 0; prize < PRIZE_COUNT; ++prize) {
        const Vec2 point{80 + 120 * (prize % legendColumns), prize < legendColumns ? 360 : 180};
        Label* name = below.label(text(formatText("xyzp_jlsm_%d", prize + 1)), Fonts::system, 18,
                                  TextColor::darkBrown, point, 1);
        name->setAlignment(Align::Centre);
        name->shrinkToFit({100, 0});
    }
}

void RouletteLayer::willSlide()
{
    ActionUtil::layerAction(content, {0, isClosing() ? -height() : 0});
}

void RouletteLayer::menuCallback(MenuItem* sender)
{
    sound().playSound(Sfx::click);
    // Nothing shows the button again, so one opening gives one spin.
    sender->parent()->setVisible(false);
    sound().startLoop(LOOP_WHEEL, Sfx::wheelSpin);
    updateSjxAction(SJX_START);
    // The start lies on a whole sector, and so does the target. With ten prizes a sector is 36
    // degrees, so steps of 6 meet the target exactly, which the comparison in updateAngle needs.
    spinTarget = angle() + (2 + rng().index(2)) * sectorDegrees;
    schedule(&RouletteLayer::updateAngle);
}

void RouletteLayer::onExit()
{
    // The back key leaves the map even in the middle of a spin.
    sound().stopLoop(LOOP_WHEEL);
    Dialog::onExit();
}

void RouletteLayer::updateAngle()
{
    if (angle() != spinTarget) {
        turnTo(angle() + 6);
        return;
    }
    unschedule(&RouletteLayer::updateAngle);
    wheel->run(forever(ActionUtil::frames("xyzp_%d.png", 2, 3, 0.1f)));
    scheduleOnce(&RouletteLayer::updateAction, 2 + rng().unit());
}

void RouletteLayer::updateAction()
{
    // The blur repeats forever and would replace the sharp frame if it still ran.
    wheel->stopAllActions();
    wheel->setFrame(sharpWheel);
    turnTo(anySectorAngle());

    // A spin that was interrupted keeps its result, so that quitting is no way to a second draw.
    const int drawn = storedInRange(StoreKey::wheelPrizeDrawn, 0, PRIZE_COUNT);
    // The store holds the prize plus one, as 0 means that none is drawn: a stored 4 is prize 3.
    result = drawn > 0 ? drawn - 1 : bag.draw();
    store(StoreKey::wheelPrizeDrawn, result + 1);

    // Two full turns beyond the prize's angle: with ten prizes, prize 3 stops at 36 * 3 + 720 =
    // 828. From a resting angle of 252 that leaves 576 degrees to brake in.
    stopAngle = sectorDegrees * result + 720;
    schedule(&RouletteLayer::updateAngleEnd);
}

void RouletteLayer::updateAngleEnd()
{
    if (const int left = stopAngle - angle(); left > 0) {
        // The last 21 degrees go one by one, so exactly one frame sees 5 left.
        if (left == 5)
            updateSjxAction(SJX_STOP);
        turnTo(angle() + brakingStep(left));
        return;
    }
    sound().stopLoop(LOOP_WHEEL);
    sound().stopAllSound();
    unschedule(&RouletteLayer::updateAngleEnd);
    scheduleOnce(&RouletteLayer::delayInitWin, 0.5f);
}

void RouletteLayer::delayInitWin()
{
    auto* popup = RouletteWinLayer::create();
    popup->initSkin(result, true);
    addChild(popup, 2);
}

void RouletteLayer::updateSjxAction(XYZP_SJX animation)
{
    const auto frames = [](int first, int last, float seconds) {
        return ActionUtil::frames("xyzp_sjx_%02d.png", first, last, seconds);
    };
    switch (animation) {
    case SJX_START: pointer->run(sequence(frames(1, 6, 0.06f), call([this] { updateSjxActionYx(); }))); break;
    case SJX_SPIN: pointer->run(forever(frames(7, 13, 0.02f))); break;
    case SJX_STOP:
        pointer->stopAllActions();
        pointer->run(frames(14, 28, 0.015f));
        break;
    }
}

} // namespace zelvit
