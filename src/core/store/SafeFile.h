// File operations that survive a crash or a power cut at any moment.
#pragma once

#include <filesystem>
#include <string_view>

namespace zelvit {

/// Writes a temporary file and renames it over `path`, which so holds either all of the old or all of the new
/// content. False, with `path` untouched, when any step fails.
bool replaceFile(const std::filesystem::path& path, std::string_view content, bool sync);

/// Renames the file to the first free name of `path`.damaged-1, -2 and so on.
bool moveAside(const std::filesystem::path& path);
/// Gives the file that name as a second one, which not every file system can.
bool linkAside(const std::filesystem::path& path);

} // namespace zelvit
