/*
 * Plays the recipe book in a running game and checks what it shows, what it answers to taps and
 * what reaches the save file. The fixture starts a game at a chosen level and opens the book from
 * the hub menu. The study screens cannot be reached by tapping, so the tests create them, hang
 * them under the open book and fill them from the game's own dish table. Their buttons are then
 * tapped like any others, or their callbacks are called with a tagged node as the sender.
 */
#include "EconomyTest.h"
#include "core/state/AchievementData.h"
#include "economy/FoodMenuLayer.h"
#include "economy/FoodMenuTableView.h"
#include "economy/study/Study.h"
#include "economy/study/StudyChecked.h"
#include "economy/study/StudyHintsLayer.h"
#include "economy/study/Studyed.h"
#include "economy/study/Studying.h"

#include <set>

namespace zelvit::test {
namespace {

class RecipeBook : public EconomyTest {
protected:
    // Each call starts a game anew, so a test can go through several levels in a loop.
    void open(int level)
    {
        startOnMap(level);
        openFromHubMenu(*game, "level_cp.png");
    }

    /// Leafs through every tab.
    std::set<std::string> dishesShown()
    {
        // A set, because a dish that stays in view over several scrolls must count once.
        std::set<std::string> dishes;
        for (int tab = 1; tab <= dishCategoryCount; ++tab) {
            // The picture's name ends in 1 for the open tab and in 0 for the others. The book
            // opens on the first tab, so the names are cp_bq_1_1, then cp_bq_2_0 and so on.
            tap(formatText("cp_bq_%d_", tab) + (tab == 1 ? "1" : "0"));
            for (int drags = 0; drags < 9; ++drags, scroll())
                for (const Sprite* dish : game->pictures("finish_", game->find<FoodMenuLayer>()))
                    dishes.insert(dish->frameName());
        }
        return dishes;
    }

    /// No taps lead to the study screens.
    template <class Screen>
    Screen* add()
    {
        auto* screen = create<Screen>();
        game->find<FoodMenuLayer>()->addChild(screen, 10);
        return screen;
    }
    /// A study screen shows in place of the recipe book, which takes taps again once the screen has been
    /// seen.
    void letItArrive() { game->settle(); }

    // The callbacks read what to do from the tag of their sender, so a bare node can stand in for
    // a button.
    static Node* senderTagged(int tag)
    {
        Node* sender = Node::create();
        sender->setTag(tag);
        return sender;
    }

    // Takes a dish of the first category by its position, not its id: entry(0) is dish 1001.
    static const FoodMenu& entry(int index) { return gameData().foodMenuVec[0][index]; }
};

TEST_F(RecipeBook, ShowsTheDishesThatProgressHasUnlocked)
{
    // The achievement's saved progress must match the number of dishes seen, for instance 21 at
    // level 21. The checks after the loop use the game left open at level 119.
    for (const auto& [level, dishes] : {std::pair{2, 2}, {21, 21}, {119, 84}}) {
        open(level);
        EXPECT_EQ(std::ssize(dishesShown()), dishes);
        EXPECT_EQ(game->saved(StoreKey::achievementProgress(ACH_MENU_ALL)), dishes);
    }
    EXPECT_EQ(game->saved(StoreKey::achievementProgress(ACH_MENU_CAT2)), 11);
    EXPECT_EQ(entry(0).starRating, 1);
    EXPECT_EQ(std::ranges::find(gameData().foodMenuVec[0], 1019, &FoodMenu::id)->starRating, 5);
}

TEST_F(RecipeBook, OnlyAnUnlockedDishAnswersATap)
{
    open(2);
    EXPECT_THAT(tap("finish_1002.png"), ElementsAre(Sfx::click));
    EXPECT_THAT(tap(game->pictures("cp_bq_1_lock.png").front()), IsEmpty());
    game->tapAt(222, 660);
    EXPECT_THAT(game->takeEvents().sounds, IsEmpty());
    EXPECT_FALSE(game->find<StudyScreen>());

    // Called directly with the dish's id as the tag, the view does open a study, as a child of the
    // book that is already there.
    game->find<FoodMenuTableView>()->menuCallback(senderTagged(1002));
    EXPECT_EQ(game->waitFor<Study>()->parent(), game->find<FoodMenuLayer>());
}

TEST_F(RecipeBook, TheDetailsListTheIngredientsAndCloseAtAnyTap)
{
    open(2);
    add<StudyChecked>()->initSkin(entry(1));
    letItArrive();
    // The search is limited to the details screen so that pictures of the book behind it are not
    // counted. The count is asserted because the second picture is read next.
    const auto shown = game->pictures("food_", game->find<StudyChecked>());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->frameName(), "food_102.png");
    game->tapAt(20, 20);
    game->wait(0.3);
    EXPECT_FALSE(game->find<StudyChecked>());

    // The fixture fails on any picture that one of these misses.
    for (const auto& category : gameData().foodMenuVec)
        for (const FoodMenu& dish : category)
            create<StudyChecked>()->initSkin(dish);
}

TEST_F(RecipeBook, TheStudyNoticeIsDismissedOrLeadsToATab)
{
    open(2);
    add<StudyHintsLayer>()->initSkin(2, 1032, StudyHintsLayer::NotStudied);
    letItArrive();
    tap("study_hint_no_btn.png");
    EXPECT_FALSE(game->find<StudyHintsLayer>());

    add<StudyHintsLayer>()->initSkin(2, 1032, StudyHintsLayer::BeingStudied);
    letItArrive();
    tap("continue_");
    // The notice must turn the open book to the tab and not open a second book. Tabs count from 0
    // in code and from 1 in picture names, so tab 2 is cp_bq_3.
    EXPECT_EQ(game->all<FoodMenuLayer>().size(), 1u);
    EXPECT_EQ(game->find<FoodMenuLayer>()->currentTab(), 2);
    EXPECT_TRUE(game->picture("cp_bq_3_1.png"));
}

TEST_F(RecipeBook, AStudyFollowsTheClockAndCanBePaidOff)
{
    open(2);
    const long now = wallClockSeconds();
    // A start of 0 counts as not begun, not as long ago. With 100 seconds to run, 25 elapsed give
    // 25 percent and 500 stop at 100. The comparison is exact, so the clock must not move on after
    // it was read.
    for (const auto& [began, percent] : {std::pair{0L, 0.f}, {now - 25, 25.f}, {now - 500, 100.f}}) {
        auto* screen = add<Studying>();
        screen->residueTime(began, 100);
        EXPECT_EQ(game->find<ProgressTimer>(screen)->percentage(), percent);
    }

    auto* screen = game->find<Studying>();
    screen->price = 4;
    gameData().cash = 7;
    screen->menuCallback(senderTagged(Studying::FinishNow));
    // The second call must not charge again: 7 less 4 leaves 3.
    screen->menuCallback(senderTagged(Studying::FinishNow));
    EXPECT_EQ(game->saved(StoreKey::cash), 3);

    screen->menuCallback(senderTagged(Studying::Close));
    game->wait(0.3);
    // The loop added three of these screens and left them open, so closing one leaves two.
    EXPECT_EQ(game->all<Studying>().size(), 2u);
}

TEST_F(RecipeBook, AFinishedStudyIsSavedAfterItsCelebration)
{
    open(2);
    add<Studyed>()->initSkin(entry(0), game->find<FoodMenuTableView>(), 0);
    // This tap comes while the dish is still on its way and must not bring the button forward.
    game->tapAt(320, 568);
    game->wait(2);
    EXPECT_FALSE(game->picture("studyed_btn.png")) << "the tap came before the dish had landed";

    game->tapAt(320, 568);
    game->wait(0.5);
    tap("studyed_btn.png");
    EXPECT_EQ(game->saved(StoreKey::recipeStudy(1001)), 5);
    EXPECT_FALSE(game->find<Studyed>());
    EXPECT_TRUE(game->picture("finish_1001.png"));

    EXPECT_FALSE(FoodMenuTableView::foodMenuRedPoint());
    // The dish changed is the last one of the fourth category, so the red point has to look beyond
    // the tab in view.
    gameData().foodMenuVec[3].back().status = 3;
    EXPECT_TRUE(FoodMenuTableView::foodMenuRedPoint());
}

} // namespace
} // namespace zelvit::test
