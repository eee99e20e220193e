/*
 * Gives the benchmarks their common tools: table rows, timing, a process of their own, and a game
 * state to measure. inOwnProcess forks, so memory and globals that the work changes do not reach
 * the next measurement. finishedGame builds a save in two stages, since it needs a running game to
 * list what can be bought. returnToMap brings a game from its result dialog back to the map.
 */
#include "Bench.h"

#include "hub/LevelScene.h"
#include "support/Progress.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace zelvit::bench {

void printRow(const std::string& measure, const std::string& figure, const std::string& target, bool reached)
{
    fmt::print("| {} | {} | {}{} |\n", measure, figure, target, reached ? "" : " (**missed**)");
}

void printRow(const std::string& measure, const std::string& figure)
{
    fmt::print("| {} | {} | |\n", measure, figure);
}

void inOwnProcess(const std::function<void()>& work)
{
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "zelvit-bench: {}\n", error.what());
            status = EXIT_FAILURE;
        }
        std::fflush(stdout);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent. It need not flush streams either, hence the flush before it.
        std::_Exit(status);
    }
    int status = 0;
    // The status is also nonzero if a signal killed the child, so a crash counts as a failure.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("a measurement failed");
}

double nowMs()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

double millisecondsFor(const std::function<void()>& work)
{
    const double start = nowMs();
    work();
    return nowMs() - start;
}

// Sorts its own copy. An even count gives the upper of the two middle values, so 1, 2, 3, 4 gives
// 3; an empty list makes at() throw.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

test::Saved finishedGame()
{
    test::Saved saved = test::savedAt(
        levelCount + 1, 1, {{StoreKey::coins, 9'876'543}, {StoreKey::cash, 987}, {StoreKey::power, 999}});
    for (int level = 1; level <= levelCount; ++level) {
        for (int stage = 1; stage <= stagesPerLevel; ++stage) {
            saved[StoreKey::stageCashAward(level, stage)] = 1;
            saved[StoreKey::stagePowerAward(level, stage)] = 2;
        }
    }
    for (int id = firstIngredient; isIngredient(id); ++id)
        saved[StoreKey::ingredientLevel(id)] = maxIngredientLevel;

    // The catalogue is known only to a game that has reached its map.
    Game game({.saved = saved});
    game.goToMap();
    GameData& data = gameData();
    data.initSeatLock();
    for (const auto& row : data.upgradeVec) {
        for (const UpgradeKitchen& item : row) {
            const int best = item.drinkKind == KIND_DRINK ? 3 : item.drinkKind == KIND_SNACK_COUNTER ? 2 : 1;
            saved[StoreKey::upgradeState(item.id)] = UPGRADE_OWNED;
            // Everything is owned, but only the top `best` levels are active. With a levelCount of
            // 5, a drink's id must lie more than 2 above its group, a snack counter's more than 3,
            // and others' more than 4.
            saved[StoreKey::upgradeActive(item.id)] =
                item.id > upgradeGroupOf(item.id) + item.levelCount - best;
        }
    }
    for (const auto& row : data.seatLockVec)
        for (const kitchenLock& seat : row)
            saved[StoreKey::seatBought(seat.id)] = 1;
    for (const auto& row : data.drinkAndSnackLockVec)
        for (const kitchenLock& slot : row)
            saved[StoreKey::counterSlotBought(slot.id)] = 1;
    return saved;
}

void returnToMap(Game& game)
{
    for (int tries = 0; !LevelScene::running(); ++tries) {
        if (tries == 10)
            throw std::runtime_error("the result dialog does not lead to the map");
        game.wait(1);
        // The map may have appeared during the wait, so it is asked for again before tapping. The
        // limit of ten tries turns a dialog that never closes into an error.
        if (const Sprite* close = game.picture("public_ui_close.png"); close && !LevelScene::running())
            game.tap(close);
    }
    game.wait(1);
    // The day's third win brings up the sign-in.
    if (const Sprite* close = game.picture("public_ui_close.png")) {
        game.tap(close);
        game.wait(1);
    }
}

} // namespace zelvit::bench
