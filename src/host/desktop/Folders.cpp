#include "host/desktop/Folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace zelvit::desktop {
namespace {

/// Tells the package from any other folder that happens to be called "assets".
constexpr const char* packageMarker = "ConfigData.xml";

/// Empty unless the variable holds an absolute path; the XDG rules say to ignore any other.
fs::path pathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

fs::path userDataFolder()
{
    if (fs::path chosen = pathFromEnvironment("XDG_DATA_HOME"); !chosen.empty())
        return chosen;
    fs::path home = pathFromEnvironment("HOME");
    if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr)
        home = user->pw_dir;
    if (home.empty())
        throw CannotStart("no folder to save in: set HOME or XDG_DATA_HOME");
    return home / ".local/share";
}

} // namespace

fs::path findPackage()
{
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path built = program / "assets";
    const fs::path installed = (program / ZELVIT_INSTALLED_PACKAGE).lexically_normal();
    for (const fs::path& folder : {built, installed})
        if (fs::is_regular_file(folder / packageMarker, ignored))
            return folder;
    throw CannotStart(
        fmt::format("the game's assets are in neither {} nor {}", built.string(), installed.string()));
}

SaveFolder::SaveFolder() : path_(userDataFolder() / "zelvit")
{
    const auto unusable = [&](const std::string& reason) {
        return CannotStart(fmt::format("cannot use the save folder {}: {}", path_.string(), reason));
    };
    std::error_code error;
    fs::create_directories(path_, error);
    if (error)
        throw unusable(error.message());

    // The lock is on the folder itself, so it needs no room on the disk and leaves nothing behind.
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw unusable(std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw CannotStart(fmt::format("the game is already running with the save in {}", path_.string()));
    }
}

SaveFolder::~SaveFolder()
{
    close(descriptor_);
}

} // namespace zelvit::desktop
