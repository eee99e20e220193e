// The files of a data folder, as trials prepare and inspect them.
#pragma once

#include "support/soak/Trial.h"

namespace zelvit::test {

/// Throws when it cannot.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

/// A data folder in which a game has started and ended, so that it holds a save and its backup.
struct PlayedFolder {
    explicit PlayedFolder(Game::Options first);

    /// Throws unless the save holds all the progress that it did at first.
    void requireProgressIn(const Game& game) const;

    /// They start another game there.
    Game::Options options;
    std::filesystem::path save, backup;
    std::string bytes;
    Saved values;
};

} // namespace zelvit::test
