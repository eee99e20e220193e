// One write of the save, beside the least that the same bytes can cost on the same disk.

#include "Bench.h"
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

namespace zelvit::bench {
namespace {

// Syncs before the rename, so that the final name comes to point to bytes already on the disk. A
// failed open gives -1, on which write fails too, so it ends in the same exception.
void writeSyncAndRename(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || fsync(file) != 0 ||
        close(file) != 0 || rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void measureSave()
{
    Game game({.saved = finishedGame(), .syncsToDisk = true});
    game.goToMap();
    const std::string bytes = readFile(game.saveFile()).value();
    const std::string bareFile = game.saveFile().string() + ".bare";

    std::vector<double> saves, bareWrites;
    for (int round = 0; round < 200; ++round) {
        // The coins differ from round to round but keep seven digits, 1000000 to 1000199, so the
        // number written keeps its length.
        saves.push_back(millisecondsFor([&] { store(StoreKey::coins, 1'000'000 + round); }));
        // Done in the same round as the save, so that a busy disk slows both.
        bareWrites.push_back(millisecondsFor([&] { writeSyncAndRename(bareFile, bytes); }));
    }
    const double ratio = median(saves) / median(bareWrites);
    printRow(fmt::format("one write of a finished game's save ({} kB)", bytes.size() / 1000),
             fmt::format("{:.2f} ms: {:.1f} times a bare write, sync and rename ({:.2f} ms)", median(saves),
                         ratio, median(bareWrites)),
             "at most twice", ratio <= 2);
}

} // namespace zelvit::bench
