// The scalable fonts of the package, on FreeType. What a font lacks comes from the fallback font. Measuring
// text reads only metrics; a glyph is rasterised when it is first drawn.
#pragma once

#include "engine/text/Font.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Assets;

class TrueTypeFonts {
public:
    TrueTypeFonts(std::filesystem::path package, Assets& assets);
    ~TrueTypeFonts();

    /// Null, and a report, when the file is missing or broken. The font must not outlive this object.
    std::unique_ptr<Font> open(std::string_view file);

private:
    struct Shared;
    class Typeface;

    std::unique_ptr<Shared> shared_;
};

} // namespace engine
