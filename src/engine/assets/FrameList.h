// Reads the list of an atlas's pictures.
#pragma once

#include "engine/render/SpriteFrame.h"

#include <string_view>
#include <vector>

namespace engine {

/// The frame that shows a rectangle of pixels, counted from the texture's top left. Throws `BrokenFile` when
/// the rectangle does not lie within the texture.
SpriteFrame cutFrame(Texture& texture, int x, int y, int width, int height);

/// Throws `BrokenFile`.
std::vector<SpriteFrame> parseFrameList(std::string_view text, Texture& texture);

} // namespace engine
