/*
 * Builds the title in two stages: `init` sets the texture key and loads four atlases, and
 * `onAppeared` lays the background, reads the saved game and connects the bridge. The logo, the
 * buttons and a working start menu come only once the store has proved complete. From there
 * `menuCallback` leads to the loading screen, the settings or a link.
 */
#include "core/app/WelcomeScene.h"

#include "core/app/HostEffects.h"
#include "core/app/LoadingScene.h"
#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "core/state/CalculateTimes.h"
#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"
#include "core/text/DataLoader.h"
#include "core/text/ResourceLoader.h"
#include "core/ui/ImageControl.h"
#include "core/ui/SecondTap.h"
#include "core/ui/Utils.h"
#include "engine/assets/TextureArchive.h"
#include "hub/SettingLayer.h"
#include "level/dialogs/HintLayer.h"

namespace zelvit {
namespace {

// These values are the tags of the menu items, and `menuCallback` tells the buttons apart by them.
enum Button { Start = 0, MoreGames = 1, Settings = 2 };

} // namespace

Scene* WelcomeScene::createScene()
{
    auto* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool WelcomeScene::init()
{
    const auto key = parseTextureKey(ZELVIT_TEXTURE_KEY);
    if (!key)
        return false;
    assets().setTextureKey(*key);
    for (const Atlas atlas : {Atlas::Title, Atlas::Settings, Atlas::MoreGames, Atlas::Hint})
        ImageControl::initImageResourse(atlas);
    return true;
}

void WelcomeScene::onAppeared()
{
    // The order matters: `addXml` ends by enabling the menu that `initSkin` makes, and the bridge
    // takes commands only after the load, which would otherwise overwrite what a purchase had
    // credited.
    initSkin();
    addXml();
    installHostEffects();
    assets().prefetch(LoadingScene::logoFile);
    if (bridge().updateVersion()) {
        addChild(HintLayer::createHint(HINT_UPDATE), 10);
    }
}

void WelcomeScene::initSkin()
{
    const Vec2 centre{visibleSize().width / 2, visibleSize().height / 2};
    startMenu_ = Utils::addMenuFrame("welcome_bg.png", "", "", bindMenu(this, &WelcomeScene::menuCallback),
                                     Start, centre, this, 0);
    // Enabled at the end of `initLogo`. When `addXml` returns early, it stays like this.
    startMenu_->setEnabled(false);
}

void WelcomeScene::addXml()
{
    auto& data = gameData();
    // Coming back from the map, the game state is ahead of the file.
    data.savePowerData();
    data.load();
    sound().musicOn = stored(StoreKey::musicOff) == 0;
    sound().soundOn = stored(StoreKey::soundOff) == 0;
    // The store has told the player why.
    if (ConfigXml::getProp(StoreKey::markerSection, StoreKey::complete) != 1)
        return;

    // From here on `AppDelegate` saves when the game goes to the background or exits.
    data.configLoaded = true;
    data.readPowerData();
    CalculateTimes::addTo(this);
    initLogo();
    ResourceLoader::getInstance()->loadLanguage(data.language);
    DataLoader::getInstance()->loadStringResource("ConfigData.xml");
    AchievementData::aoAchievementInit();
    sound().playMusic(Music::map);
    ConfigXml::keepBackup();
}

void WelcomeScene::initLogo()
{
    auto* logo =
        Utils::addSpriteFrame(localised("name_logo_%d.png"), Utils::setAbsolutePos(320, 889), this, 1);
    logoAction(logo);
    auto* caption =
        Utils::addSpriteFrame(localised("welcome_start_%d.png"), Utils::setAbsolutePos(305, 686), this, 1);
    // Replaces the y given above, so only the x of 305 counts. The caption's top edge meets the
    // logo's bottom edge whatever the height of the localised pictures: a logo at 800 that is 200
    // high and a caption 60 high give 800 - 100 - 30 = 670.
    caption->setY(logo->y() - logo->height() / 2 - caption->height() / 2);
    Utils::addParticle("lz/particle_fengmian.plist", Utils::setAbsolutePos(262, 180), this, 2, 0);

    const auto addButton = [this](const char* frame, Button tag, float x) {
        Utils::addMenuFrame(frame, "", "", bindMenu(this, &WelcomeScene::menuCallback), tag,
                            Utils::setAbsoluteRightPos(x, 50), this, 5);
    };
    addButton("level_setting_btn.png", Settings, 594);
    // Progress equal to `stagesPerLevel` is not enough; it takes one more.
    if (gameData().stageProgress > stagesPerLevel)
        addButton("more_game_btn.png", MoreGames, 499);
    startMenu_->setEnabled(true);
}

void WelcomeScene::logoAction(Node* logo)
{
    // Six steps of a quarter second make a cycle of 1.5 seconds. It ends at the 0.91 it began
    // with, so the repeat shows no jump.
    logo->run(forever(scaleThrough({{0, 0.91f},
                                    {0.25f, 0.92f},
                                    {0.25f, 0.93f},
                                    {0.25f, 0.92f},
                                    {0.25f, 0.91f},
                                    {0.25f, 0.9f},
                                    {0.25f, 0.91f}})));
}

void WelcomeScene::menuCallback(Node* sender)
{
    // A tap that is turned down here makes no click either.
    if (sender->tag() == MoreGames && !takesTap(sender))
        return;
    sound().playSound(Sfx::click);
    switch (sender->tag()) {
    // Replaced, not pushed: the title must be gone when `LoadingScene` drops its atlas.
    case Start: director().replaceScene(LoadingScene::createScene()); break;
    case MoreGames: bridge().openUrl(LINK_MORE_GAMES); break;
    case Settings: addChild(SettingLayer::create(), 16); break;
    }
}

void WelcomeScene::onKeyReleased(Key key)
{
    if (key != Key::Back && key != Key::Backspace)
        return;
    gameData().savePowerData();
    director().end();
}

} // namespace zelvit
