/*
 * Replaces a file as a whole and sets a damaged one aside under a numbered name. New content goes
 * to a temporary neighbour first, and only a complete one is renamed over the target. Failures
 * come back as false, so the caller decides what to tell the player.
 */
#include "core/store/SafeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zelvit {
namespace fs = std::filesystem;
namespace {

bool writeAll(int file, std::string_view content)
{
    while (!content.empty()) {
        // `write` may take only part of the content, so the loop goes on with the rest; a call
        // interrupted by a signal is repeated.
        const auto written = ::write(file, content.data(), content.size());
        if (written > 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool writeFile(const fs::path& path, std::string_view content, bool sync)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    // The content is synced before the caller renames the file, or a power cut could leave the new
    // name on incomplete data.
    const bool written = writeAll(file, content) && (!sync || ::fsync(file) == 0);
    return ::close(file) == 0 && written;
}

/// Makes a rename last. Some file systems cannot, and the file is whole either way, so failure is ignored.
void syncFolder(const fs::path& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

fs::path freeNameAside(const fs::path& path)
{
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path aside = path.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(aside, error))
            return aside;
    }
}

} // namespace

bool replaceFile(const fs::path& path, std::string_view content, bool sync)
{
    const fs::path temporary = path.string() + ".tmp";
    if (!writeFile(temporary, content, sync) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (sync)
        syncFolder(path.parent_path());
    return true;
}

bool moveAside(const fs::path& path)
{
    return ::rename(path.c_str(), freeNameAside(path).c_str()) == 0;
}

bool linkAside(const fs::path& path)
{
    // Unlike a rename, the link leaves `path` in place throughout.
    return ::link(path.c_str(), freeNameAside(path).c_str()) == 0;
}

} // namespace zelvit
