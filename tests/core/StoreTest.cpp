// The save file: its first values, how it is written, and what happens when it cannot be read or written.
#include "core/state/AchievementData.h"
#include "engine/base/Files.h"
#include "engine/platform/headless/RecordedAudio.h"
#include "support/GameTest.h"

#include <fstream>

namespace zelvit::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using StoreTest = GameTest;

/// A folder in the temporary file's place fails every write, whoever runs the tests.
fs::path writeBlocker(const fs::path& dataFolder)
{
    return dataFolder / "Zelvit_config.xml.tmp";
}

// This test builds its own platform and director over an empty folder instead of going through
// Game, because it needs the file exactly as the first read leaves it.
TEST(FirstRun, WritesTheDefaultsInOrderAsOneWrite)
{
    const TempFolder folder;
    // The last value is the clock in milliseconds; the file must hold it under III in seconds, so
    // 1421064000'000 becomes 1421064000.
    HeadlessPlatform platform({packageFolder(), folder.path(), {640, 1136}, 1421064000'000});
    const Director director(platform);
    // The count is taken after the director exists and before the first read, so the one write
    // expected below has to come from that read.
    const int writes = ConfigXml::writeCount;

    EXPECT_EQ(stored(StoreKey::cash), 0);

    std::string attributes;
    // The whole file is compared as text, so the order of these pairs is part of the expectation.
    // The values go through ConfigXml::save because the file holds them in encoded form.
    for (const auto& [key, value] : {std::pair{"III", "1421064000"},
                                     {"AAA", "1"},
                                     {"CCC", "1"},
                                     {"DDD", "0"},
                                     {"ADD", "1"},
                                     {"FFF", "15"},
                                     {"GGG", "15"},
                                     {"KKK", "31"},
                                     {"UUU", "1150111"}})
        attributes += formatText(" %s=\"%s\"", key, ConfigXml::save(value));
    EXPECT_EQ(readFile(folder.path() / "Zelvit_config.xml"),
              formatText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <ABCD%s/>\n    <BCDE "
                         "FFFF=\"%s\"/>\n</config>\n",
                         attributes, ConfigXml::save("1")));
    EXPECT_EQ(ConfigXml::writeCount, writes + 1);
    resetProcessState();
}

TEST_F(StoreTest, ValuesComeBackFromTheFile)
{
    start({.syncsToDisk = true});
    // The numbers reach the largest int and one above the smallest, with a zero between them. The
    // last key comes from a helper and is read again below as LLL_12_3, which pins down how it is
    // spelled in the file.
    const Saved values{{"A", -2147483647}, {"B", 2147483647}, {"C", 0}, {StoreKey::stageStars(12, 3), 2}};
    for (const auto& [key, value] : values)
        store(key, value);
    // Neither of these may come back: a word read as a number gives 0, and so does a number kept
    // outside the game's own section.
    ConfigXml::setProp(StoreKey::gameSection, "WORD", "none");
    ConfigXml::setProp("ELSEWHERE", "A", "1");
    // Ending the game before the restart makes the values come from the file and not from memory.
    game->kill();
    game->restart();

    for (const auto& [key, value] : values)
        EXPECT_EQ(stored(key), value) << key;
    EXPECT_EQ(game->saved("LLL_12_3"), 2);
    EXPECT_NE(ConfigXml::getStrProp(StoreKey::gameSection, "B"), "2147483647");
    EXPECT_EQ(stored("WORD"), 0);
    EXPECT_EQ(ConfigXml::getProp("ELSEWHERE", "A"), 0);
}

TEST(BackgroundWrite, IsNeitherOvertakenNorLost)
{
    // This machine only steps the director in a frame and keeps the sound silent.
    struct WithThreads : Machine {
        Audio& audio() override { return silence; }
        void runFrame(Director& director) override { director.step(); }
        RecordedAudio silence{packageFolder()};
    } machine;
    // The game holds a pointer to the machine, which is declared first and so is destroyed after
    // the game.
    Game game({.syncsToDisk = true, .machine = &machine});
    const std::string hearts = StoreKey::achievementProgress(ACH_HEARTS);

    // A counted achievement is followed at once by an ordinary store. An older state that landed
    // late would set starsSpent back, and one that was dropped would leave hearts behind, so both
    // are checked in each round.
    for (int round = 1; round <= 20; ++round) {
        AchievementData::achievementCount(ACH_HEARTS, 1);
        store(StoreKey::starsSpent, round);
        EXPECT_EQ(game.saved(StoreKey::starsSpent), round);
        EXPECT_EQ(game.saved(hearts), round);
    }
    EXPECT_THAT(game.takeEvents().boxes, IsEmpty());

    const fs::path blocker = writeBlocker(game.saveFile().parent_path());
    fs::create_directory(blocker);
    // Both counts fail to reach the disk, but the player is told once.
    AchievementData::achievementCount(ACH_HEARTS, 1);
    AchievementData::achievementCount(ACH_HEARTS, 1);
    EXPECT_EQ(game.takeEvents().boxes.size(), 1u);
    fs::remove(blocker);

    AchievementData::achievementCount(ACH_HEARTS, 1);
    game.quit();
    // The counts made while writing failed are kept in memory and go out with the next write: 20
    // rounds, 2 blocked counts and 1 more make 23.
    EXPECT_EQ(game.saved(hearts), 23);
}

TEST_F(StoreTest, NestedBatchesMakeOneWriteAndUnchangedValuesNone)
{
    start();
    const int writes = ConfigXml::writeCount;
    {
        // Until this scope ends, the new values can be read in memory while the file keeps the old
        // ones: coins read 7 here and 0 on disk. The save inside the scope must not write by
        // itself.
        const SaveBatch batch;
        store(StoreKey::starsSpent, 3);
        gameData().coins = 7;
        gameData().saveData(SAVE_ALL);
        EXPECT_EQ(stored(StoreKey::coins), 7);
        EXPECT_EQ(game->saved(StoreKey::coins), 0);
    }
    // The value is 3 already, so this must not raise the count above the one write of the batch.
    store(StoreKey::starsSpent, 3);
    EXPECT_EQ(game->saved(StoreKey::coins), 7);
    EXPECT_EQ(ConfigXml::writeCount, writes + 1);
}

TEST_F(StoreTest, AFailedWriteKeepsTheOldFileTellsOnceAndGoesOutLater)
{
    start({.saved = {{StoreKey::coins, 5}}});
    const auto blocker = writeBlocker(game->saveFile().parent_path());
    fs::create_directory(blocker);
    store(StoreKey::coins, 6);
    store(StoreKey::cash, 9);
    EXPECT_EQ(game->saved(StoreKey::coins), 5);
    EXPECT_THAT(game->takeEvents().boxes, ElementsAre(HasSubstr("could not be saved")));

    fs::remove(blocker);
    // Cash is 9 in memory already, yet this store must still write, because the last write failed.
    // The coins held back since then go out with it.
    store(StoreKey::cash, 9);
    EXPECT_EQ(game->saved(StoreKey::coins), 6);
    EXPECT_EQ(game->saved(StoreKey::cash), 9);
}

TEST_F(StoreTest, ADamagedSaveIsMovedAsideAndTheLastGoodCopyTakesOver)
{
    start({.saved = {{StoreKey::language, LANGUAGE_SPANISH}}});
    int number = 0;
    // The damage ranges from an empty file and one cut off in mid-value to well-formed files that
    // lack their values or a whole section.
    for (const std::string damaged : {"", "<config><ABCD AAA=\"B", "<config><ABCD/><BCDE/></config>",
                                      "<config><BCDE FFFF=\"B\"/></config>"}) {
        // The amount grows in each round, so a copy left from an earlier round would not pass for
        // the latest one.
        const unsigned coins = gameData().coins += 100;
        game->background();
        game->kill();
        std::ofstream(game->saveFile()) << damaged;
        game->restart();

        EXPECT_EQ(gameData().coins, coins);
        EXPECT_EQ(game->saved(StoreKey::coins), static_cast<int>(coins));
        // Appending with += adds no folder separator, so the damaged files lie beside the save,
        // numbered 1 to 4, and none replaces another.
        EXPECT_EQ(readFile(game->saveFile() += formatText(".damaged-%d", ++number)), damaged);
        // The Spanish text shows that the language was recovered too, before the message was made.
        EXPECT_THAT(game->takeEvents().boxes, ElementsAre(HasSubstr("restaurado")));
    }
}

TEST_F(StoreTest, WithoutAGoodCopyANewGameBegins)
{
    start({.saved = {{StoreKey::unlockedLevel, 9}}});
    const auto backup = ConfigXml::backupPath();
    game->quit();
    // With the save and its copy both unreadable, level 9 is lost and the new file starts at level
    // 1.
    std::ofstream(game->saveFile()) << "junk";
    std::ofstream(backup) << "junk";
    game->restart();

    EXPECT_TRUE(gameData().configLoaded);
    EXPECT_EQ(game->saved(StoreKey::unlockedLevel), 1);
    EXPECT_THAT(game->takeEvents().boxes, ElementsAre(HasSubstr("new game")));
}

TEST_F(StoreTest, TheTitleRefusesWhenNoSaveCanBeWritten)
{
    const TempFolder folder;
    // The blocker is there before the game starts, so even the first write fails.
    fs::create_directory(writeBlocker(folder.path()));
    start({.dataFolder = folder.path()});
    const Scene* title = runningScene();
    game->tapAt(320, 568);

    EXPECT_EQ(runningScene(), title);
    EXPECT_EQ(game->picture("name_logo"), nullptr);
    EXPECT_THAT(game->takeEvents().boxes, ElementsAre(HasSubstr("cannot start")));
    game->back();
    EXPECT_FALSE(game->isRunning());
}

TEST_F(StoreTest, BalancesAndValuesThatIndexTablesAreBroughtIntoRange)
{
    // Each value lies outside its range and is moved to a limit or a default. Cash is unsigned in
    // memory, so a -1 let through would become 4294967295. The third star entry was never saved
    // and reads as 0.
    start({.saved = {{StoreKey::language, 5},
                     {StoreKey::unlockedLevel, 999},
                     {StoreKey::stageProgress, -4},
                     {StoreKey::lockLevel, 50},
                     {StoreKey::cash, -1},
                     {StoreKey::power, -5},
                     {StoreKey::stageStars(1, 1), 70},
                     {StoreKey::stageStars(1, 2), -1},
                     {StoreKey::ingredientLevel(101), 9}}});
    EXPECT_EQ(gameData().language, LANGUAGE_ENGLISH);
    EXPECT_EQ(gameData().unlockedLevel, 121);
    EXPECT_EQ(gameData().stageProgress, 1);
    EXPECT_EQ(gameData().lockLevel, 46);
    EXPECT_EQ(gameData().cash, 0u);
    EXPECT_EQ(gameData().power, 0);
    EXPECT_THAT(gameData().stageStarVec[0], ElementsAre(3, 0, 0));
    EXPECT_EQ(storedIngredientLevel(101), 5);
}

} // namespace
} // namespace zelvit::test
