/*
 * Writes a picture, or one character of a font, as an SVG document of its own. A fresh Writer
 * serves each document: it climbs to the root of the sheet to gather what the element inherits,
 * then walks down through the content, fills in variables, follows references and sets text as
 * paths. A Scope carries variables and text properties down that walk, while gradients and the
 * like collect in the Writer. The body therefore has to be written before the document is put
 * together, or its definitions would be missing.
 */
#include "Composer.h"

#include "Typesetter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace bake {
namespace {

using Names = std::initializer_list<std::string_view>;

bool isOneOf(std::string_view name, Names names)
{
    return std::ranges::count(names, name) > 0;
}

/// What says where a `<use>`, a picture or a sheet lies, rather than how its content looks.
const Names placement{"x", "y", "width", "height", "viewBox", "preserveAspectRatio", "href", "overflow"};

/// How much larger than its own size a stretching symbol is drawn.
struct Growth {
    // Negative where the symbol is drawn smaller, and 0 along an axis for which no size is given.
    double x = 0, y = 0;
};

/// Writes one document.
class Writer {
public:
    Writer(Sheets& sheets, const Texts& texts, std::size_t language)
        : sheets_(sheets), texts_(texts), language_(language)
    {
    }

    std::string document(int width, int height, const std::string& body) const
    {
        std::string definitions;
        for (const std::string& definition : definitions_)
            definitions += definition;
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>{}</defs>{}</svg>)",
            width, height, definitions, body);
    }

    /// What an element hands down to its content: variables, and the properties that setting text needs.
    struct Scope {
        Properties inherited;
        // Grows with each element entered, so that a drawing that contains itself is noticed.
        int depth = 0;
    };

    /// Wraps `content` in what the element inherits on its own sheet.
    std::string inPlace(const Element& element, const Scope& outer,
                        const std::function<std::string(const Scope&)>& content)
    {
        // The parent is wrapped first, so the root's group ends up outermost, and the content is
        // written last, with the variables of all ancestors in scope. The element itself is not
        // wrapped here; that is left to the content.
        if (!element.parent)
            return content(outer);
        return inPlace(*element.parent, outer, [&](const Scope& scope) {
            // Without its transform, a group around the element passes on its looks but does not
            // move the drawing within its own document.
            Element around = shell(*element.parent, scope);
            around.properties.erase("transform");
            return group(around, content(enter(around, scope)));
        });
    }

    /// A picture, a symbol or a nested `<svg>` with its top left corner at the origin.
    std::string viewport(const Element& source, const Scope& outer, double width, double height)
    {
        const Element element = shell(source, outer);
        const Scope scope = enter(element, outer);
        // An element with a data-size is stretched instead of scaled. With a data-size of 100 40,
        // a width of 160 and no height, its content gets a growth of 60 and 0.
        if (element.has("data-size")) {
            const auto [ownWidth, ownHeight] = numberPair(element.get("data-size"));
            return group(element,
                         children(source, scope,
                                  {width > 0 ? width - ownWidth : 0, height > 0 ? height - ownHeight : 0}));
        }
        const std::string content = group(element, children(source, scope));
        if (!element.has("viewBox") && !element.has("width"))
            return content;

        // Here the content is scaled by its viewBox. A width or height of 0 from the caller means
        // that none was asked for; then the element's own counts, and after that the one in the
        // viewBox, so a viewBox of 0 0 200 100 alone gives 200 by 100.
        const std::string viewBox = element.get(
            "viewBox", fmt::format("0 0 {} {}", element.number("width"), element.number("height")));
        const auto box = split(viewBox, ' ');
        if (box.size() != 4)
            throw Error(source.where(), "a viewBox is four numbers with one space between them");
        return fmt::format(
            R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="{}" overflow="{}">{}</svg>)",
            width > 0 ? width : element.number("width", std::atof(box[2].c_str())),
            height > 0 ? height : element.number("height", std::atof(box[3].c_str())), viewBox,
            element.get("preserveAspectRatio", "xMidYMid"), element.get("overflow", "hidden"), content);
    }

    /// A copy of the element without its children and with its variables filled in.
    Element shell(const Element& source, const Scope& scope) const
    {
        // Parent, sheet and line are kept, so that references can still be resolved from the copy
        // and errors can name its place.
        Element element{source.name,   source.properties, source.text, {},
                        source.parent, source.sheet,      source.line};
        // Variables first, since the element's other properties may use them.
        Properties variables = scope.inherited;
        // Variables are filled from the outer scope only. One that is set to itself, such as --c
        // to var(--c), therefore takes the value from outside, and the variables of one element do
        // not see each other.
        for (auto& [name, value] : element.properties) {
            if (name.starts_with("--")) {
                value = withVariables(withFullPaths(value, source), scope.inherited, source);
                variables[name] = value;
            }
        }
        for (auto& [name, value] : element.properties)
            value = withVariables(value, variables, source);
        return element;
    }

    // Expects an element that shell has filled in, since values are handed down as they are.
    // Properties such as fill are not needed here: they are inherited through the nested groups of
    // the document.
    Scope enter(const Element& element, const Scope& outer) const
    {
        constexpr int maxDepth = 200;
        // A reference that leads back to itself would go on without end. Ordinary nesting counts
        // towards the limit as well.
        if (outer.depth > maxDepth)
            throw Error(element.where(), "this is part of its own drawing");
        Scope scope{outer.inherited, outer.depth + 1};
        for (const auto& [name, value] : element.properties)
            if (name.starts_with("--") || name.starts_with("font-") ||
                isOneOf(name, {"letter-spacing", "text-anchor", "stroke", "stroke-width"}))
                scope.inherited[name] = value;
        return scope;
    }

    TypeStyle typeStyle(const Scope& scope) const
    {
        // An element made only for its get and number, which look up a property and supply a
        // default.
        const Element values{{}, scope.inherited, {}, {}};
        const std::string weight = values.get("font-weight", "800");
        const std::string anchor = values.get("text-anchor");
        // Weights below 400 are raised to 400, and so is a word such as normal, which atoi reads
        // as 0. Text without an anchor is centred, whereas SVG would start it at x.
        return {values.get("font-family", "Dosis"),
                weight == "bold" ? 700 : std::max(std::atoi(weight.c_str()), 400),
                values.number("font-size", 30),
                values.number("letter-spacing"),
                anchor == "start" ? 0
                : anchor == "end" ? 1
                                  : 0.5,
                std::string(languages[language_].code)};
    }

    static double outlineWidth(const Scope& scope)
    {
        const Element values{{}, scope.inherited, {}, {}};
        // As in SVG, there is no outline unless a stroke is set, and its width is then 1 unless
        // another is given.
        return values.get("stroke", "none") == "none" ? 0 : values.number("stroke-width", 1);
    }

    // Draws the path twice, first only its stroke and then only its fill on top, so the inner half
    // of the outline does not thin the letters. The paint itself comes from the group around both.
    // The outline is scaled together with the letters.
    std::string lettering(const Element& element, const Lettering& set, double x, double y)
    {
        return group(
            element,
            fmt::format(
                R"svg(<g transform="translate({0} {1}) scale({2})"><path fill="none" d="{3}"/><path stroke="none" d="{3}"/></g>)svg",
                x, y, set.scale, set.path));
    }

private:
    static std::pair<double, double> numberPair(const std::string& text)
    {
        char* rest = nullptr;
        // Reads 100 40 as 100 and 40. A missing second number becomes 0, and empty text gives 0
        // twice.
        const double first = std::strtod(text.c_str(), &rest);
        return {first, std::atof(rest)};
    }

    /// A variable may be used on another sheet than the one that sets it.
    static std::string withFullPaths(const std::string& value, const Element& source)
    {
        if (!value.starts_with("url(") || value.starts_with("url(/"))
            return value;
        // On the sheet hint.svg, url(#glow) gets the full path of hint.svg before the #, and
        // url(other.svg#glow) gets the path of the folder.
        const fs::path sheet = fs::absolute(source.sheet->file);
        return "url(" + (value[4] == '#' ? sheet.string() : sheet.parent_path().string() + "/") +
               value.substr(4);
    }

    static std::string withVariables(std::string value, const Properties& variables, const Element& source)
    {
        // From the last one back, so that a fallback is filled before the variable around it.
        for (std::size_t open; (open = value.rfind("var(")) != std::string::npos;) {
            // Looks for the matching bracket, so that a fallback such as rgb(1,2,3) stays in one
            // piece. With --a unset and --b set to blue, var(--a, var(--b, red)) becomes var(--a,
            // blue) and then blue. The inner variable is filled even if --a is set, so it needs a
            // value or a fallback in either case.
            std::size_t close = open + 4;
            for (int depth = 1;
                 close < value.size() && (depth += (value[close] == '(') - (value[close] == ')')) > 0;)
                ++close;
            const std::string inside = value.substr(open + 4, close - open - 4);
            const std::size_t comma = inside.find(',');
            const auto found = variables.find(trimmed(std::string_view(inside).substr(0, comma)));
            if (found == variables.end() && comma == std::string::npos)
                throw Error(source.where(), fmt::format("nothing sets {}", inside));
            value.replace(open, close + 1 - open,
                          found != variables.end() ? found->second
                                                   : trimmed(std::string_view(inside).substr(comma + 1)));
        }
        return value;
    }

    /// Copies a gradient, clip path, mask, pattern or filter into the document, and answers its id there.
    std::string define(const Element& from, const std::string& reference, const Scope& scope)
    {
        const Element& source = sheets_.resolve(from, replaced(replaced(reference, "'", ""), "\"", ""));
        // The markup comes before the id, because writing it may add definitions of its own, which
        // the new number has to count. Equal markup shares one definition, while the same gradient
        // under other variables gives different markup and so an id of its own.
        const std::string markup = plain(source, shell(source, scope), enter(source, scope));
        const auto [entry, isNew] =
            definitionIds_.try_emplace(markup, fmt::format("d{}", definitions_.size()));
        // The id goes in right behind the opening bracket and the element's name.
        if (isNew)
            definitions_.push_back(std::string(markup).insert(1 + source.name.size(),
                                                              fmt::format(R"( id="{}")", entry->second)));
        return entry->second;
    }

    std::string attributes(const Element& element, Names leftOut)
    {
        std::string out;
        for (auto [name, value] : element.properties) {
            // An id is dropped because the same element may be written several times in one
            // document. References get the ids that define hands out instead.
            if (name.starts_with("--") || name.starts_with("data-") || name.starts_with("xmlns") ||
                name.find(':') != std::string::npos || name == "id" || isOneOf(name, leftOut))
                continue;
            // Of url(#glow), the part from the fifth character up to the bracket is passed on,
            // which is #glow.
            if (name == "href")
                value = "#" + define(element, value, current_);
            else if (value.starts_with("url("))
                value =
                    fmt::format("url(#{})", define(element, value.substr(4, value.find(')') - 4), current_));
            out += name == "mix-blend-mode" ? fmt::format(R"( style="{}:{}")", name, value)
                                            : fmt::format(R"( {}="{}")", name, xmlEscaped(value));
        }
        return out;
    }

    std::string group(const Element& element, const std::string& content)
    {
        return fmt::format("<g{}>{}</g>", attributes(element, placement), content);
    }

    std::string plain(const Element& source, const Element& element, const Scope& scope)
    {
        // While the tag and its children are written, define reads this scope for the gradients
        // they refer to. Each nested call puts back the scope it found, so it does not matter
        // which of the arguments below is evaluated first.
        const Scope outer = std::exchange(current_, scope);
        std::string markup =
            fmt::format("<{0}{1}>{2}</{0}>", element.name, attributes(element, {}), children(source, scope));
        current_ = outer;
        return markup;
    }

    std::string children(const Element& parent, const Scope& scope, Growth growth = {})
    {
        std::string out;
        // Definitions are written only where something refers to them. A colon marks an element of
        // another namespace, such as an editor's own data.
        for (const auto& child : parent.children)
            if (!isOneOf(child->name,
                         {"defs", "symbol", "style", "title", "desc", "metadata", "linearGradient",
                          "radialGradient", "clipPath", "mask", "pattern", "filter"}) &&
                child->name.find(':') == std::string::npos)
                out += write(*child, scope, growth);
        return out;
    }

    static void follow(Element& element, Growth growth)
    {
        const auto says = [&](std::string_view property, std::string_view word) {
            return element.get(property).find(word) != std::string::npos;
        };
        // A shrinking symbol may take away more than there is, so sizes stop at 0: a width of 80
        // with a growth of -100 becomes 0.
        if (says("data-stretch", "x"))
            element.properties["width"] = fmt::to_string(std::max(element.number("width") + growth.x, 0.0));
        if (says("data-stretch", "y"))
            element.properties["height"] = fmt::to_string(std::max(element.number("height") + growth.y, 0.0));
        // Comes after the stretching, so the ends stay round at the new size: 160 by 40 gives a
        // radius of 20.
        if (element.has("data-round"))
            element.properties["rx"] = element.properties["ry"] =
                fmt::to_string(std::min(element.number("width"), element.number("height")) / 2);
        // With a growth of 60, a part pinned to the right moves by 60, one pinned to the centre by
        // 30 and any other not at all. The shift stands before the element's own transform, so it
        // is not scaled or turned by it.
        if (element.has("data-pin")) {
            const auto share = [&](std::string_view edge, std::string_view centre) {
                return says("data-pin", edge) ? 1 : says("data-pin", centre) ? 0.5 : 0;
            };
            element.properties["transform"] =
                fmt::format("translate({} {}) {}", growth.x * share("right", "centre"),
                            growth.y * share("bottom", "middle"), element.get("transform"));
        }
    }

    std::string write(const Element& source, const Scope& outer, Growth growth = {})
    {
        // The shell has the filled-in properties but no children, so the source is passed along
        // with it wherever content is written.
        Element element = shell(source, outer);
        follow(element, growth);
        const Scope scope = enter(element, outer);
        if (element.name == "text")
            return caption(element, scope);
        if (element.name == "use")
            return use(element, scope);
        // The viewport gets the source and the outer scope, since it makes its own shell and
        // enters it. It leaves out x and y, which is why they are applied here.
        if (element.name == "svg")
            return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", element.number("x"),
                               element.number("y"), viewport(source, outer, 0, 0));
        // A plain group passes the growth on to what is in it.
        if (element.name == "g" && !element.has("data-pin") && (growth.x != 0 || growth.y != 0))
            return group(element, children(source, scope, growth));
        return plain(source, element, scope);
    }

    std::string use(Element& element, const Scope& scope)
    {
        const Element& target = sheets_.resolve(element, element.get("href"));
        const auto sized = [&](const Scope& inner) {
            return viewport(target, inner, element.number("width"), element.number("height"));
        };
        // The scope of the use is handed on, so variables set on it reach the target. A nested
        // sheet also takes on what its own ancestors give it. Only a sheet or a symbol heeds the
        // width and height of the use.
        const std::string content = target.name == "svg"      ? inPlace(target, scope, sized)
                                    : target.name == "symbol" ? sized(scope)
                                                              : write(target, scope);
        // As SVG has it, the position applies inside the element's own transform, so a scale there
        // also scales x and y.
        element.properties["transform"] = fmt::format("{} translate({} {})", element.get("transform"),
                                                      element.number("x"), element.number("y"));
        return group(element, content);
    }

    std::string caption(const Element& element, const Scope& scope)
    {
        std::string words = element.text;
        // A data-text replaces the words on the sheet with those of the language being written.
        if (element.has("data-text")) {
            const auto text = texts_.find(element.get("data-text"));
            if (text == texts_.end())
                throw Error(element.where(), fmt::format("there is no text [{}]", element.get("data-text")));
            words = text->second.words[language_];
        }
        const auto [width, height] = numberPair(element.get("data-fit"));
        // Half of the outline lies outside the letters on either side, so a fit of 200 with an
        // outline of 8 leaves them 192. As 0 stands for no limit in width, a room used up by the
        // outline is kept at 1.
        const double room = width > 0 ? std::max(width - outlineWidth(scope), 1.0) : 0;
        return lettering(element, typeset(replaced(words, "\\n", "\n"), typeStyle(scope), room, height),
                         element.number("x"), element.number("y"));
    }

    Sheets& sheets_;
    const Texts& texts_;
    // Counts into the list of languages and into the words of each text alike.
    std::size_t language_;
    /// The scope of the element being written, whose variables its gradients may use.
    Scope current_;
    // In the order of their ids: the first one is d0. A definition comes after those it refers to.
    std::vector<std::string> definitions_;
    // From the markup, as it was before the id was inserted, to that id.
    std::map<std::string, std::string> definitionIds_;
};

} // namespace

std::vector<Drawing> Composer::drawingsOf(const Element& picture) const
{
    const std::string name = picture.get("data-picture", picture.get("data-file"));
    // Rounded up, so that a width of 99.2 becomes 100 and no edge is cut off.
    const int width = static_cast<int>(std::ceil(picture.number("width")));
    const int height = static_cast<int>(std::ceil(picture.number("height")));
    if (width <= 0 || height <= 0)
        throw Error(picture.where(), name + " needs a width and a height");

    // A name with %d gives one drawing for each language, with that language's index in its place.
    // Any other picture is drawn once, with the words of the first language.
    const std::size_t count = name.find("%d") == std::string::npos ? 1 : languages.size();
    std::vector<Drawing> drawings;
    for (std::size_t language = 0; language < count; ++language) {
        // A new Writer each time, since the definitions of one language must not get into the
        // document of the next.
        Writer writer(sheets_, texts_, language);
        const std::string body = writer.inPlace(
            picture, {}, [&](const Writer::Scope& scope) { return writer.viewport(picture, scope, 0, 0); });
        drawings.push_back({replaced(name, "%d", std::to_string(languages[language].index)), picture.where(),
                            writer.document(width, height, body), width, height});
    }
    return drawings;
}

GlyphDrawing Composer::glyphOf(const Element& font, const std::string& character) const
{
    Writer writer(sheets_, texts_, 0);
    GlyphDrawing glyph;
    int side = 0;
    // Sets the side and the glyph's measures as it goes, so the document can only be put together
    // afterwards.
    const std::string body = writer.inPlace(font, {}, [&](const Writer::Scope& outer) {
        const Element element = writer.shell(font, outer);
        const Writer::Scope scope = writer.enter(element, outer);
        TypeStyle style = writer.typeStyle(scope);
        // Whatever the sheet says, the character is centred, because the offsets in the font file
        // are counted from the middle of the square.
        style.anchor = 0.5;
        const Lettering set = typeset(character, style);
        const double outline = Writer::outlineWidth(scope);
        // Far enough apart that a character's outline does not cover the one before it.
        glyph.advance = set.width + outline / 4;
        // A size of 40 with an outline of 4 gives a line height of 36 and a square of 88. The side
        // is always even, so its half is exact.
        glyph.lineHeight = style.size * 0.8 + outline;
        side = 2 * static_cast<int>(style.size + outline);
        // The font's dx and dy move the character away from the middle of its square, and with it
        // its place in a line.
        return writer.lettering(element, set, side / 2 + element.number("dx"),
                                side / 2 + element.number("dy"));
    });
    glyph.drawing = {character, font.where(), writer.document(side, side, body), side, side};
    return glyph;
}

} // namespace bake
