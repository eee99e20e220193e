/*
 * Reads a text font description line by line in the constructor and cuts each glyph's picture out
 * of the page image. The tag of a line decides what it sets, and lines with other tags are passed
 * over. The order matters: the page and the promised count must come before the first character.
 * Afterwards `advance` and `glyph` only look characters up.
 */
#include "engine/text/BitmapFont.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BrokenFile.h"
#include "engine/assets/FrameList.h"
#include "engine/assets/Image.h"

#include <fmt/format.h>

#include <filesystem>

namespace engine {
namespace {

constexpr int maxGlyphs = 4096;
constexpr int lastCharacter = 0x10FFFF;

/// A line of the form `tag key=value key="value"`.
struct Line {
    std::string_view text;

    std::string_view tag() const { return text.substr(0, text.find(' ')); }

    std::string_view value(std::string_view key) const
    {
        // The space before the key and the `=` after it, the 2 added below, keep `x` from matching
        // `xoffset=`. A key that is lacking gives an empty value.
        const std::size_t at = text.find(fmt::format(" {}=", key));
        if (at == std::string_view::npos)
            return {};
        const std::string_view rest = text.substr(at + key.size() + 2);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1)
                                     : rest.substr(0, rest.find_first_of(" \r"));
    }

    int number(std::string_view key, int min = 0, int max = maxTextureSide) const
    {
        return checkedNumber(key, value(key), min, max);
    }
};

} // namespace

BitmapFont::BitmapFont(std::string_view file, std::string_view text, Assets& assets)
    : file_(file), assets_(assets)
{
    // With a line feed at the end, every search for one in the loop succeeds and the prefix
    // removed never exceeds the text.
    require(text.ends_with('\n'), "cut short");
    Texture* page = nullptr;
    int promised = 0;
    while (!text.empty()) {
        const Line line{text.substr(0, text.find('\n'))};
        text.remove_prefix(line.text.size() + 1);

        if (line.tag() == "common") {
            lineHeight_ = static_cast<float>(line.number("lineHeight", 1));
        } else if (line.tag() == "page") {
            page = assets.image(std::filesystem::path(file).replace_filename(line.value("file")).string())
                       .texture;
        } else if (line.tag() == "chars") {
            promised = line.number("count", 1, maxGlyphs);
        } else if (line.tag() == "char") {
            require(page, "no page");
            require(std::ssize(glyphs_) < promised, "too many characters");
            Glyph& glyph = glyphs_[line.number("id", 0, lastCharacter)];
            const int height = line.number("height");
            glyph.picture = cutFrame(*page, line.number("x"), line.number("y"), line.number("width"), height);
            // `yoffset` counts downwards to the glyph's top, while the origin is its bottom left
            // corner with y upwards: an offset of 5 and a height of 20 give -25.
            glyph.picture.trimmed.origin = Vec2(line.number("xoffset", -maxTextureSide),
                                                -line.number("yoffset", -maxTextureSide) - height);
            glyph.advance = static_cast<float>(line.number("xadvance"));
        }
    }
    // An id that occurs twice fills one entry, so the count falls short and the file is refused.
    require(lineHeight_ > 0 && promised > 0 && std::ssize(glyphs_) == promised, "cut short");
}

float BitmapFont::advance(char32_t character)
{
    // The empty entry stays in the map, so a missing character is reported once; `glyph` then
    // finds its empty picture instead of null.
    const auto [entry, lacking] = glyphs_.try_emplace(character);
    if (lacking)
        assets_.reportMissing(fmt::format("{} U+{:04X}", file_, static_cast<std::uint32_t>(character)));
    return entry->second.advance;
}

const SpriteFrame* BitmapFont::glyph(char32_t character, GlyphStyle, Renderer&)
{
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second.picture;
}

} // namespace engine
