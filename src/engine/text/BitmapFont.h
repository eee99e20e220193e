// A font whose glyphs are ready-made pictures, from a text `.fnt` file.
#pragma once

#include "engine/text/Font.h"

#include <string_view>
#include <unordered_map>

namespace engine {

class Assets;

class BitmapFont : public Font {
public:
    /// Throws `BrokenFile`.
    BitmapFont(std::string_view file, std::string_view text, Assets& assets);

    float lineHeight() const override { return lineHeight_; }
    /// A character that the font lacks is reported as missing, and takes no room.
    float advance(char32_t character) override;
    const SpriteFrame* glyph(char32_t character, GlyphStyle style, Renderer& renderer) override;

private:
    struct Glyph {
        SpriteFrame picture;
        float advance = 0;
    };

    std::string file_;
    Assets& assets_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
