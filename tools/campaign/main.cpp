// zelvit-campaign: the test player plays the whole game from a fresh save, and then every stage again at a
// beginner's pace. Fails when the balance is off. docs/balance.md says what is measured.

#include "Report.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace fs = std::filesystem;
using namespace zelvit;
using namespace zelvit::test;

namespace {

constexpr const char* usage = "usage: zelvit-campaign [--out DIR] [--day N] [--to LEVEL] [--fast-only]\n";

constexpr Pace slowPace{.tapsPerSecond = 1};
// The slow pace is judged at both ends of the game: up to this level every stage must be won, and
// from firstHardLevel on most must fall short of three stars.
constexpr int lastEasyLevel = 5;
constexpr int firstHardLevel = 90;

struct Settings {
    /// Where balance.csv and balance.svg go.
    fs::path out;
    /// The guests follow from the clock, so another day brings another run.
    int day = 0;
    int lastLevel = levelCount;
    bool playsSlowly = true;
};

// Plays the campaign and keeps what the report and the verdict need. The order of calls matters:
// playCampaign fills the records, playSlowly adds the slow outcomes to them, and write and judge
// read both.
class Run {
public:
    explicit Run(Settings settings) : settings_(std::move(settings))
    {
        // The clock counts in seconds, so day 2 starts 172800 later than day 0.
        options_.clock += std::int64_t{86400} * settings_.day;
    }

    void playCampaign()
    {
        const std::clock_t start = std::clock();
        Game game(options_);
        watch(game, [&] {
            CampaignPlayer player(game);
            // Ends when a level beyond the last wanted one is unlocked, which takes as many tries
            // and replays as the player needs.
            while (gameData().unlockedLevel <= settings_.lastLevel) {
                const CampaignPlayer::Attempt attempt = player.playNext();
                print(attempt);
                // Stages are first reached in order, so the number of records tells which are
                // known. With 7 recorded, stage number 7 is a repeat and is just counted, while 8
                // is new. A lost first try is recorded as well, and the tries after it count as
                // retries.
                if (stageNumber(attempt.level, attempt.stage) <= std::ssize(stages_)) {
                    ++(attempt.isReplay ? replays_ : retries_);
                    continue;
                }
                stages_.push_back({attempt});
                // Taken after the try and pushed together with its record, so that saves_[i]
                // belongs to stages_[i].
                saves_.push_back(game.savedValues());
            }
        });
        // This is processor time, not time on the wall, so waiting for other programs does not
        // lower the speed printed below.
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        fmt::print("{:.1f} hours of play in {:.0f} s of one core: {:.0f} times real time\n",
                   game.secondsPlayed() / 3600, seconds, game.secondsPlayed() / seconds);
    }

    /// Each stage on the save that its first try left behind.
    void playSlowly()
    {
        for (std::size_t i = 0; i < stages_.size(); ++i) {
            Game::Options options = options_;
            options.saved = saves_[i];
            // Guests follow from the clock, so each stage gets its own start, 1000 seconds after
            // the one before: the fourth record is played 3000 seconds on.
            options.clock += 1000 * static_cast<std::int64_t>(i);
            Game game(options);
            watch(game, [&] {
                const auto attempt =
                    CampaignPlayer(game, slowPace).play(stages_[i].first.level, stages_[i].first.stage);
                stages_[i].slow = attempt.outcome;
                fmt::print("slowly {}-{}: {} of {} coins, {}\n", attempt.level, attempt.stage,
                           attempt.outcome.money, attempt.targetMoney, resultOf(attempt.outcome));
            });
        }
    }

    void write() const
    {
        if (settings_.out.empty())
            return;
        fs::create_directories(settings_.out);
        std::ofstream table(settings_.out / "balance.csv"), plot(settings_.out / "balance.svg");
        writeTable(stages_, table);
        writePlot(stages_, plot);
        // Flushing brings out errors that the destructors would swallow. A file that could not be
        // opened fails here too, since its stream is already in a failed state.
        if (!table.flush() || !plot.flush())
            throw std::runtime_error("cannot write to " + settings_.out.string());
    }

    /// Prints the figures, and answers whether all are as they should be.
    bool judge() const
    {
        const auto wonAtOnce = [](const StageRecord& stage) { return stage.first.outcome.won; };
        const auto perfect = [](const StageRecord& stage) {
            return stage.first.outcome.won && stage.first.outcome.stars == maxStars;
        };
        bool good = check("won on the first try", 1, levelCount, wonAtOnce, 95);
        // With 0 percent asked this cannot fail. It is called for the line it prints, and its
        // answer is dropped.
        check("three stars on the first try", 1, levelCount, perfect, 0);
        fmt::print("{} tries after a loss, {} replays for stars\n", retries_, replays_);
        // Replays may come to a twentieth of the stage count at most. The &= does not
        // short-circuit, so the checks further down still run and print after a failure.
        good &= replays_ <= stageCount / 20;
        if (settings_.playsSlowly) {
            // Reads the slow outcome without asking whether there is one, so playSlowly must have
            // gone through all records first.
            const auto won = [](const StageRecord& stage) { return stage.slow->won; };
            const auto imperfect = [](const StageRecord& stage) { return stage.slow->stars < maxStars; };
            good &= check("won slowly", 1, lastEasyLevel, won, 100);
            good &= check("short of three stars slowly", firstHardLevel, levelCount, imperfect, 51);
        }
        return good;
    }

private:
    static std::string resultOf(const LevelPlayer::Outcome& outcome)
    {
        // A win shows one asterisk for each star.
        return outcome.won ? std::string(outcome.stars, '*') : "lost";
    }

    static void print(const CampaignPlayer::Attempt& attempt)
    {
        const GameData& data = gameData();
        fmt::print("{:>3}-{} {:>4} of {:>4} coins {:<4}  has {:>6} coins {:>3} cash {:>4} stars{}{}{}\n",
                   attempt.level, attempt.stage, attempt.outcome.money, attempt.targetMoney,
                   resultOf(attempt.outcome), data.coins, data.cash, data.totalStars,
                   attempt.isReplay ? "  replay" : "", attempt.boughtOvertime ? "  overtime" : "",
                   attempt.bought.empty() ? "" : fmt::format("  bought {}", fmt::join(attempt.bought, " ")));
        // Shows each stage as it is finished, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }

    /// Fails on a missing resource or a message box too, and leaves a picture of where it failed.
    void watch(Game& game, const std::function<void()>& play) const
    {
        try {
            play();
            const Game::Events events = game.takeEvents();
            for (const auto& faults : {events.missing, events.boxes})
                if (!faults.empty())
                    throw std::runtime_error(fmt::format("the game reported: {}", fmt::join(faults, ", ")));
        } catch (const std::exception&) {
            // Saves the records gathered so far before the exception travels on to main, so that a
            // long run that breaks off still leaves its table and plot.
            write();
            if (!settings_.out.empty() && game.isRunning())
                game.shot(settings_.out / "failure.png");
            throw;
        }
    }

    bool check(std::string_view what, int firstLevel, int lastLevel, bool (*holds)(const StageRecord&),
               int leastPercent) const
    {
        int count = 0, total = 0;
        for (const StageRecord& stage : stages_) {
            if (stage.first.level >= firstLevel && stage.first.level <= lastLevel) {
                ++total;
                count += holds(stage);
            }
        }
        // Compares by multiplying, which avoids rounding and a division by zero. With 95 percent
        // asked, 342 of 360 pass and 341 do not. A range without any records passes, as the hard
        // levels do when --to stops before them.
        const bool good = 100 * count >= leastPercent * total;
        fmt::print("levels {} to {}, {}: {} of {} stages{}\n", firstLevel, lastLevel, what, count, total,
                   good ? "" : "  TOO FEW");
        return good;
    }

    Settings settings_;
    Game::Options options_;
    std::vector<StageRecord> stages_;
    std::vector<Saved> saves_;
    int retries_ = 0;
    int replays_ = 0;
};

// Gives nothing for an unknown option or one whose value is missing. Text that is not a number
// reads as 0, which means day 0, or level 1 after the clamp.
std::optional<Settings> parse(std::span<char*> words)
{
    Settings settings;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view option = words[i];
        if (option == "--fast-only")
            settings.playsSlowly = false;
        else if (++i == words.size())
            return {};
        else if (option == "--out")
            settings.out = words[i];
        else if (option == "--day")
            settings.day = std::atoi(words[i]);
        else if (option == "--to")
            settings.lastLevel = std::clamp(std::atoi(words[i]), 1, levelCount);
        else
            return {};
    }
    return settings;
}

} // namespace

// Exits with 0 when the balance holds, 1 when it is off or the run broke down, and 2 for a wrong
// command line.
int main(int argc, char** argv)
{
    const auto settings = parse({argv + 1, argv + argc});
    if (!settings) {
        std::fputs(usage, stderr);
        return 2;
    }
    try {
        Run run(*settings);
        run.playCampaign();
        if (settings->playsSlowly)
            run.playSlowly();
        // Comes before the verdict, so that the files are there to look at when the balance is
        // off.
        run.write();
        return run.judge() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelvit-campaign: {}\n", error.what());
        return 1;
    }
}
