// Breaks UTF-8 text into lines: at line feeds and, to stay within a width, at spaces, after hyphens and
// between Chinese or Japanese characters. Measures are in font units.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;

class TextLayout {
public:
    struct Character {
        char32_t code;
        float advance;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    /// Both keep their memory for the next time. A `maxWidth` of 0 means no wrapping.
    void setText(std::string_view text, Font& font);
    void breakLines(float maxWidth);

    /// None for an empty text.
    const std::vector<Line>& lines() const { return lines_; }
    std::span<const Character> characters(const Line& line) const
    {
        return std::span(characters_).subspan(line.begin, line.end - line.begin);
    }
    /// That of the widest line.
    float width() const { return width_; }

private:
    void addLine(std::size_t begin, std::size_t end);

    std::vector<Character> characters_;
    std::vector<Line> lines_;
    float width_ = 0;
};

} // namespace engine
