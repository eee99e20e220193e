// zelvit-soak: the long runs of what the game must survive. See docs/testing.md.

#include "support/soak/Trials.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <thread>

namespace {

using namespace zelvit::test;

// A named trial with its default plan, which the command line may then override.
struct Run {
    std::string_view name;
    void (*trial)(Trial&);
    TrialPlan plan;
};

const Run runs[] = {
    {"monkey", monkeyTrial, {.trials = 1'000'000, .untilFigure = "events"}},
    {"kills", killTrial, {.trials = 1000, .perProcess = 25}},
    {"disk", diskTrial, {.trials = 500, .perProcess = 10}},
    {"saves", saveTrial, {.trials = 10'000, .perProcess = 50}},
    {"commands", commandTrial, {.trials = 10'000, .untilFigure = "commands", .perProcess = 5}},
    {"package", packageTrial, {.trials = 10'000, .perProcess = 50}},
};

constexpr const char* usage = "usage: zelvit-soak monkey|kills|disk|saves|commands|package\n"
                              "                   [--count N] [--seed FIRST] [--jobs N] [--failures N]\n";

// Writes a number straight into the plan and returns false for an unknown name. The whole value
// must be digits and above zero, so "12x", "-5" and "0" are refused.
bool readOption(std::string_view name, std::string_view value, TrialPlan& plan)
{
    unsigned* setting = name == "--count"      ? &plan.trials
                        : name == "--seed"     ? &plan.firstSeed
                        : name == "--jobs"     ? &plan.jobs
                        : name == "--failures" ? &plan.maxFailures
                                               : nullptr;
    return setting && std::from_chars(value.begin(), value.end(), *setting).ptr == value.end() &&
           *setting > 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Without an argument the name sought is empty, which matches no run and leads to the usage
    // text.
    const Run* run = std::ranges::find(runs, argc > 1 ? argv[1] : "", &Run::name);
    // Options come in pairs after the program and run names, so a valid argc is even: "kills
    // --jobs 4" gives 4.
    bool understood = run != std::end(runs) && argc % 2 == 0;
    // The run may be the end of the array here, so its plan is read only once the name is found.
    TrialPlan plan = understood ? run->plan : TrialPlan{};
    // The library may report 0 threads when it cannot tell. This is set before the options are
    // read so that --jobs can replace it.
    plan.jobs = std::max(std::thread::hardware_concurrency(), 1u);
    plan.mayDraw = true;
    for (int i = 2; i + 1 < argc; i += 2)
        understood = understood && readOption(argv[i], argv[i + 1], plan);
    if (!understood) {
        std::cerr << usage;
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const TrialSummary summary = runTrials(run->trial, plan);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    // A trial is repeated from its seed alone, as a single trial in one job.
    for (const TrialFailure& failure : summary.failures)
        std::cout << failure << "To repeat it: " << argv[0] << ' ' << run->name << " --seed " << failure.seed
                  << " --count 1 --jobs 1\n\n";
    for (const auto& [figure, amount] : summary.figures)
        std::cout << fmt::format("{:>9}  {}\n", amount, figure);
    std::cout << fmt::format("{}: {} failures in {:.0f} s\n", run->name, summary.failures.size(),
                             taken.count());
    // The exit code is 0 without failures, 1 with some, and 2 above for a misused command line.
    return summary.failures.empty() ? 0 : 1;
}
