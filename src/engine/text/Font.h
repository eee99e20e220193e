// What a label needs of a font. Measures are in font units, which a label multiplies by its font size: ems
// for a TrueType font, pixels for a bitmap font.
#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

class Renderer;

struct GlyphStyle {
    /// How large a font unit comes out on the surface.
    float pixelsPerUnit = 1;
    /// Asks for the glyph grown by so many pixels.
    float outlinePixels = 0;
};

/// As it is, the empty stand-in for a missing font.
class Font {
public:
    virtual ~Font() = default;

    virtual float lineHeight() const { return 0; }
    /// From the top of a line down to where its glyphs are placed.
    virtual float ascent() const { return 0; }
    virtual float advance(char32_t /*character*/) { return 0; }

    /// Whether glyphs are made for the style, and then measured in pixels of the surface instead of units.
    virtual bool isScalable() const { return false; }
    /// `trimmed` is relative to the pen. Good until the next call; null when there is nothing to draw.
    virtual const SpriteFrame* glyph(char32_t /*character*/, GlyphStyle, Renderer&) { return nullptr; }
};

} // namespace engine
