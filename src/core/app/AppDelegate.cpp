#include "core/app/AppDelegate.h"

#include "core/app/WelcomeScene.h"
#include "core/sound/SoundData.h"
#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/Utils.h"
#include "level/dialogs/PauseLayer.h"

namespace zelvit {
namespace {

/// A dialog that is still sliding does not count: it needs the world to run to get anywhere.
bool isPauseDialogOpen()
{
    const PauseLayer* dialog = PauseLayer::running();
    return dialog && dialog->holdsWorld();
}

void saveForAbsence()
{
    gameData().savePowerData();
    ConfigXml::keepBackup();
}

} // namespace

AppDelegate::~AppDelegate()
{
    // Before the title has loaded them, saving would put the first values over the player's.
    if (!gameData().configLoaded)
        return;
    // Saving stamps the time, which would drop what has passed in the background.
    if (!director().isFrameLoopRunning())
        gameData().readPowerData();
    saveForAbsence();
}

ContextAttributes AppDelegate::contextAttributes() const
{
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool AppDelegate::didFinishLaunching()
{
    if (!director().hasView() && !director().openView("Zelvit"))
        return false;
    director().view().setDesignResolution(designSize);
    director().setFrameInterval(1.0 / 60);
    director().replaceScene(WelcomeScene::createScene());
    return true;
}

void AppDelegate::didEnterBackground()
{
    director().stopFrameLoop();
    if (gameData().configLoaded) {
        sound().pauseMusic();
        sound().pauseSound();
        saveForAbsence();
    }
    director().pause();
}

void AppDelegate::willEnterForeground()
{
    director().startFrameLoop();
    if (!isPauseDialogOpen()) {
        director().resume();
        sound().resumeMusic();
        sound().resumeSound();
    }
    gameData().readPowerData();
}

} // namespace zelvit
