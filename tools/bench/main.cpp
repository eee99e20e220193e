// zelvit-bench [MEASUREMENT]...: measures the game's speed and memory, and prints a Markdown table with the
// target beside each figure. It wants a quiet computer. Saves go to $TMPDIR, which should be on a real disk.

#include "Bench.h"

#include <cstdlib>

namespace {

using namespace zelvit::bench;

struct Measurement {
    std::string_view name;
    void (*run)();
};

constexpr Measurement measurements[] = {
    {"frames", measureFrames}, {"stage", measureStage},   {"dialogs", measureDialogs},
    {"save", measureSave},     {"launch", measureLaunch}, {"memory", measureMemory},
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    if (wanted.size() == 2 && wanted[0] == launchedOption) {
        runLaunched(wanted[1]);
        return EXIT_SUCCESS;
    }
    for (const std::string_view name : wanted) {
        if (std::ranges::count(measurements, name, &Measurement::name) == 0) {
            fmt::print(stderr, "usage: zelvit-bench [frames|stage|dialogs|save|launch|memory]...\n");
            return 2;
        }
    }

    setenv("SDL_AUDIODRIVER", "dummy", true);
    // As on a player's very first start, the driver has compiled no shader yet.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", false);

    fmt::print("| Measure | Figure | Target |\n|---|---|---|\n");
    int status = EXIT_SUCCESS;
    for (const auto& [name, run] : measurements) {
        try {
            if (wanted.empty() || std::ranges::count(wanted, name) > 0)
                inOwnProcess(run);
        } catch (const std::exception&) {
            fmt::print(stderr, "zelvit-bench: could not measure '{}'\n", name);
            status = EXIT_FAILURE;
        }
    }
    return status;
}
