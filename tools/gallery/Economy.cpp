/*
 * Registers pictures of the shop, the upgrade dialogs, the book and the study screens. shop() and
 * hubDialog() only build steps, which run later and tap their way from the map. study() instead
 * hangs a screen on the running scene and hands it back, so that the exhibit can fill it with its
 * own values.
 */
#include "Gallery.h"

#include "economy/study/StudyChecked.h"
#include "economy/study/StudyHintsLayer.h"
#include "economy/study/Studyed.h"
#include "economy/study/Studying.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

// Has to stand above `exhibits`, whose entries copy it, as objects in one file are initialised in
// order. Items 2002 and 2003 are owned and active; 2004 is owned without an active entry, and is
// the one that the drink limit exhibit taps.
const Saved midGame = savedAt(35, 1,
                              {{StoreKey::ingredientLevel(101), 5},
                               {StoreKey::ingredientLevel(102), 2},
                               {StoreKey::starsSpent, 54},
                               {StoreKey::upgradeState(1102), UPGRADE_OWNED},
                               {StoreKey::upgradeState(2002), UPGRADE_OWNED},
                               {StoreKey::upgradeActive(2002), 1},
                               {StoreKey::upgradeState(2003), UPGRADE_OWNED},
                               {StoreKey::upgradeActive(2003), 1},
                               {StoreKey::upgradeState(2004), UPGRADE_OWNED}});

auto shop(const char* barButton)
{
    // Captures by value, since the step runs after shop() has returned. Only the pointer is
    // copied, so the name must live as long as the exhibit, as a string literal does.
    return [=](Game& game) {
        game.goToMap();
        game.tapPicture(barButton);
    };
}

auto hubDialog(const char* menuButton, const char* tab = nullptr)
{
    return [=](Game& game) {
        game.goToMap();
        openFromHubMenu(game, menuButton);
        // Without a tab, the picture shows the one that the dialog opens on.
        if (tab)
            game.tapPicture(tab);
    };
}

/// No taps lead to these screens.
template <class Screen>
Screen* study(Game& game)
{
    // The map has to be up before runningScene() is asked, or the screen would hang on the scene
    // that was there before.
    game.goToMap();
    auto* screen = create<Screen>();
    runningScene()->addChild(screen, 100);
    return screen;
}

FoodMenu richDish()
{
    return {1019, "", 5, FOOD_MENU_UNLOCKED};
}

// The steps run when an exhibit is reached, not when it is declared, so "study-progress" takes its
// time as 60 seconds before the game's clock at that moment.
const Exhibit exhibits[]{
    {"shop-cash", midGame, shop("btn_level_cash.png")},
    {"shop-coins", midGame, shop("btn_level_coin.png")},
    {"shop-power", midGame, shop("btn_level_power.png")},
    {"upgrades-ingredients", midGame, hubDialog("level_scsj.png")},
    {"upgrades-machines", midGame, hubDialog("level_cfsj.png")},
    {"upgrades-drinks", midGame, hubDialog("level_cfsj.png", "cfsj_bq_2_0.png")},
    {"upgrades-extras", savedAt(18), hubDialog("level_cfsj.png", "cfsj_bq_3_0.png")},
    {"upgrades-drink-limit", midGame,
     [](Game& game) {
         // The first parentheses build the step and the second run it, so the tap on 2004 comes
         // after the drinks tab was opened.
         hubDialog("level_cfsj.png", "cfsj_bq_2_0.png")(game);
         game.tap(game.button(2004));
     }},
    {"book-breakfast", midGame, hubDialog("level_cp.png")},
    {"book-specials", savedAt(38), hubDialog("level_cp.png", "cp_bq_2_0.png")},
    {"book-burgers", savedAt(50), hubDialog("level_cp.png", "cp_bq_3_0.png")},
    {"book-meals", savedAt(70), hubDialog("level_cp.png", "cp_bq_4_0.png")},
    {"study-details", midGame, [](Game& game) { study<StudyChecked>(game)->initSkin(richDish()); }},
    {"study-look", midGame, [](Game& game) { study<StudyChecked>(game)->initLookSkin(richDish(), true); }},
    {"study-notice-busy", midGame,
     [](Game& game) { study<StudyHintsLayer>(game)->initSkin(0, 1019, StudyHintsLayer::BeingStudied); }},
    {"study-notice", midGame,
     [](Game& game) { study<StudyHintsLayer>(game)->initSkin(0, 1019, StudyHintsLayer::NotStudied); }},
    {"study-progress", midGame,
     [](Game& game) { study<Studying>(game)->residueTime(wallClockSeconds() - 60, 100); }},
    {"study-done", midGame,
     [](Game& game) {
         study<Studyed>(game)->initSkin(richDish(), nullptr, 0);
         game.wait(2);
         game.tapAt(320, 568);
     }},
};

} // namespace
} // namespace zelvit::test
