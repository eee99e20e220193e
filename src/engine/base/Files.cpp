/*
 * Sizes a buffer by the file's length, capped at `maxBytes`, and fills it with one read.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <fstream>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(std::min<std::uintmax_t>(size, maxBytes), '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails on a short read too, as when the file has shrunk since it was measured.
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

} // namespace engine
