// The life cycle, the title and the loading screen.
#include "core/app/AppDelegate.h"
#include "core/app/LoadingScene.h"
#include "core/app/WelcomeScene.h"
#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "hub/SettingLayer.h"
#include "level/dialogs/PauseLayer.h"
#include "level/scene/GameScene.h"
#include "support/GameTest.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

using testing::UnorderedElementsAre;

using AppTest = GameTest;

TEST_F(AppTest, TheTitlePlaysItsMusicAndLeadsThroughLoadingToTheMap)
{
    start();
    EXPECT_THAT(game->platform().audibleLoops(), ElementsAre(Music::map));
    EXPECT_NE(game->picture("name_logo_1"), nullptr);
    // Absent on a fresh save; the tests below save some stage progress to get this button.
    EXPECT_EQ(game->picture("more_game_btn"), nullptr);

    game->tapAt(320, 568);
    // The loading screen must still be there after 1.9 s, and the map must have replaced it by 2.2
    // s.
    game->wait(1.9);
    EXPECT_NE(game->find<LoadingScene>(), nullptr);
    game->wait(0.3);
    EXPECT_NE(runningScene()->childByTag(TAG_LEVEL_LAYER), nullptr);
}

TEST_F(AppTest, TheTitleFollowsTheSavedSettingsAndProgress)
{
    start({.saved = {{StoreKey::musicOff, 1},
                     {StoreKey::soundOff, 1},
                     {StoreKey::language, LANGUAGE_JAPANESE},
                     {StoreKey::stageProgress, 4}}});
    EXPECT_NE(game->picture("name_logo_9"), nullptr);
    game->tapPicture("more_game_btn.png");
    const auto events = game->takeEvents();
    EXPECT_THAT(events.host, ElementsAre("openUrl 10000"));
    // The tap itself would make a sound, so this shows that both saved switches are obeyed.
    EXPECT_THAT(events.sounds, IsEmpty());
}

TEST_F(AppTest, TheTitlesMoreGamesOpensOncePerDoubleTapAndSettingsRightAfter)
{
    start({.saved = {{StoreKey::stageProgress, 4}}});
    // Taken once, so that all three taps hit the same spot.
    const Vec2 moreGames = game->picture("more_game_btn.png")->worldBox().centre();
    game->tap(moreGames);
    game->wait(0.2);
    game->tap(moreGames);
    // The second tap came 0.2 s after the first and must be swallowed. The next one, 0.5 s after
    // the swallowed tap, counts again.
    EXPECT_THAT(game->takeEvents().host, ElementsAre("openUrl 10000"));
    game->wait(0.5);
    game->tap(moreGames);
    EXPECT_THAT(game->takeEvents().host, ElementsAre("openUrl 10000")) << "half a second on";
    // Far less than the half second the other button needs, so the pause after a tap must not
    // block the settings button.
    game->wait(0.05);
    game->tapPicture("level_setting_btn.png");
    game->settle();
    EXPECT_NE(game->find<SettingLayer>(), nullptr);
}

TEST_F(AppTest, UnsavedMoneySurvivesComingBackToTheTitleAndQuitting)
{
    start();
    // Changed in memory and not saved, so loading the save again on the title would lose it.
    gameData().coins = 40;
    director().replaceScene(WelcomeScene::createScene());
    // The new scene takes over with the next frame.
    game->frame();
    EXPECT_EQ(gameData().coins, 40u);

    // Going back from the title ends the game and must write what is still unsaved.
    gameData().cash = 3;
    game->back();
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(game->saved(StoreKey::cash), 3);
}

TEST_F(AppTest, BackspaceEndsTheGameFromTheTitleOnly)
{
    start();
    gameData().powerSeconds = 123;
    game->back(Key::Backspace);
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(game->saved(StoreKey::powerSeconds), 123);

    // Ignoring means that the game still runs, the same scene is shown and the save has not been
    // written, even a moment later.
    const auto ignoresBackspace = [&] {
        const Scene* scene = runningScene();
        const int writes = ConfigXml::writeCount;
        game->back(Key::Backspace);
        game->wait(0.1);
        return game->isRunning() && runningScene() == scene && ConfigXml::writeCount == writes;
    };
    start({.saved = savedAt(8)});
    game->tapAt(320, 568);
    // Well within the two seconds of loading, so the key arrives while that screen is up.
    game->wait(0.5);
    ASSERT_NE(game->find<LoadingScene>(), nullptr);
    EXPECT_TRUE(ignoresBackspace());

    game->show([] {
        // The goals and the menu of the stage are set up before the scene is created.
        gameData().gameScore(8, 1);
        gameData().initNeedFood(8, 1);
        return GameScene::createScene();
    });
    game->wait(5);
    EXPECT_TRUE(ignoresBackspace());
    game->tap(game->button(GameScene::pauseButtonTag));
    game->waitFor<PauseLayer>();
    EXPECT_TRUE(ignoresBackspace());
}

TEST_F(AppTest, QuittingBeforeTheTitleAppearsLeavesTheSaveAlone)
{
    start({.saved = {{StoreKey::coins, 40}}});
    // Quitting may write to the save, so the values to compare with are taken afterwards.
    game->quit();
    const Saved before = game->savedValues();
    // The director is a temporary that is destroyed at the end of this statement, so the
    // application ends straight after its launch, before a frame has run.
    Director(game->platform()).launch(std::make_unique<AppDelegate>());
    resetProcessState();
    EXPECT_EQ(game->savedValues(), before);
}

TEST_F(AppTest, TheForegroundBringsBackMusicAndKeptLoopsUnlessAPauseDialogIsOpen)
{
    start();
    sound().startLoop(LOOP_GRILL, Sfx::grill);
    // Looped as well, but without a slot such as LOOP_GRILL, so it must not come back with the
    // foreground.
    sound().playSound(Sfx::wheelSpin, true);
    game->background();
    EXPECT_THAT(game->platform().audibleLoops(), IsEmpty());
    game->foreground();
    EXPECT_THAT(game->platform().audibleLoops(), UnorderedElementsAre(Music::map, Sfx::grill));
    EXPECT_FALSE(director().isPaused());

    // The pause dialog may sit in either of these layers, and both must be recognised.
    for (const int layerTag : {TAG_LITTLE_GAME_LAYER, TAG_GAME_LAYER}) {
        auto* layer = Layer::create();
        layer->addChild(PauseLayer::create(), 0, TAG_PAUSE);
        runningScene()->addChild(layer, 0, layerTag);
        game->wait(0.5);
        game->background();
        game->foreground();
        EXPECT_TRUE(director().isPaused());
        // The director stays paused, yet the frame loop has to run again, or the open dialog could
        // not be drawn or react.
        EXPECT_TRUE(director().isFrameLoopRunning());
        EXPECT_THAT(game->platform().audibleLoops(), IsEmpty());
        runningScene()->removeChildByTag(layerTag);
        // Undoes the pause, so that the second round starts like the first.
        director().resume();
    }
}

TEST_F(AppTest, APrizeFromTheHostHasItsPicturesEvenOnTheTitle)
{
    start();
    bridge().openPrizeDialog();
    game->wait(1);
    EXPECT_NE(game->picture("xyzp_indx_"), nullptr);
}

TEST_F(AppTest, OnlyAnotherTrackRestartsTheMusic)
{
    // Drops the events of the start, where the title's music began. Map music is therefore already
    // playing and asking for it again gives no event.
    start().takeEvents();
    sound().playMusic(Music::map);
    sound().playMusic(Music::level);
    sound().musicOn = false;
    // With the music off, the request must neither sound nor replace the current track.
    sound().playMusic(Music::bonusGame);
    EXPECT_THAT(game->takeEvents().sounds, ElementsAre(Music::level));
    EXPECT_EQ(sound().currentMusic, Music::level);
}

} // namespace
} // namespace zelvit::test
