// From starting the program to the map, in real time and on the real platform, with a window that is not
// shown.

#include "Bench.h"
#include "core/app/AppDelegate.h"
#include "core/app/LoadingScene.h"
#include "engine/action/Scheduler.h"
#include "engine/platform/sdl/SdlPlatform.h"

#include <cstdio>
#include <unistd.h>

namespace zelvit::bench {
namespace {

/// The loading scene waits a second before it loads and a second after.
constexpr double fixedWaitsMs = 2000;

/// Taps the title, and prints the time at which the title, the loading scene and the map were first shown.
void watch(Weak<Scene> seen, int scenesShown)
{
    if (Scene* scene = runningScene(); scene && seen != scene) {
        seen = scene;
        fmt::print("{:.1f}\n", nowMs());
        if (++scenesShown == 1) {
            director().touchBegan(visibleSize().centre());
            director().touchEnded(visibleSize().centre());
        } else if (scenesShown == 3) {
            director().end();
        }
    }
    director().scheduler().post([=] { watch(seen, scenesShown); });
}

} // namespace

void runLaunched(const std::filesystem::path& dataFolder)
{
    SdlPlatform platform({.programName = "zelvit-bench",
                          .packagePath = test::packageFolder(),
                          .writablePath = dataFolder,
                          .iconFile = "icon.png",
                          .windowSize = Game::Options{}.size});
    Director director(platform);
    if (!director.launch(std::make_unique<AppDelegate>()))
        return;
    watch(nullptr, 0);
    platform.run(director);
}

void measureLaunch()
{
    const test::TempFolder data;
    Game({.saved = finishedGame(), .dataFolder = data.path()}).quit();
    const std::string command = fmt::format("SDL_VIDEODRIVER=offscreen /proc/{}/exe {} '{}'", getpid(),
                                            launchedOption, data.path().string());

    std::vector<double> launches, loadings;
    for (int round = 0; round < 3; ++round) {
        const double start = nowMs();
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);
        double title = 0, loading = 0, map = 0;
        if (!output || std::fscanf(output.get(), "%lf %lf %lf", &title, &loading, &map) != 3)
            throw std::runtime_error("the launched game did not reach its map");
        launches.push_back((title - start) / 1000);
        // The scene is noticed up to a frame after its first wait has begun.
        loadings.push_back(std::max(map - loading - fixedWaitsMs, 0.0) / 1000);
    }
    printRow("launch to title", fmt::format("{:.2f} s", median(launches)), "at most 0.5 s",
             median(launches) <= 0.5);
    printRow("loading scene's work beyond its fixed waits", fmt::format("{:.2f} s", median(loadings)),
             "at most 1 s", median(loadings) <= 1);
}

} // namespace zelvit::bench
