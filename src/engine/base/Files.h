// Reading files whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// A regular file's bytes, or its first `maxBytes`; nothing when it cannot be read. Any thread.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t maxBytes = 128 << 20);

} // namespace engine
