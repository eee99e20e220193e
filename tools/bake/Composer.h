// Makes a picture of a sheet into a plain SVG document of its own: references are copied in, variables
// filled, stretching parts resized and captions set.
#pragma once

#include "Sheet.h"
#include "Texts.h"

namespace bake {

struct Drawing {
    std::string name;
    /// The file and line of its source.
    std::string where;
    std::string svg;
    int width = 0;
    int height = 0;
};

struct GlyphDrawing {
    /// With the character in its centre.
    Drawing drawing;
    double advance = 0;
    double lineHeight = 0;
};

class Composer {
public:
    Composer(Sheets& sheets, const Texts& texts) : sheets_(sheets), texts_(texts) {}

    /// One drawing, or one per language when the picture's name has a "%d".
    std::vector<Drawing> drawingsOf(const Element& picture) const;
    /// One character in the style of a `data-font` element.
    GlyphDrawing glyphOf(const Element& font, const std::string& character) const;

private:
    Sheets& sheets_;
    const Texts& texts_;
};

} // namespace bake
