/*
 * Finds the assets through the running program's own path, whatever the working directory, and
 * makes temporary folders.
 */
#include "support/Folders.h"

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace zelvit::test {

fs::path packageFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

TempFolder::TempFolder()
{
    std::string name = fs::temp_directory_path() / "zelvit-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data()))
        throw fs::filesystem_error("cannot make a temporary folder", name, {errno, std::generic_category()});
    path_ = name;
}

TempFolder::~TempFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace zelvit::test
