// Pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// No texture is wider or higher.
inline constexpr int maxTextureSide = 2048;

struct Image {
    int width = 0;
    int height = 0;
    /// Premultiplied RGBA, top row first.
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
