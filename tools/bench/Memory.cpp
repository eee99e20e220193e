// The memory of a long sitting. With software GL the textures are part of it.

#include "PlayersMachine.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

#include <fstream>

namespace zelvit::bench {
namespace {

constexpr int stagesPlayed = 100;
/// By then the caches of sounds, glyphs and skeletons have filled.
constexpr int warmUpStages = 10;
constexpr double flatMegabytes = 5;

/// A figure of the kernel's account of this process.
double megabytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == name + ":" && status >> kibibytes)
            return kibibytes * 1024 / 1e6;
    throw std::runtime_error("the kernel does not tell " + name);
}

} // namespace

void measureMemory()
{
    PlayersMachine machine;
    machine.drawing = Drawing::Seldom;
    Game game(machine.running(finishedGame()));
    ConfigXml::syncsToDisk = false;
    game.goToMap();

    double warm = 0;
    for (int played = 1; played <= stagesPlayed; ++played) {
        // Strides through the whole map, so that both kitchens come early.
        test::enterStage(game, 2 + played * 37 % (levelCount - 1), 1 + played % stagesPerLevel);
        test::LevelPlayer(game).play();
        returnToMap(game);
        machine.takeFrames();
        game.takeEvents();
        if (played == warmUpStages)
            warm = megabytes("VmRSS");
    }

    const double peak = megabytes("VmHWM");
    const double last = megabytes("VmRSS");
    printRow("peak memory", fmt::format("{:.0f} MB", peak), "at most 350 MB", peak <= 350);
    printRow(fmt::format("memory after {} and after {} stages", warmUpStages, stagesPlayed),
             fmt::format("{:.1f} and {:.1f} MB", warm, last), "flat", last - warm <= flatMegabytes);
}

} // namespace zelvit::bench
