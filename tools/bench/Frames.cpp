// The usual frame of the two heaviest screens, and the longest frames of a stage and of the dialogs.

#include "PlayersMachine.h"
#include "gallery/Gallery.h"
#include "level/guests/Guest.h"
#include "level/kitchen/StationClock.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

#include <sys/mman.h>

namespace zelvit::bench {
namespace {

constexpr double frameBudgetMs = 16.7;

double medianOf(const std::vector<Frame>& frames, auto measure)
{
    std::vector<double> values;
    for (const Frame& frame : frames)
        values.push_back(static_cast<double>(std::invoke(measure, frame)));
    return median(values);
}

Frame longestOf(const std::vector<Frame>& frames, bool changingScene)
{
    Frame longest;
    for (const Frame& frame : frames)
        if (frame.changesScene == changingScene && frame.totalMs() > longest.totalMs())
            longest = frame;
    return longest;
}

std::string describe(const Frame& frame)
{
    return fmt::format("{:.1f} ms (input {:.1f}, step {:.1f}, drawing {:.1f})", frame.totalMs(),
                       frame.inputMs, frame.stepMs, frame.drawMs);
}

/// Frames take turns with the yardstick, so that whatever else the computer does slows both alike.
std::vector<Frame> measureDrawing(
    const std::string& screen, Game& game, PlayersMachine& machine, int count,
    const std::function<void()>& beforeFrame = [] {})
{
    machine.takeFrames();
    std::vector<double> quads;
    for (int i = 0; i < count; ++i) {
        quads.push_back(machine.timeOneQuad());
        beforeFrame();
        game.frame();
    }
    const auto frames = machine.takeFrames();
    const double drawing = medianOf(frames, &Frame::drawMs);
    const double ratio = drawing / median(quads);
    const int calls = std::ranges::max(frames, {}, &Frame::drawCalls).drawCalls;
    printRow("drawn frame, " + screen,
             fmt::format("{:.2f} ms: {:.1f} times a clear and one full-screen quad ({:.2f} ms)", drawing,
                         ratio, median(quads)),
             "at most 5 times", ratio <= 5);
    printRow("draw calls, " + screen, std::to_string(calls), "at most 100", calls <= 100);
    return frames;
}

/// Plays the last levels at a pace that lets the seats fill, until everything is going on at once.
void reachBusiestMoment(Game& game)
{
    const auto isBusiest = [&] {
        return gameData().feverOn && game.all<Guest>().size() == 4 && game.all<StationClock>().size() == 2;
    };
    for (int level = levelCount; level > levelCount / 2; --level) {
        test::enterStage(game, level);
        if (test::LevelPlayer(game, {.pace = {.tapsPerSecond = 2.5}}).playUntil(isBusiest))
            return;
        returnToMap(game);
    }
    throw std::runtime_error("no stage had four guests, a fever and both stations at work");
}

/// The longest frames on the way to an exhibit and in its first second.
struct Opening {
    Frame inScene;
    Frame sceneChange;
};

Opening open(const test::Exhibit& exhibit)
{
    static void* const shared =
        mmap(nullptr, sizeof(Opening), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    inOwnProcess([&] {
        PlayersMachine machine;
        Game game(machine.running(exhibit.saved));
        exhibit.reach(game);
        game.wait(1);
        const auto frames = machine.takeFrames();
        new (shared) Opening{longestOf(frames, false), longestOf(frames, true)};
    });
    return *static_cast<Opening*>(shared);
}

} // namespace

void measureFrames()
{
    PlayersMachine machine;
    Game game(machine.running(finishedGame()));
    game.goToMap();
    game.wait(1);

    // From the top of the map to its foot.
    measureDrawing("scrolling map", game, machine, 280,
                   [] { director().wheel(visibleSize().centre(), -1.f / 3); });

    machine.drawsEvery = 60;
    reachBusiestMoment(game);
    machine.drawsEvery = 1;
    const auto frames = measureDrawing("busiest level", game, machine, 120);
    const double step = medianOf(frames, &Frame::stepMs);
    printRow("game step without drawing, busiest level", fmt::format("median {:.3f} ms", step),
             "at most 0.15 ms", step <= 0.15);
    const auto withoutAny = std::ranges::count(frames, 0, &Frame::allocations);
    printRow("allocations, busiest level", fmt::format("none in {} of {} frames", withoutAny, frames.size()),
             "none in a steady frame", medianOf(frames, &Frame::allocations) == 0);
}

void measureStage()
{
    PlayersMachine machine;
    Game game(machine.running(finishedGame()));
    game.goToMap();
    test::openLevel(game, levelCount);
    machine.takeFrames();
    game.tapPicture("public_closing_menu.png");
    game.wait(1);
    test::LevelPlayer(game).play();
    game.wait(2);

    const auto frames = machine.takeFrames();
    const Frame longest = std::ranges::max(frames, {}, &Frame::totalMs);
    printRow(fmt::format("longest of the {} frames of a whole stage", frames.size()), describe(longest),
             "under 16.7 ms", longest.totalMs() < frameBudgetMs);
}

void measureDialogs()
{
    std::vector<std::pair<std::string, Opening>> openings;
    for (const test::Exhibit* exhibit : test::Exhibit::all()) {
        openings.emplace_back(exhibit->name, open(*exhibit));
    }

    const auto printLongest = [&](const std::string& measure, Frame Opening::*kind) {
        const auto [name, opening] =
            std::ranges::max(openings, {}, [&](const auto& entry) { return (entry.second.*kind).totalMs(); });
        printRow(measure, fmt::format("{}, on the way to `{}`", describe(opening.*kind), name),
                 "under 16.7 ms", (opening.*kind).totalMs() < frameBudgetMs);
    };
    printLongest(fmt::format("longest frame on first opening any of {} screens and dialogs", openings.size()),
                 &Opening::inScene);
    printLongest("longest frame that changes the scene", &Opening::sceneChange);
}

} // namespace zelvit::bench
