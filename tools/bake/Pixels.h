// Drawing SVG into pixels, and packing pictures into one texture.
#pragma once

#include "Composer.h"

#include "engine/assets/Image.h"

namespace bake {

using engine::Image;

Image render(const Drawing& drawing, const Cache& cache);
std::string encodePng(const Image& image);
/// Between our RGBA and the BGRA that Cairo works in.
void swapRedAndBlue(Image& image);

/// Where a picture lies in a texture, and how much clear border was trimmed off its left and top.
struct Placement {
    int x = 0, y = 0, w = 0, h = 0;
    int left = 0, top = 0;
};

struct PackedTexture {
    Image image;
    /// In the order of the pictures.
    std::vector<Placement> placements;
};

/// Equal pictures are stored once, and each is framed by a copy of its edge so that filtering never picks up
/// a neighbour. Throws, naming `texture`, when they do not fit into the largest texture.
PackedTexture pack(const std::vector<Image>& pictures, const std::string& texture);

} // namespace bake
