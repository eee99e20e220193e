// Where tests and tools find the package and keep their files.
#pragma once

#include <filesystem>

namespace zelvit::test {

/// The baked assets beside the running program.
std::filesystem::path packageFolder();

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace zelvit::test
