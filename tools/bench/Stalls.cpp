// The longest frames of a whole stage, and on the way to every screen and dialog.

#include "PlayersMachine.h"
#include "core/text/Language.h"
#include "gallery/Gallery.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

#include <cstdio>
#include <malloc.h>

namespace zelvit::bench {
namespace {

constexpr double frameBudgetMs = 16.7;
constexpr int mostRuns = 3;
/// On a busy computer nearly every scenario would need one.
constexpr int mostReplays = 20;

using Frames = std::vector<Frame>;

struct Scenario {
    std::string name;
    test::Saved saved;
    Drawing drawing;
    /// Starts at the title.
    std::function<void(Game&)> play;
    Frames frames{};

    Frame longest() const { return frames.empty() ? Frame{} : std::ranges::max(frames, {}, &Frame::totalMs); }
};

/// Plays the scenarios one after another in a new process.
std::vector<Frames> play(std::span<const Scenario> scenarios)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> results(std::tmpfile(), std::fclose);
    inOwnProcess([&] {
        PlayersMachine machine;
        for (const Scenario& scenario : scenarios) {
            machine.drawing = scenario.drawing;
            Game game(machine.running(scenario.saved));
            scenario.play(game);
            game.wait(1);
            const Frames frames = machine.takeFrames();
            const std::size_t count = frames.size();
            std::fwrite(&count, sizeof count, 1, results.get());
            std::fwrite(frames.data(), sizeof(Frame), count, results.get());
            // The next game loads twice as fast into this one's memory as into fresh pages.
            mallopt(M_MMAP_MAX, 0);
            mallopt(M_TRIM_THRESHOLD, -1);
        }
        std::fflush(results.get());
    });

    std::rewind(results.get());
    std::vector<Frames> played;
    for (std::size_t count = 0; std::fread(&count, sizeof count, 1, results.get()) == 1;) {
        Frames& frames = played.emplace_back(count);
        frames.resize(std::fread(frames.data(), sizeof(Frame), count, results.get()));
    }
    return played;
}

/// The game repeats exactly, so a stall of its own comes back on the same frame, and one that another program
/// caused does not. Each frame keeps its best time.
void playAgain(Scenario& scenario)
{
    const Frames again = play({&scenario, 1}).at(0);
    if (std::ranges::equal(scenario.frames, again, {}, &Frame::changesScene, &Frame::changesScene))
        std::ranges::transform(
            scenario.frames, again, scenario.frames.begin(), [](Frame first, Frame second) {
                return second.drawCalls == first.drawCalls && second.totalMs() < first.totalMs() ? second
                                                                                                 : first;
            });
}

void measure(const std::string& what, std::vector<Scenario> scenarios)
{
    const auto played = play(scenarios);
    for (std::size_t i = 0; i < scenarios.size(); ++i)
        scenarios[i].frames = played.at(i);

    // Whichever is worst is played again, until one has stayed so.
    const auto longestMs = [](const Scenario& scenario) { return scenario.longest().totalMs(); };
    auto worst = std::ranges::max_element(scenarios, {}, longestMs);
    std::map<std::string, int> runs;
    for (int replays = 0;
         replays < mostReplays && longestMs(*worst) >= frameBudgetMs && ++runs[worst->name] < mostRuns;
         ++replays) {
        playAgain(*worst);
        worst = std::ranges::max_element(scenarios, {}, longestMs);
    }

    const Frame frame = worst->longest();
    printRow("longest frame " + what,
             fmt::format("{:.1f} ms ({}: taps {:.1f}, step {:.1f}, drawing {:.1f})", frame.totalMs(),
                         worst->name, frame.inputMs, frame.stepMs, frame.drawMs),
             "under 16.7 ms", frame.totalMs() < frameBudgetMs);
}

} // namespace

void measureStage()
{
    const auto playLastLevel = [](Game& game) {
        game.goToMap();
        test::enterStage(game, levelCount);
        test::LevelPlayer(game).play();
        returnToMap(game);
    };
    measure("in a whole stage, from the map and back",
            {{"level 120", finishedGame(), Drawing::Always, playLastLevel}});
}

void measureDialogs()
{
    std::vector<Scenario> scenarios;
    for (const test::Exhibit* exhibit : test::Exhibit::all()) {
        scenarios.push_back({exhibit->name, exhibit->saved, Drawing::OnChange, exhibit->reach});
        // It has the most glyphs to make.
        scenarios.back().saved[StoreKey::language] = LANGUAGE_JAPANESE;
    }
    measure(fmt::format("on first opening any of {} screens and dialogs", scenarios.size()), scenarios);
}

} // namespace zelvit::bench
