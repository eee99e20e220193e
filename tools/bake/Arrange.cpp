/*
 * Reads a sheet both as a tree of elements and as plain text, works out new positions on the tree
 * and edits them into the text. The changes are keyed by the address of an element, so the tree
 * that is walked along the text has to be the very one that was laid out.
 */
#include "Arrange.h"

#include "Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace bake {
namespace {

constexpr double rowWidth = 1400;
constexpr double gap = 10;

/// The attributes to set, in the order in which they are added where they are missing.
using Changes = std::map<const Element*, std::vector<std::pair<std::string, std::string>>>;

/// Otherwise its position is part of some other drawing.
bool liesOnSheet(const Element& picture)
{
    // No element around the picture may be a picture itself, and only the root may be anything
    // other than a g. A picture that is itself the root does not count either.
    for (const Element* around = picture.parent; around; around = around->parent)
        if (around->has("data-picture") || around->has("data-file") ||
            (around->parent && around->name != "g"))
            return false;
    return picture.parent;
}

Changes layOut(const Sheet& sheet)
{
    Changes changes;
    double x = 0, y = 0, right = 0, bottom = 0;
    for (const Element* picture : sheet.pictures) {
        if (!liesOnSheet(*picture))
            continue;
        const double width = std::ceil(picture->number("width"));
        // Widths of 600, 700 and 300 put the first two at 0 and 610; the third would end at 1620,
        // so it starts a new row, 10 below the lowest edge so far. A picture wider than a row is
        // still placed, without leaving an empty row before it.
        if (x > 0 && x + width > rowWidth) {
            x = 0;
            y = bottom + gap;
        }
        changes[picture] = {{"x", fmt::to_string(x)}, {"y", fmt::to_string(y)}};
        right = std::max(right, x + width);
        bottom = std::max(bottom, y + std::ceil(picture->number("height")));
        x += width + gap;
    }
    // With no picture to place, the root keeps its size.
    if (!changes.empty()) {
        auto& root = changes[sheet.root.get()];
        root = {{"width", fmt::to_string(right)}, {"height", fmt::to_string(bottom)}};
        if (sheet.root->has("viewBox"))
            root.emplace_back("viewBox", fmt::format("0 0 {} {}", right, bottom));
    }
    return changes;
}

/// Where the next start tag of well-formed XML begins.
std::size_t nextStartTag(const std::string& xml, std::size_t from)
{
    for (;;) {
        from = xml.find('<', from);
        // Comments and CDATA may hold a > of their own, so they are skipped up to their full end
        // marks. A start tag must still follow, which holds as long as the caller asks once for
        // each element.
        const std::string_view rest = std::string_view(xml).substr(from + 1);
        if (rest[0] != '/' && rest[0] != '?' && rest[0] != '!')
            return from;
        from = xml.find(rest.starts_with("!--") ? "-->" : rest.starts_with("![CDATA[") ? "]]>" : ">", from);
    }
}

void setAttribute(std::string& xml, std::size_t tag, const std::string& name, const std::string& value)
{
    static const std::regex attribute(R"(\s+([^\s=>]+)\s*=\s*("[^"]*"|'[^']*'))");
    const std::string quoted = '"' + value + '"';
    // Starts right behind the element's name, and each match must begin where the last one ended,
    // so text inside a value is not taken for an attribute. A missing attribute is added after the
    // last one. The value is not escaped, which is enough for numbers.
    auto at = xml.cbegin() + xml.find_first_of(" \t\r\n/>", tag);
    for (std::smatch match;
         std::regex_search(at, xml.cend(), match, attribute, std::regex_constants::match_continuous);
         at = match[0].second) {
        if (match[1] == name) {
            xml.replace(match[2].first, match[2].second, quoted);
            return;
        }
    }
    xml.insert(at - xml.cbegin(), fmt::format(" {}={}", name, quoted));
}

/// Walks the tree and the text side by side: the elements come in the order of their start tags.
void rewrite(const Element& element, const Changes& changes, std::string& xml, std::size_t& position)
{
    const std::size_t tag = nextStartTag(xml, position);
    // Edits fall behind the first character of the tag, so this position stays right while the
    // text grows or shrinks.
    position = tag + 1;
    if (const auto found = changes.find(&element); found != changes.end())
        for (const auto& [name, value] : found->second)
            setAttribute(xml, tag, name, value);
    for (const auto& child : element.children)
        rewrite(*child, changes, xml, position);
}

} // namespace

void arrangeSheet(const fs::path& file)
{
    Sheets sheets(file.parent_path());
    const Sheet& sheet = sheets.load(file);
    std::string xml = readFile(file);
    std::size_t position = 0;
    rewrite(*sheet.root, layOut(sheet), xml, position);
    writeFile(fs::absolute(file), xml);
}

} // namespace bake
