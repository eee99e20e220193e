/*
 * Reads SVG files into trees of elements whose classes and styles are already folded into plain
 * properties. A depth-first walk collects style rules, fills the properties and notes ids,
 * pictures and fonts in the sheet as it goes, so a rule reaches only elements that come after it.
 * Sheets keeps every finished tree, and references between sheets load further files on demand.
 * Elements point back to their parent and sheet, so neither may move once loaded.
 */
#include "Sheet.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>

namespace bake {
namespace {

// One class name with its declarations still as text. The order in the list decides which rule
// wins.
struct ClassRule {
    std::string name;
    std::string declarations;
};

/// Understands ".name { ... }", also with several names.
void readRules(std::string css, const std::string& where, std::vector<ClassRule>& rules)
{
    // Comments go first, as they may contain braces. With no closing mark the count runs past the
    // end, and erase removes the rest of the text.
    for (std::size_t open; (open = css.find("/*")) != std::string::npos;)
        css.erase(open, std::min(css.find("*/", open), css.size()) + 2 - open);
    for (const std::string& block : split(css, '}')) {
        const auto halves = split(block, '{');
        // Passes over what follows the last closing brace.
        if (halves.size() != 2)
            continue;
        for (const std::string& selector : split(halves[0], ',')) {
            // The last special character must be the leading dot: ".a" passes, while ".a.b",
            // ".a:hover", "#a" and "rect" throw.
            if (selector.find_last_of(". >#:") != 0 || selector[0] != '.')
                throw Error(where, fmt::format("only plain class selectors work, not '{}'", selector));
            rules.push_back({selector.substr(1), halves[1]});
        }
    }
}

// Overwrites what is there, so the later of two calls wins.
void declare(std::string_view declarations, Properties& properties)
{
    for (const std::string& declaration : split(declarations, ';'))
        if (const auto halves = split(declaration, ':'); halves.size() == 2)
            properties[halves[0]] = halves[1];
}

// Joins the text of all nested nodes in document order, so words inside a tspan count too. Nodes
// of other kinds add nothing themselves.
std::string textOf(const tinyxml2::XMLNode& node)
{
    std::string text = node.ToText() ? node.Value() : "";
    for (const auto* child = node.FirstChild(); child; child = child->NextSibling())
        text += textOf(*child);
    return text;
}

std::unique_ptr<Element> convert(const tinyxml2::XMLElement& xml, const Element* parent, Sheet& sheet,
                                 std::vector<ClassRule>& rules)
{
    auto element = std::make_unique<Element>();
    element->name = xml.Name();
    element->parent = parent;
    element->sheet = &sheet;
    element->line = xml.GetLineNum();
    if (element->name == "text")
        element->text = trimmed(textOf(xml));
    if (element->name == "style")
        readRules(textOf(xml), element->where(), rules);

    Properties& properties = element->properties;
    // Goes by the order of the rules, not of the class list: with ".a" before ".b", class="b a"
    // still lets ".b" win.
    if (const char* list = xml.Attribute("class"))
        for (const auto classes = split(list, ' '); const ClassRule& rule : rules)
            if (std::ranges::count(classes, rule.name) > 0)
                declare(rule.declarations, properties);
    // Attributes come after the classes and `style` last, each replacing earlier values: a class
    // with red, an attribute with blue and a style with green give green. Dropping the prefix
    // makes "xlink:href" and "href" one property.
    for (const auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next())
        properties[replaced(attribute->Name(), "xlink:", "")] = attribute->Value();
    declare(element->get("style"), properties);
    properties.erase("class");
    properties.erase("style");

    // The pointer stays good when the element is moved into its parent's list, as only the
    // unique_ptr moves.
    if (element->has("id") && !sheet.named.try_emplace(element->get("id"), element.get()).second)
        throw Error(element->where(), fmt::format("the id '{}' is used twice", element->get("id")));
    if (const std::string name = element->get("data-picture", element->get("data-file")); !name.empty()) {
        // Unlike a repeated id, a name already taken is no error here: the first element keeps it,
        // and this one is still listed as a picture.
        sheet.named.try_emplace(name, element.get());
        sheet.pictures.push_back(element.get());
    }
    if (element->has("data-font"))
        sheet.fonts.push_back(element.get());

    for (const auto* child = xml.FirstChildElement(); child; child = child->NextSiblingElement())
        element->children.push_back(convert(*child, element.get(), sheet, rules));
    return element;
}

} // namespace

std::string Element::get(std::string_view property, std::string_view fallback) const
{
    const auto found = properties.find(property);
    return std::string(found == properties.end() ? fallback : found->second);
}

// Reads the leading number, so "12px" gives 12. A value without one gives 0; the fallback is for a
// missing property.
double Element::number(std::string_view property, double fallback) const
{
    return has(property) ? std::atof(get(property).c_str()) : fallback;
}

// An empty value also ends the search. Without any, the root answers with an empty string.
std::string Element::nearest(std::string_view property) const
{
    return has(property) || !parent ? get(property) : parent->nearest(property);
}

std::string Element::where() const
{
    return placeIn(sheet->file, line);
}

Sheets::Sheets(const fs::path& artFolder)
{
    if (const fs::path styles = artFolder / "kit/styles.css"; fs::exists(styles))
        sharedStyles_ = readFile(styles);
}

// The lock is held for the whole read, so two threads never build the same sheet twice. The
// reference stays valid because map entries do not move, and a sheet with a root is not changed
// again.
const Sheet& Sheets::load(const fs::path& file)
{
    const std::lock_guard lock(mutex_);
    // Different spellings of a path, such as "a/../b.svg" and "b.svg", must share one entry.
    const fs::path normal = file.lexically_normal();
    Sheet& sheet = loaded_[normal];
    if (sheet.root)
        return sheet;

    // Clears what an earlier attempt that threw may have left; its ids would otherwise count as
    // used twice.
    sheet = {normal, {}, {}, {}, {}};
    std::vector<ClassRule> rules;
    // The shared rules come first, so that the sheet's own can override them.
    readRules(sharedStyles_, "kit/styles.css", rules);
    sheet.root = convert(*readXml(normal)->RootElement(), nullptr, sheet, rules);
    return sheet;
}

const Element& Sheets::resolve(const Element& from, std::string_view reference)
{
    const std::size_t hash = reference.find('#');
    const fs::path file = from.sheet->file.parent_path() / reference.substr(0, hash);
    // A reference without '#' falls through to the error. The file is checked first so that a
    // missing one is reported at the referring element.
    if (hash == 0 || (hash != std::string_view::npos && fs::is_regular_file(file))) {
        const Sheet& sheet = hash == 0 ? *from.sheet : load(file);
        if (const auto found = sheet.named.find(reference.substr(hash + 1)); found != sheet.named.end())
            return *found->second;
    }
    throw Error(from.where(), fmt::format("'{}' refers to nothing", reference));
}

} // namespace bake
