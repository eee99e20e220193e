// Eight-bit colours.
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color4&) const = default;
};

/// The product of two channel values, where 255 stands for one.
constexpr std::uint8_t modulate(int a, int b)
{
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color4 premultiplied(Color3 color, int opacity)
{
    return {modulate(color.r, opacity), modulate(color.g, opacity), modulate(color.b, opacity),
            static_cast<std::uint8_t>(opacity)};
}

} // namespace engine
