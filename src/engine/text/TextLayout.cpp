/*
 * Turns text into measured characters with `setText`, then groups them into lines with
 * `breakLines`. The second step reads only the stored characters, so it can be repeated for
 * another width without the font. Lines are index ranges into those characters, and hold good
 * until the text is set again.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
/// Room for any counter, so that one that grows a digit needs no memory.
constexpr std::size_t shortText = 16;
/// Keeps rounding from wrapping a text whose box was made to fit it exactly.
constexpr float widthTolerance = 1.0001f;

constexpr std::u32string_view neverStartsLine =
    U",.!?:;%)]}，。、．！？：；％）］｝」』】》〉〕”’…‥・ー～〜々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view neverEndsLine = U"([{¿¡（［｛「『【《〈〔“‘";

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, 2 to 4 for a longer
    // character. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacementCharacter;
    // Keeps the payload bits of the first byte: C3 A9 gives 3, then 3 << 6 | 0x29, which is
    // U+00E9.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte is left in the text, to be read as the start of the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return replacementCharacter;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

bool isCjk(char32_t code)
{
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    if (after == ' ' || neverStartsLine.find(after) != std::u32string_view::npos ||
        neverEndsLine.find(before) != std::u32string_view::npos)
        return false;
    // A hyphen before a digit does not break, so `-5` stays whole while `well-known` may part.
    return before == ' ' || (before == '-' && after > '9') || isCjk(before) || isCjk(after);
}

} // namespace

void TextLayout::setText(std::string_view text, Font& font)
{
    characters_.clear();
    characters_.reserve(std::max(text.size(), shortText));
    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        // A line feed is kept without width for `breakLines`; other control characters, such as
        // tabs and carriage returns, are dropped.
        if (code == '\n')
            characters_.push_back({code, 0});
        else if (code >= ' ')
            characters_.push_back({code, font.advance(code)});
    }
}

void TextLayout::breakLines(float maxWidth)
{
    lines_.clear();
    width_ = 0;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < characters_.size();) {
        const auto [code, advance] = characters_[i];
        // Wrapping needs a character already on the line, so each line takes at least one and the
        // loop moves on, however narrow the width.
        const bool mayWrap = maxWidth > 0 && i > begin;
        if (mayWrap && mayBreakBetween(characters_[i - 1].code, code))
            lastBreak = i;
        width += advance;

        if (code == '\n') {
            addLine(begin, i);
            begin = ++i;
            width = 0;
        } else if (mayWrap && code != ' ' && width > maxWidth * widthTolerance) {
            // A word longer than the line is cut where it overflows.
            i = lastBreak > begin ? lastBreak : i;
            std::size_t end = i;
            while (end > begin && characters_[end - 1].code == ' ')
                --end;
            addLine(begin, end);
            begin = i;
            width = 0;
        } else {
            ++i;
        }
    }
    // A text that ends in a line feed gets an empty last line here.
    if (!characters_.empty())
        addLine(begin, characters_.size());
}

void TextLayout::addLine(std::size_t begin, std::size_t end)
{
    Line line{begin, end, 0};
    for (const Character& character : characters(line))
        line.width += character.advance;
    width_ = std::max(width_, line.width);
    lines_.push_back(line);
}

} // namespace engine
