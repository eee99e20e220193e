// A named picture: a rectangle of a texture, with the clear border that was trimmed off it.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

class Texture;

struct SpriteFrame {
    std::string name;
    /// Null in the empty stand-in for a missing picture.
    Texture* texture = nullptr;
    /// The picture's full size.
    Size size;
    /// The part of the picture that the texture holds.
    Rect trimmed;
    /// Texture coordinates of the corners of `trimmed`.
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
};

} // namespace engine
