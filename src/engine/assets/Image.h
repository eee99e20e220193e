// Pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    /// Premultiplied RGBA, top row first.
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
