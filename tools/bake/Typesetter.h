// Turns words into outlines, so that a caption can be fitted, centred and stroked exactly.
#pragma once

#include <string>

namespace bake {

struct TypeStyle {
    std::string family = "Dosis";
    int weight = 800;
    double size = 30;
    double letterSpacing = 0;
    /// The point of each line that lies at x = 0: 0 its start, 0.5 its middle, 1 its end.
    double anchor = 0.5;
    /// Selects the forms and the line breaking of a language.
    std::string language = "en";
};

struct Lettering {
    /// SVG path data, centred on y = 0.
    std::string path;
    double width = 0;
    double height = 0;
    /// What the path must be scaled by to fit.
    double scale = 1;
};

/// A limit of 0 is none. With a height limit the words also wrap.
Lettering typeset(const std::string& words, const TypeStyle& style, double maxWidth = 0,
                  double maxHeight = 0);

} // namespace bake
