// Seeded trials, run in child processes so that a crash, a hang or a sanitizer's abort is a finding like any
// other, and comes with what led up to it.
#pragma once

#include "support/Game.h"

namespace zelvit::test {

/// What a trial has to work with. It fails by throwing.
class Trial {
public:
    /// The memory that outlives the child process.
    struct Record;

    Trial(Record& record, unsigned seed, std::filesystem::path folder, bool mayDraw);

    /// Adds a line to what a failure prints, and gives the trial new time before it counts as hanging.
    void note(std::string_view line);
    /// Notes the zelvit-drive call that starts such a game; later notes are its input.
    void noteDriver(const Game::Options& options);
    /// Adds to a figure of the summary.
    void count(std::string_view figure, long long amount = 1);
    static void require(bool holds, std::string_view complaint);

    bool oneIn(int chances) { return dice.index(chances) == 0; }
    int between(int lowest, int highest) { return lowest + dice.index(highest - lowest + 1); }

    const unsigned seed;
    /// Empty at first, and removed afterwards.
    const std::filesystem::path folder;
    const bool mayDraw;
    Random dice;

private:
    Record& record_;
};

struct TrialPlan {
    unsigned firstSeed = 1;
    unsigned trials = 1;
    /// When set, no more trials start once this figure has reached `trials`.
    std::string untilFigure{};
    /// How many share a process, and so its check for leaks.
    unsigned perProcess = 1;
    unsigned jobs = 1;
    /// GL does not survive a fork, so this is only for a process that has not drawn.
    bool mayDraw = false;
    unsigned maxFailures = 5;
};

struct TrialFailure {
    unsigned seed = 0;
    /// How the process ended, and the last of what it logged.
    std::string reason;
    /// A shell script when the trial has called `noteDriver`.
    std::string notes;
};

std::ostream& operator<<(std::ostream& out, const TrialFailure& failure);

struct TrialSummary {
    std::map<std::string, long long> figures;
    std::vector<TrialFailure> failures;
};

/// No `Game` may be running in the calling process.
TrialSummary runTrials(const std::function<void(Trial&)>& body, const TrialPlan& plan);

/// Plain data that a process shares with those it forks.
template <class T>
using Shared = std::unique_ptr<T, std::function<void(void*)>>;
Shared<void> sharedBytes(std::size_t size);

template <class T>
Shared<T> makeShared()
{
    Shared<void> bytes = sharedBytes(sizeof(T));
    return {static_cast<T*>(bytes.release()), bytes.get_deleter()};
}

} // namespace zelvit::test
