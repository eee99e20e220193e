// Where the desktop program finds its package and keeps the save.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace zelvit::desktop {

/// Why the program cannot start, in one line for the player.
struct CannotStart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Beside the program as it is built, or where it is installed to. Throws `CannotStart`.
std::filesystem::path findPackage();

/// The game's folder in the user's data directory, which no other copy of the game can use while this object
/// lives. The system lifts the lock however the process ends.
class SaveFolder {
public:
    /// Makes the folder if need be. Throws `CannotStart`.
    SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
};

} // namespace zelvit::desktop
