// Text tables, stage set-up, the kitchen catalogue and achievements.
#include "core/state/AchievementData.h"
#include "core/text/DataLoader.h"
#include "core/text/ResourceLoader.h"
#include "level/kitchen/FinishFood.h"
#include "support/GameTest.h"

#include <fstream>

namespace zelvit::test {
namespace {

using testing::HasSubstr;

// Feeds the loader with small tables of its own, which replace single entries of the package's
// text, and collects the message boxes by which the game reports bad data.
class StateTest : public GameTest {
protected:
    /// Loads "string" elements over the package's.
    static void loadEntries(const std::string& entries)
    {
        const TempFolder folder;
        const auto file = folder.path() / "entries.xml";
        // The stream is a temporary and closes at the end of this line, so the loader finds the
        // complete file. The folder lives until the function returns.
        std::ofstream(file) << "<any>" << entries << "</any>";
        ASSERT_TRUE(DataLoader::getInstance()->loadStringResource(file));
    }

    /// Sets up a stage of level 2 with this menu, and answers the message boxes.
    std::vector<std::string> prepareMenu(const std::string& rows, int stage = 1)
    {
        // The rows of a menu are separated by #, one row for each stage.
        loadEntries("<string name='finish_2'>" + rows + "</string>");
        gameData().initNeedFood(2, stage);
        return game->takeEvents().boxes;
    }

    static std::vector<int> orderable()
    {
        std::vector<int> ids;
        for (const auto& order : gameData().finishModeVec)
            ids.push_back(order.id);
        return ids;
    }
};

TEST_F(StateTest, TheLaterEntryWinsUnlessItIsEmpty)
{
    start();
    // The attribute may be called id, name or k, and the first one is the key, so "b" stays
    // unknown. The empty last entry for "a" must not erase the text before it.
    loadEntries(
        R"(<string id="a" name="b">old</string> stray <string k="a">one\ntwo %d %s %n</string><string k="a"/>
                   <string>keyless</string><string k="rows">3, -7,12x#5,,6,#</string>)");
    // The written \n becomes a line break and %d takes the number, while %s and %n stay as they
    // are.
    EXPECT_EQ(text("a", 4), "one\ntwo 4 %s %n");
    EXPECT_EQ(text("b"), "");

    const auto& data = *DataLoader::getInstance();
    // Spaces and the stray x are dropped from the first row. In the second an empty place counts
    // as 0, also after the last comma. The text after the final # is an empty row and gives a
    // single 0, but a row beyond it gives nothing. An unknown key reads like an empty text.
    EXPECT_THAT(data.getStringByKey("rows", 0), ElementsAre(3, -7, 12));
    EXPECT_THAT(data.getStringByKey("rows", 1), ElementsAre(5, 0, 6, 0));
    EXPECT_THAT(data.getStringByKey("rows", 2), ElementsAre(0));
    EXPECT_THAT(data.getStringByKey("rows", 3), IsEmpty());
    EXPECT_THAT(data.getStringByKey("unknown", 0), ElementsAre(0));

    // Three numbers are fewer than the four required. Unlike getStringByKey, numberRow returns
    // nothing for bad data and reports it, hence the two boxes.
    EXPECT_THAT(numberRow("rows", 0, {.minCount = 4}), IsEmpty());
    EXPECT_THAT(numberRow("unknown", 0), IsEmpty());
    EXPECT_EQ(game->takeEvents().boxes.size(), 2u);
}

TEST_F(StateTest, GoalsGiveThePassMark)
{
    start();
    for (const auto [level, stage, money, guests, pass] :
         {std::array{1, 1, 60, 0, 36}, {1, 3, 120, 7, 74}, {2, 2, 130, 0, 80}, {30, 1, 1250, 0, 777}}) {
        gameData().gameScore(level, stage);
        EXPECT_EQ(gameData().targetMoney, money);
        EXPECT_EQ(gameData().targetGuests, guests);
        // The mark is a whole number kept in a float, for instance 36 of 60 or 777 of 1250, so an
        // exact comparison works.
        EXPECT_EQ(gameData().passMoney, static_cast<float>(pass));
    }
    // Belongs to the last case of the loop, level 30.
    EXPECT_FLOAT_EQ(gameData().guestInterval, 4.7f);
}

TEST_F(StateTest, AMenuBringsItsDrinksFriesAndIngredients)
{
    start({.saved = {{StoreKey::stageProgress, 110},
                     {StoreKey::upgradeActive(2003), 1},
                     {StoreKey::upgradeActive(2501), 1}}});
    auto& data = gameData();
    // Reads the saved upgrades, so it comes before the menu that depends on them.
    data.initUpgradeVec();
    EXPECT_THAT(prepareMenu("38,0,39"), IsEmpty());
    // A dish number becomes an id by adding 1000, and the 0 in the row is skipped. Each dish
    // appears twice, followed by the drinks.
    EXPECT_THAT(orderable(), ElementsAre(1038, 1038, 1039, 1039, 2001, 2003));
    EXPECT_TRUE(data.finishModeVec[0].unlocked && data.finishModeVec[0].isNew);
    EXPECT_FALSE(data.finishModeVec[2].unlocked);
    // Drinks fill the first places and the fries, 1037, come sixth, behind the five ordinary ones.
    EXPECT_THAT(data.secondNeedVec, ElementsAre(2001, 2003, 0, 0, 0, 1037));
    EXPECT_THAT(data.needFoodVec, ElementsAre(102, 103, 104, 105, 110, 1037, COOK_TOOL_JG, COOK_TOOL_STJ));

    // Setting up another level must clear what the last menu left, including the sixth place.
    data.initNeedFood(1, 1);
    EXPECT_THAT(orderable(), ElementsAre(1001, 1001));
    EXPECT_THAT(data.secondNeedVec, ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(StateTest, BadMenusAreReported)
{
    start();
    // All four numbers are snacks, which is more than fit, so none of them gets a place.
    EXPECT_THAT(prepareMenu("37,47,60,72"), ElementsAre("Snacks To Many !!!: snack is 4"));
    EXPECT_THAT(gameData().secondNeedVec, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(prepareMenu("10,38"), ElementsAre(HasSubstr("Err kitchenWare to much!")));
    EXPECT_THAT(prepareMenu("20,67,71,82"), ElementsAre(HasSubstr("Err food to much!")));
    // An unknown dish, a negative number, and a third stage in a menu of two rows. The message
    // must name the entry at fault.
    for (const auto& [rows, stage] : {std::pair{"1,85", 1}, {"-1", 1}, {"1#2", 3}}) {
        EXPECT_THAT(prepareMenu(rows, stage), ElementsAre(HasSubstr("finish_2")));
        EXPECT_THAT(orderable(), IsEmpty());
    }
}

TEST_F(StateTest, BadShelfPlansAreReportedAndSkipped)
{
    start();
    prepareMenu("2");
    gameData().currentLevel = 2;
    // A plan needs two rows of equal length. The first has no second row, the next has one that is
    // too short, and the others have matching lengths but a number that is not accepted.
    for (const std::string rows : {"1,2", "1,2#1", "1,2#1,19", "1,2#1,11", "1,41#1,2"}) {
        loadEntries("<string name='foodSeat_2'>" + rows + "</string>");
        FinishFood::initFoodVec();
        EXPECT_THAT(game->takeEvents().boxes, ElementsAre(HasSubstr("foodSeat_2"))) << rows;
        // One bad number discards the whole plan, not just its own dish.
        EXPECT_THAT(gameData().foodVec, IsEmpty()) << rows;
    }
}

TEST_F(StateTest, EveryStageOfThePackageOffersOnlyUnlockedDishes)
{
    start();
    for (int level = 1; level <= levelCount; ++level) {
        for (int stage = 1; stage <= stagesPerLevel; ++stage) {
            // Progress is set to exactly the stage being checked, so a dish unlocked by a later
            // stage would show up as locked.
            gameData().stageProgress = stageNumber(level, stage);
            gameData().initNeedFood(level, stage);
            EXPECT_THAT(
                gameData().finishModeVec,
                testing::AllOf(Not(IsEmpty()), testing::Each(testing::Field(&FinishMode::unlocked, true))))
                << level << '-' << stage;
        }
    }
    // Boxes are gathered over all stages, so this also proves that no menu in the package is
    // malformed.
    EXPECT_THAT(game->takeEvents().boxes, IsEmpty());
}

TEST_F(StateTest, TheCatalogueAndLocksFollowTheSave)
{
    start({.saved = {{StoreKey::unlockedLevel, 10},
                     {StoreKey::upgradeState(2002), UPGRADE_OWNED},
                     {StoreKey::seatBought(1007), 1}}});
    auto& data = gameData();
    data.initUpgradeVec();
    for (const auto& [id, state] : {std::pair{1101, UPGRADE_OWNED},
                                    {3101, UPGRADE_OWNED},
                                    {2002, UPGRADE_OWNED},
                                    {1201, UPGRADE_BUYABLE},
                                    {3301, UPGRADE_LOCKED}})
        EXPECT_EQ(data.findUpgrade(id)->state, state) << id;
    EXPECT_EQ(data.findUpgrade(1102)->desc, "Grills a dish in 3 s");
    EXPECT_EQ(data.findUpgrade(2507)->levelCount, 7);
    // The save given above has no such entry, so the default has been written by now.
    EXPECT_EQ(game->saved(StoreKey::upgradeActive(2001)), 1);

    // A stored 0 is a choice and must not be taken for a missing value that gets the default
    // again.
    store(StoreKey::upgradeActive(2001), 0);
    data.initUpgradeVec();
    EXPECT_FALSE(data.findUpgrade(2001)->active);

    // The vectors count from 0, but the row and index inside an entry count from 1, so [1][2] is
    // row 2, place 3.
    const kitchenLock& seat = data.seatLockVec[1][2];
    EXPECT_THAT((std::array{seat.id, seat.row, seat.index, seat.coinPrice}), ElementsAre(1007, 2, 3, 10000));
    EXPECT_TRUE(seat.unlocked);
    EXPECT_FALSE(data.drinkAndSnackLockVec[3][1].unlocked);
    EXPECT_EQ(game->saved(StoreKey::counterSlotBought(10016)), 1);
}

TEST_F(StateTest, AchievementsAddOrSetTheirProgress)
{
    start({.saved = {{StoreKey::achievementProgress(ACH_DRINKS), 98}}});
    // Level progress is set, so 9 followed by 4 leaves 4. Drinks are added: 98 and 1 make 99,
    // which is not yet enough, and one more reaches the target of 100.
    AchievementData::achievementCount(ACH_LEVELS, 9);
    AchievementData::achievementCount(ACH_LEVELS, 4);
    AchievementData::achievementCount(ACH_DRINKS, 1);
    EXPECT_EQ(game->saved(StoreKey::achievementProgress(ACH_LEVELS)), 4);
    EXPECT_FALSE(AchievementData::achievementRedPoint());

    AchievementData::achievementCount(ACH_DRINKS, 1);
    EXPECT_TRUE(AchievementData::achievementRedPoint());
    EXPECT_EQ(game->saved(StoreKey::achievementState(ACH_DRINKS)), ACHIEVEMENT_CLAIMABLE);
}

TEST_F(StateTest, ALoadedAchievementIsClaimableAtItsTargetButNeverPastItsLastLevel)
{
    // Roulette has 600 of the 500 it needs and must be claimable without another event. The
    // sign-in level is beyond the last one.
    start({.saved = {{StoreKey::achievementLevel(ACH_ROULETTE), 2},
                     {StoreKey::achievementProgress(ACH_ROULETTE), 600},
                     {StoreKey::achievementLevel(ACH_SIGN_IN), 40}}});
    const Achievement& wheel = achievements()[1];
    EXPECT_EQ(wheel.state, ACHIEVEMENT_CLAIMABLE);
    EXPECT_THAT(wheel.desc, HasSubstr("500"));
    EXPECT_THAT((std::array{wheel.cashReward, wheel.coinReward}), ElementsAre(10, 5000));

    // Counting on a completed achievement changes nothing, so its progress stays at 0.
    AchievementData::achievementCount(ACH_SIGN_IN, 1);
    EXPECT_EQ(achievements()[0].state, ACHIEVEMENT_COMPLETE);
    EXPECT_EQ(achievements()[0].progress, 0);
    EXPECT_EQ(gameData().achievementStars, 8);
}

} // namespace
} // namespace zelvit::test
