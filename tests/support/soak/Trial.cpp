/*
 * Runs trials in forked processes, so that a crash, a hang or a leak ends one process and not the
 * whole run. A child writes its seed, figures and notes into a `Record` in shared memory, where
 * they outlive it, and its error output goes to the parent through a pipe. `runTrials` hands out
 * ranges of seeds, polls the pipes and calls `finish` when one ends, which collects the findings
 * and gives back the seeds that did not get their turn.
 */
#include "support/soak/Trial.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <deque>
#include <iostream>
#include <list>

namespace fs = std::filesystem;

namespace zelvit::test {

/// Starts as zeros.
struct Trial::Record {
    /// Far more than the trials count: one for each kind of event, dialog and harm.
    static constexpr std::size_t maxFigures = 4096;

    /// Its whole name lies in `names`, from `nameStart` on.
    struct Figure {
        // Offsets into the record, because a string could keep its text on the child's own heap,
        // out of the parent's reach.
        std::size_t nameStart, nameSize;
        long long amount;
    };

    unsigned seed;
    bool isScript;
    std::size_t figureCount;
    std::array<Figure, maxFigures> figures;
    std::size_t namesSize;
    std::array<char, 1 << 20> names;
    std::size_t notesSize;
    std::array<char, 16 << 20> notes;

    std::string_view nameOf(const Figure& figure) const
    {
        return {&names[figure.nameStart], figure.nameSize};
    }
};

namespace {

/// Far more than any one step takes, even under the sanitizers on a busy machine.
constexpr unsigned hangSeconds = 120;
constexpr std::size_t logBytesKept = 12000;

/// The seeds from `first` up to but not including `end`.
struct Seeds {
    unsigned first, end;
};

// Turns the negative result of a failed system call into an exception with its errno; passes any
// other result through.
int checked(int result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), "cannot run a trial");
    return result;
}

/// A process that runs some trials, as its parent sees it.
class Child {
public:
    Child(const std::function<void(Trial&)>& body, Seeds seeds, bool mayDraw) : seeds_(seeds)
    {
        int ends[2];
        checked(pipe(ends));
        // Text still in the buffers would be copied by the fork, and written a second time when
        // the child exits.
        std::fflush(nullptr);
        id_ = checked(fork());
        if (id_ == 0) {
            dup2(ends[1], STDERR_FILENO);
            run(body, mayDraw);
        }
        // While the parent held this end, the log would never come to its end. Closing it before
        // the next fork also keeps it out of later children.
        close(ends[1]);
        logPipe = ends[0];
    }

    /// False at the log's end, which is the process's.
    bool readLog()
    {
        char bytes[4096];
        const auto size = read(logPipe, bytes, sizeof bytes);
        log_.append(bytes, std::max<ssize_t>(size, 0));
        // Keeps the last `logBytesKept` bytes: of 15000 the first 3000 go, and of 8000 none.
        log_.erase(0, log_.size() - std::min(log_.size(), logBytesKept));
        return size > 0;
    }

    /// Adds the findings to the summary, and answers the seeds that a failure has kept from running.
    Seeds finish(TrialSummary& summary)
    {
        int status = 0;
        close(logPipe);
        checked(waitpid(id_, &status, 0));
        // Counts what a failed child did as well, up to the point where it stopped.
        for (const auto& figure : std::span(record_->figures).first(record_->figureCount))
            summary.figures[std::string(record_->nameOf(figure))] += figure.amount;
        if (status != 0) {
            const std::string ending = !WIFSIGNALED(status)          ? "Failed"
                                       : WTERMSIG(status) == SIGALRM ? "Hung"
                                                                     : strsignal(WTERMSIG(status));
            // `END` closes the here-document that `noteDriver` opened, so that the notes can be
            // run as they are.
            summary.failures.push_back({record_->seed, ending + '\n' + log_,
                                        std::string(record_->notes.data(), record_->notesSize) +
                                            (record_->isScript ? "END\n" : "")});
        }
        // The record holds the last seed begun. If 10 to 14 were to run and 12 failed, {13, 15} is
        // left; after a full run it is {15, 15}, which is empty. The maximum covers a child that
        // died before its first trial, and makes sure that at least one seed is used up.
        return {std::max(record_->seed, seeds_.first) + 1, seeds_.end};
    }

    int logPipe = -1;

private:
    [[noreturn]] void run(const std::function<void(Trial&)>& body, bool mayDraw)
    {
        try {
            for (unsigned seed = seeds_.first; seed < seeds_.end; ++seed) {
                const fs::path folder = folder_.path() / std::to_string(seed);
                fs::create_directory(folder);
                Trial trial(*record_, seed, folder, mayDraw);
                trial.count("trials");
                body(trial);
                fs::remove_all(folder);
            }
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            // Ends at once, without the work done at a normal exit. The seeds after this one go to
            // another process.
            _exit(1);
        }
        // Not _exit: this is when LeakSanitizer looks.
        std::exit(0);
    }

    Seeds seeds_;
    // Members are set up before the constructor's body forks, so that parent and child share this
    // one record.
    Shared<Trial::Record> record_ = makeShared<Trial::Record>();
    TempFolder folder_;
    pid_t id_ = 0;
    std::string log_;
};

} // namespace

Trial::Trial(Record& record, unsigned trialSeed, fs::path trialFolder, bool draws)
    : seed(trialSeed), folder(std::move(trialFolder)), mayDraw(draws), record_(record)
{
    // Neighbouring seeds would otherwise begin with similar draws.
    dice.seed(static_cast<std::uint32_t>(std::hash<std::string>{}(std::to_string(seed))));
    // The notes begin anew with each trial, but the figures add up over all the trials of the
    // process.
    record.seed = seed;
    record.isScript = false;
    record.notesSize = 0;
    // SIGALRM kills the process unless a note or the next trial sets the alarm anew; `finish`
    // reports it as hung.
    alarm(hangSeconds);
}

void Trial::note(std::string_view line)
{
    // Strictly less, which leaves room for the newline.
    require(record_.notesSize + line.size() < record_.notes.size(), "the trial's notes are too long");
    record_.notesSize += line.copy(&record_.notes[record_.notesSize], line.size());
    record_.notes[record_.notesSize++] = '\n';
    alarm(hangSeconds);
}

void Trial::noteDriver(const Game::Options& options)
{
    std::string call = formatText("%s --data \"$(mktemp -d)\" --size %dx%d --clock %d",
                                  (packageFolder().parent_path() / "zelvit-drive").string(),
                                  static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                  options.clock);
    for (const auto& [key, value] : options.saved)
        call += formatText(" --set %s=%d", key, value);
    // The quotes around END keep the shell from expanding anything in the lines that follow, such
    // as a `$` or a backslash in a damaged command.
    note(call + " <<'END'");
    record_.isScript = true;
}

void Trial::count(std::string_view figure, long long amount)
{
    const auto counted = std::span(record_.figures).first(record_.figureCount);
    const auto found =
        std::ranges::find(counted, figure, [&](const Record::Figure& each) { return record_.nameOf(each); });
    if (found != counted.end()) {
        found->amount += amount;
        return;
    }
    require(record_.figureCount < record_.figures.size(),
            formatText("the trials count more than %d figures", record_.figures.size()));
    require(figure.size() <= record_.names.size() - record_.namesSize,
            "the names of the trials' figures are too long");
    record_.figures[record_.figureCount++] = {record_.namesSize, figure.size(), amount};
    record_.namesSize += figure.copy(&record_.names[record_.namesSize], figure.size());
}

void Trial::require(bool holds, std::string_view complaint)
{
    if (!holds)
        throw std::runtime_error(std::string(complaint));
}

std::ostream& operator<<(std::ostream& out, const TrialFailure& failure)
{
    return out << "Seed " << failure.seed << ": " << failure.reason << '\n' << failure.notes;
}

TrialSummary runTrials(const std::function<void(Trial&)>& body, const TrialPlan& plan)
{
    TrialSummary summary;
    std::deque<Seeds> waiting{{plan.firstSeed, plan.firstSeed + plan.trials}};
    // Once this is false no new process starts, but those that run are still waited for, so there
    // may be a few more failures than `maxFailures`.
    const auto wantsMore = [&] {
        return !waiting.empty() && summary.failures.size() < plan.maxFailures &&
               (plan.untilFigure.empty() || summary.figures[plan.untilFigure] < plan.trials);
    };

    std::list<Child> children;
    while (wantsMore() || !children.empty()) {
        while (wantsMore() && children.size() < plan.jobs) {
            Seeds& next = waiting.front();
            // With `perProcess` 4, the seeds 0 to 9 go out as 0 to 3, 4 to 7, and 8 and 9.
            const unsigned end = std::min(next.end, next.first + plan.perProcess);
            children.emplace_back(body, Seeds{std::exchange(next.first, end), end}, plan.mayDraw);
            if (end == next.end)
                waiting.pop_front();
        }

        std::vector<pollfd> logs;
        for (const Child& child : children)
            logs.push_back({child.logPipe, POLLIN, 0});
        // Can wait without a limit, since the alarm ends a child that hangs. A closed pipe wakes
        // it too.
        checked(poll(logs.data(), logs.size(), -1));
        auto log = logs.begin();
        for (auto child = children.begin(); child != children.end(); ++log) {
            // Reads only where poll has found something, as the read would otherwise block. `log`
            // moves on with every child, erased or not, which keeps the two lists in step.
            if (log->revents == 0 || child->readLog()) {
                ++child;
                continue;
            }
            if (const Seeds rest = child->finish(summary); rest.first < rest.end)
                waiting.push_front(rest);
            child = children.erase(child);
        }
    }
    return summary;
}

Shared<void> sharedBytes(std::size_t size)
{
    // A shared mapping stays common to both processes after a fork, where ordinary memory would
    // become a separate copy. The deleter keeps the size because munmap needs it.
    void* bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (bytes == MAP_FAILED)
        throw std::bad_alloc();
    return {bytes, [size](void* start) { munmap(start, size); }};
}

} // namespace zelvit::test
