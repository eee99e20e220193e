/*
 * Turns an atlas's XML list into sprite frames that all point into one texture. parseFrameList
 * lets cutFrame check and place each rectangle, then replaces the size and offset it gave, since
 * the stored pixels may be only part of the picture. The list counts rows from the top, while
 * frames measure upwards from the bottom.
 */
#include "engine/assets/FrameList.h"

#include "engine/assets/XmlElement.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t maxFrames = 10000;
constexpr int maxPictureSide = 4 * maxTextureSide;

} // namespace

SpriteFrame cutFrame(Texture& texture, int x, int y, int width, int height)
{
    require(x + width <= texture.width() && y + height <= texture.height(), "a picture outside its texture");
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 whole = texture.size().at(1, 1);
    // Bottom left corner first: in a 100 by 50 texture, x 10, y 20, width 30 and height 10 give
    // (0.1, 0.6) and (0.4, 0.4).
    return {{}, &texture, size, {{0, 0}, size}, Vec2(x, y + height) / whole, Vec2(x + width, y) / whole};
}

std::vector<SpriteFrame> parseFrameList(std::string_view text, Texture& texture)
{
    tinyxml2::XMLDocument document;
    const auto root = XmlElement::root(document, text, "frames");
    root.integer("textureWidth", texture.width(), texture.width());
    root.integer("textureHeight", texture.height(), texture.height());

    std::vector<SpriteFrame> frames;
    for (const XmlElement& element : root.children("frame", maxFrames)) {
        const auto pixels = [&](const char* name) { return element.integer(name, 0, maxPictureSide); };
        SpriteFrame frame = cutFrame(texture, pixels("x"), pixels("y"), pixels("w"), pixels("h"));
        frame.name = element.text("name");
        frame.size = {static_cast<float>(pixels("width")), static_cast<float>(pixels("height"))};
        // Height 100, top 10 and h 60 leave 30 below the pixels.
        frame.trimmed.origin = Vec2(pixels("left"), pixels("height") - pixels("top") - pixels("h"));
        require(frame.trimmed.minY() >= 0 && frame.trimmed.maxX() <= frame.size.width,
                "a picture smaller than its pixels");
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace engine
