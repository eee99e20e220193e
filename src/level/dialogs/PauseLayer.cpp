/*
 * Pauses the running game and settles the books when the player leaves. `init` notes the wall
 * clock and builds the panel, and `inCallback` freezes the world once the slide in has ended.
 * Close, restart and quit go through `leave`, which resumes the director and has `updatePower`
 * credit the paused time. The bonus game shares the panel, with `inLittleGame` switching off what
 * does not apply there.
 */
#include "level/dialogs/PauseLayer.h"

#include "core/sound/SoundData.h"
#include "core/sound/Switches.h"
#include "core/state/CalculateTimes.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ImageControl.h"
#include "hub/LevelScene.h"
#include "level/scene/GameScene.h"

#include <algorithm>

namespace zelvit {
namespace {

// The values are the buttons' tags, on which `menuCallback` switches.
enum Button { MusicSwitch, EffectSwitch, Restart, Quit, Close };
// A state is both the toggle's index and the number in its icon's name: `On` loads
// pause_ui_music_0.png and `Off` pause_ui_music_1.png.
enum SwitchState { On, Off };

constexpr const char* activeButton = "pause_menu_01.png";
constexpr const char* greyButton = "pause_menu_00.png";

/// A stage that is given up in its first seconds costs nothing.
bool hasBarelyBegun()
{
    return GameScene::gTime > 79;
}

void resumeSounds()
{
    sound().resumeMusic();
    sound().resumeSound();
}

} // namespace

bool PauseLayer::init()
{
    ImageControl::initImageResourse(Atlas::Pause);
    pauseStart = wallClockSeconds();
    // Kept so that `updatePower` can tell how much of the pause was spent in the background.
    secondsAwayAtStart_ = gameData().secondsAway;
    inLittleGame = runningScene()->childByTag(TAG_LITTLE_GAME_LAYER) != nullptr;
    initSkin();
    inAction();
    return true;
}

// Looks under the level's layer first, then the bonus game's. Without a running scene, or without
// a pause panel on the layer it finds, the answer is null.
PauseLayer* PauseLayer::running()
{
    const Scene* scene = runningScene();
    for (const int tag : {TAG_GAME_LAYER, TAG_LITTLE_GAME_LAYER})
        if (const Node* game = scene ? scene->childByTag(tag) : nullptr)
            return game->childByTag<PauseLayer>(TAG_PAUSE);
    return nullptr;
}

void PauseLayer::initSkin()
{
    picture("pause_bg.png", {320, 596});
    picture(localised("pause_pause_%d.png"), {320, 804}, 1);

    const auto addSwitch = [&](const char* icons, Button tag, Vec2 point, bool on) {
        return toggle({activeButton, formatText(icons, int{On})}, {greyButton, formatText(icons, int{Off})},
                      bindMenu(this, &PauseLayer::menuCallback), tag, point, on ? On : Off);
    };
    musicToggle = addSwitch("pause_ui_music_%d.png", MusicSwitch, {215, 645}, sound().musicOn);
    effectToggle = addSwitch("pause_ui_effect_%d.png", EffectSwitch, {425, 645}, sound().soundOn);

    button(ButtonFace(inLittleGame ? greyButton : activeButton, "pause_ui_reset.png"), Restart, {215, 475})
        ->setEnabled(!inLittleGame);
    button({"pause_menu_02.png", localised("pause_quit_%d.png")}, Quit, {425, 475});
    button("public_ui_close.png", Close, {526, 803});
}

void PauseLayer::inCallback()
{
    // Restart and quit do not stop the slide, which may end before the scene has changed.
    if (isClosing())
        return;
    Dialog::inCallback();
    // Waits for the end of the slide, because a paused director would freeze the panel's own
    // movement too.
    director().pause();
    sound().pauseMusic();
    sound().pauseSound();
}

void PauseLayer::menuCallback(MenuItem* sender)
{
    const int tag = sender->tag();
    // Close keeps the paused sounds for `resumeSounds` to pick up, and the effect switch leaves
    // the music alone. The click comes after the stop, which would otherwise cut it off.
    if (tag != EffectSwitch && tag != Close)
        sound().stopAllSound();
    sound().playSound(Sfx::click);

    switch (tag) {
    case MusicSwitch:
        switchMusic(musicToggle->selectedIndex() == On, inLittleGame ? Music::bonusGame : Music::level);
        break;
    case EffectSwitch: switchEffects(effectToggle->selectedIndex() == On); break;
    case Restart: restart(); break;
    case Quit: quit(); break;
    case Close:
        // Before `leave`, whose closing would keep the panel from sliding out.
        outAction();
        leave();
        resumeSounds();
    }
}

void PauseLayer::restart()
{
    // Comes first so that power earned during the pause is credited before `canStartStage` looks
    // at it.
    leave();
    auto& data = gameData();
    if (!hasBarelyBegun()) {
        if (!data.canStartStage()) {
            director().replaceScene(LevelScene::createScene());
            return;
        }
        data.spendStagePower();
    }
    resumeSounds();
    director().replaceScene(GameScene::createScene());
}

void PauseLayer::quit()
{
    // Leaves a note that the stage's power is to be given back. Nothing is noted in the bonus game
    // or while power is infinite.
    if (!inLittleGame && hasBarelyBegun() && !gameData().infinitePowerOn)
        gameData().pendingPowerRefund = true;
    leave();
    director().replaceScene(LevelScene::createScene());
}

void PauseLayer::leave()
{
    // Marks the panel as closing, so that a slide in that ends late cannot pause the director
    // again.
    beginClosing();
    director().resume();
    updatePower();
}

void PauseLayer::updatePower()
{
    auto& data = gameData();
    pauseEnd = wallClockSeconds();
    // Time in the background was credited on the way back.
    const std::int64_t away = data.secondsAway - secondsAwayAtStart_;
    // A pause from 1000 to 1300 with 120 seconds in the background credits 180. If the clock was
    // set back the difference is negative, and without the floor of 0 the unsigned cast would turn
    // it into a huge credit.
    data.powerSeconds += static_cast<unsigned>(std::max<std::int64_t>(0, pauseEnd - pauseStart - away));
    CalculateTimes::creditPower();

    const SaveBatch batch;
    if (data.power >= data.powerMax)
        data.saveData(SAVE_POWER);
    store(StoreKey::powerSeconds, data.powerSeconds);
}

} // namespace zelvit
