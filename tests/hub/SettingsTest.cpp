/*
 * Runs the hub's settings dialog and its two lists of other games by tapping pictures. Results are
 * read from saved values, recorded sounds and host calls, and taking the events also empties the
 * record, so each check covers what came after the last one.
 */
#include "HubTest.h"

#include "core/sound/Sounds.h"
#include "engine/audio/Audio.h"
#include "hub/MoreGameTableView.h"

namespace zelvit::test {
namespace {

using Settings = HubTest;
using MoreGames = HubTest;

TEST_F(Settings, SwitchesActAtOnceAndHoldAfterARestart)
{
    onMap(savedAt(2));
    press("level_setting_btn.png");
    press("sz_yy_ui_1");
    EXPECT_FALSE(game->platform().audio().isMusicPlaying());
    game->takeEvents();
    press("sz_yx_ui_1");
    EXPECT_THAT(game->takeEvents().sounds, IsEmpty());

    // Both switches were turned off above, so a silent opening of the dialog shows that they were
    // stored.
    game->restart();
    press("level_setting_btn.png");
    EXPECT_THAT(game->takeEvents().sounds, IsEmpty());
    // Music goes on while effects are still off, so this tap adds no click; the second tap turns
    // effects on and is heard itself.
    press("sz_yy_ui_0");
    press("sz_yx_ui_0");
    EXPECT_THAT(game->takeEvents().sounds, ElementsAre(Music::map, Sfx::click));
}

TEST_F(Settings, ALanguageIsConfirmedInItselfAndHoldsFromTheNextStart)
{
    start();
    press("level_setting_btn.png");
    press("sz_yy_0_0.png");
    press("public_ui_close.png");
    EXPECT_EQ(game->saved(StoreKey::language), LANGUAGE_ENGLISH);

    press("sz_yy_0_9.png");
    EXPECT_NE(game->picture("yyszcqts_9.png"), nullptr);
    game->tapPicture("hint_an.png");
    EXPECT_FALSE(game->isRunning());
    game->restart();
    press("level_setting_btn.png");
    EXPECT_NE(game->picture("sz_sz_9.png"), nullptr);
    EXPECT_NE(game->picture("sz_yy_1_9.png"), nullptr);
}

TEST_F(MoreGames, TheGridClosesOnAnyTapAndOpensOnlyAnIconsGame)
{
    onMap(savedAt(2));
    for (const Vec2 point : {Vec2{20, 20}, Vec2{220, 490}}) {
        runningScene()->addChild(create<MoreGameLayer>());
        game->waitFor<MoreGameLayer>();
        game->tap(point);
        game->wait(0.5);
        EXPECT_EQ(game->find<MoreGameLayer>(), nullptr);
    }
    // Two taps closed two grids, but one call came: the corner point closes without opening a
    // game.
    EXPECT_THAT(game->takeEvents().host, ElementsAre("openUrl 4"));
}

TEST_F(MoreGames, AListCellOpensItsGameOnceWhereverItIsTapped)
{
    onMap(savedAt(2));
    runningScene()->addChild(create<MoreGameTableView>());
    // A double tap on one cell, and at once a tap on another.
    game->tapPicture("game_icon_2.png");
    // The second tap on the same cell adds no call, while another cell tapped 0.05 seconds later
    // still opens.
    game->wait(0.2);
    game->tapPicture("game_icon_2.png");
    game->wait(0.05);
    game->tap(game->pictures("download_").front());
    EXPECT_THAT(game->takeEvents().host, ElementsAre("openUrl 2", "openUrl 1"));
}

} // namespace
} // namespace zelvit::test
