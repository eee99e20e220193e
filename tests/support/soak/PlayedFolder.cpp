/*
 * Starts and quits a game to get a real save, and later checks that its progress has not shrunk.
 */
#include "support/soak/PlayedFolder.h"

#include "engine/base/Files.h"

#include <fstream>

namespace zelvit::test {

void writeBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream stream(file, std::ios::binary);
    Trial::require((stream << bytes).flush().good(), "cannot write " + file.string());
}

PlayedFolder::PlayedFolder(Game::Options first) : options(std::move(first))
{
    Game game(options);
    // Cleared once the first game has them, so that the next one depends on the files instead.
    options.saved.clear();
    save = ConfigXml::savePath();
    backup = ConfigXml::backupPath();
    game.quit();
    bytes = readFile(save).value();
    values = game.savedValues();
}

void PlayedFolder::requireProgressIn(const Game& game) const
{
    // A copy, because looking up a lost key adds it with 0, which then fails against any higher
    // value.
    Saved now = game.savedValues();
    for (const auto& [key, value] : values)
        if (key == StoreKey::stageProgress || key == StoreKey::unlockedLevel || key.starts_with("LLL_"))
            Trial::require(now[key] >= value, "the save has lost " + key);
}

} // namespace zelvit::test
