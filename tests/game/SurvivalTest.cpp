// A few trials of each kind that zelvit-soak runs by the thousand.
#include "engine/base/Files.h"
#include "support/Driver.h"
#include "support/GameTest.h"
#include "support/soak/Monkey.h"
#include "support/soak/PlayedFolder.h"
#include "support/soak/Trials.h"

#include <csignal>

namespace zelvit::test {
namespace {

using testing::HasSubstr;

struct ShortRun {
    const char* name;
    void (*trial)(Trial&);
    unsigned count;
};

// GoogleTest finds this by its name and prints the kind of trial with a failure; the instantiation
// below gives no names, so its tests are only numbered.
void PrintTo(const ShortRun& run, std::ostream* out)
{
    *out << run.name;
}

using Survives = testing::TestWithParam<ShortRun>;

TEST_P(Survives, AShortRun)
{
    const auto [name, trial, count] = GetParam();
    // With perProcess equal to trials, the whole run fits into one process.
    TrialSummary summary = runTrials(trial, {.trials = count, .perProcess = count});
    for (const TrialFailure& failure : summary.failures)
        ADD_FAILURE() << failure;
    // A run that ends early without noting a failure is still caught by its count.
    EXPECT_EQ(summary.figures["trials"], count);
}

INSTANTIATE_TEST_SUITE_P(Soak, Survives,
                         testing::Values(ShortRun{"Monkey", monkeyTrial, 10},
                                         ShortRun{"Kills", killTrial, 20}, ShortRun{"Disk", diskTrial, 12},
                                         ShortRun{"Saves", saveTrial, 60},
                                         ShortRun{"Commands", commandTrial, 6},
                                         ShortRun{"Package", packageTrial, 40}));

TEST(Soak, EachFigureKeepsItsWholeNameAndAddsUpAcrossTheTrialsOfAProcess)
{
    // Two long names that differ only at their ends, and more names than a small table holds.
    const std::string longName(100, 'x');
    // The names share their first 100 characters, so cutting them short would merge the two
    // figures.
    const std::string names[] = {longName + " one", longName + " two"};
    constexpr int distinctNames = 1000;
    // Each trial adds 500 to both long names, which makes 1000 over two trials. Each numbered
    // figure grows by its own number, so figure 999 ends at 1998.
    const auto countAlot = [&](Trial& trial) {
        for (int time = 0; time < 500; ++time)
            for (const std::string& name : names)
                trial.count(name);
        for (int figure = 0; figure < distinctNames; ++figure)
            trial.count(formatText("figure %d", figure), figure);
    };
    TrialSummary summary = runTrials(countAlot, {.trials = 2, .perProcess = 2});
    for (const TrialFailure& failure : summary.failures)
        ADD_FAILURE() << failure;
    for (const std::string& name : names)
        EXPECT_EQ(summary.figures[name], 1000) << name;
    for (const int figure : {1, distinctNames - 1})
        EXPECT_EQ(summary.figures[formatText("figure %d", figure)], 2 * figure);
}

TEST(Soak, ACrashLeavesAScriptThatTheDriverReplaysToTheSameScreen)
{
    const auto crashAfterAWhile = [](Trial& trial) {
        const Game::Options options = anyGame(trial);
        // Noted before the game exists, so that the replay can start a game with the same options.
        trial.noteDriver(options);
        Game game(options);
        Monkey monkey(trial, game);
        monkey.roam(300);
        // This makes the list of nodes the last thing the script asks for, and so the last line
        // that its replay prints.
        monkey.send("nodes");
        // The line break matches the one that tail leaves in the screen file, and both hashes are
        // cut to unsigned before they are compared.
        trial.count("screen", static_cast<unsigned>(std::hash<std::string>{}(drive(game, "nodes") + '\n')));
        // SIGKILL cannot be caught, so no destructor or exit handler runs: the notes and the
        // figure must already be where the parent process can read them.
        std::raise(SIGKILL);
    };
    TrialSummary summary = runTrials(crashAfterAWhile, {});
    // Stops here unless there is exactly one failure, since the lines below read the first.
    ASSERT_EQ(summary.failures.size(), 1u);
    EXPECT_THAT(summary.failures[0].reason, HasSubstr("Killed"));

    const TempFolder folder;
    writeBytes(folder.path() / "replay", summary.failures[0].notes);
    // The replay runs inside the temporary folder, which also serves as its TMPDIR, and only its
    // last line is kept.
    const auto replay =
        formatText("cd '%s' && TMPDIR=$PWD bash replay | tail -n 1 >screen", folder.path().string());
    ASSERT_EQ(std::system(replay.c_str()), 0);
    EXPECT_EQ(static_cast<unsigned>(std::hash<std::string>{}(readFile(folder.path() / "screen").value())),
              summary.figures["screen"]);
}

} // namespace
} // namespace zelvit::test
