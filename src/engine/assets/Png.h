// Reads and writes PNG files.
#pragma once

#include "engine/assets/Image.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// An image of the right size but without pixels, from the first bytes of a file.
std::optional<Image> readPngHeader(std::string_view bytes);

/// The pixels come out premultiplied. Any thread.
std::optional<Image> decodePng(std::string_view bytes);

/// Writes the pixels as they stand.
bool writePng(const Image& image, const std::filesystem::path& file);

} // namespace engine
