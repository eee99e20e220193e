/*
 * Turns the sheets into drawings, and the drawings into the textures, frame lists and bitmap fonts
 * of the package. Composing picks the sheets, has their pictures and glyphs written as SVG and
 * sorts them into an Art, where clashing names are refused. Baking then renders and packs that
 * Art, with one job for each atlas and loose image and a single one for the fonts. Drawings and
 * their placements are matched by index, so their order must not change between packing and
 * writing the lists.
 */
#include "Art.h"

#include "Pixels.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glib.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// All bitmap fonts share it, so that numbers in several styles are drawn together.
constexpr std::string_view fontPage = "digits.png";

std::vector<GlyphDrawing> glyphsOf(const Element& font, const Composer& composer)
{
    // The space is always among them, so a font has at least one glyph. The set also drops
    // repeated characters.
    std::set<std::string> characters{" "};
    for (const char* c = font.text.c_str(); *c; c = g_utf8_next_char(c))
        characters.emplace(c, static_cast<const char*>(g_utf8_next_char(c)));

    std::vector<GlyphDrawing> glyphs;
    for (const std::string& character : characters)
        glyphs.push_back(composer.glyphOf(font, character));

    // Digits of one width keep a changing number from jittering.
    const auto isDigit = [](const GlyphDrawing& glyph) { return g_ascii_isdigit(glyph.drawing.name[0]); };
    double widest = 0;
    for (const GlyphDrawing& glyph : glyphs)
        widest = std::max(widest, isDigit(glyph) ? glyph.advance : 0);
    // Digits with advances of 18, 21 and 20 all get 21, while a comma keeps its own.
    for (GlyphDrawing& glyph : glyphs)
        glyph.advance = isDigit(glyph) ? widest : glyph.advance;
    return glyphs;
}

std::string frameList(const std::vector<Drawing>& drawings, const PackedTexture& packed)
{
    std::string xml = fmt::format("<frames version=\"1\" textureWidth=\"{}\" textureHeight=\"{}\">\n",
                                  packed.image.width, packed.image.height);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Placement& at = packed.placements[i];
        xml += fmt::format("  <frame name=\"{}\" x=\"{}\" y=\"{}\" w=\"{}\" h=\"{}\" left=\"{}\" top=\"{}\" "
                           "width=\"{}\" height=\"{}\"/>\n",
                           xmlEscaped(drawings[i].name), at.x, at.y, at.w, at.h, at.left, at.top,
                           drawings[i].width, drawings[i].height);
    }
    return xml + "</frames>\n";
}

// Cuts off what follows the last colon of each place: hint.svg:12 and hint.svg:40 both give
// hint.svg, which is listed once.
std::set<std::string> sheetsOf(const std::vector<Drawing>& drawings)
{
    std::set<std::string> sheets;
    for (const Drawing& drawing : drawings)
        sheets.insert(drawing.where.substr(0, drawing.where.rfind(':')));
    return sheets;
}

void bakeAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const engine::TextureKey& key,
               const Cache& cache, Package& package)
{
    // The cached result is looked up by these inputs. Anything new that changes the bytes made
    // below has to be added here too, or an older result could be used in its place.
    std::string inputs = fmt::format("{} {}", atlas, key);
    for (const Drawing& drawing : drawings)
        inputs += drawing.name + drawing.svg;

    // The frame list, a zero byte and the texture.
    const std::string both = cache.get(inputs, [&] {
        // Sized beforehand, so that each job writes to a slot of its own.
        std::vector<Image> pictures(drawings.size());
        parallelFor(drawings.size(), [&](std::size_t i) { pictures[i] = render(drawings[i], cache); });
        const PackedTexture packed =
            pack(pictures, fmt::format("{} ({})", atlas, fmt::join(sheetsOf(drawings), ", ")));
        std::string bytes = frameList(drawings, packed) + '\0';
        if (isSkeleton(atlas))
            return bytes + encodePng(packed.image);
        const auto archive = engine::encodeTextureArchive(packed.image, key);
        return bytes.append(archive.begin(), archive.end());
    });
    // The frame list is text without a zero byte, but the texture may contain some, so the first
    // one is the boundary.
    const std::size_t zero = both.find('\0');
    package.put(atlas + ".plist", std::string_view(both).substr(0, zero));
    package.put(atlas + (isSkeleton(atlas) ? ".png" : ".pvr.ccz"), std::string_view(both).substr(zero + 1));
}

void bakeFonts(const Art& art, const Cache& cache, Package& package)
{
    // Glyphs are collected font by font. The loop that writes the font files goes through the
    // fonts in the same order with one iterator over the placements, which is not reset between
    // fonts.
    std::vector<const Drawing*> drawings;
    for (const auto& [name, glyphs] : art.fonts)
        for (const GlyphDrawing& glyph : glyphs)
            drawings.push_back(&glyph.drawing);
    std::vector<Image> pictures(drawings.size());
    parallelFor(drawings.size(), [&](std::size_t i) { pictures[i] = render(*drawings[i], cache); });
    const PackedTexture page = pack(pictures, "the bitmap fonts' page");
    package.put(fmt::format("bmFont/{}", fontPage), encodePng(page.image));

    auto at = page.placements.begin();
    for (const auto& [name, glyphs] : art.fonts) {
        // The first glyph can speak for the whole font, since the line height comes from the
        // font's size and outline alone.
        const long lineHeight = std::lround(glyphs[0].lineHeight);
        std::string text =
            fmt::format("info face=\"{0}\" size={1}\ncommon lineHeight={1} base={1} scaleW={2} scaleH={3} "
                        "pages=1\npage id=0 file=\"{4}\"\nchars count={5}\n",
                        fs::path(name).stem().string(), lineHeight, page.image.width, page.image.height,
                        fontPage, glyphs.size());
        for (const GlyphDrawing& glyph : glyphs) {
            const long advance = std::lround(glyph.advance);
            // A glyph is drawn around the middle of its square, so offsets are counted from there.
            // In a square of 88, a glyph packed with left 30 and top 20, an advance of 28 and a
            // line height of 36 gets the offsets 30 - 44 + 14 = 0 and 20 - 44 + 18 = -6.
            const int centre = glyph.drawing.width / 2;
            text += fmt::format(
                "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                g_utf8_get_char(glyph.drawing.name.c_str()), at->x, at->y, at->w, at->h,
                at->left - centre + advance / 2, at->top - centre + lineHeight / 2, advance);
            ++at;
        }
        package.put(name, text);
    }
}

} // namespace

bool isSkeleton(const std::string& atlas)
{
    return atlas.starts_with("skeleton/");
}

Art composeArt(const fs::path& sources, const Texts& texts, const std::string& only)
{
    Sheets sheets(sources / "art");
    // A sheet may be given by any longer path, as a shell completes it.
    const std::string path = only.substr(only.find("art/") == std::string::npos ? 0 : only.rfind("art/"));
    std::vector<const Element*> pictures, fonts;
    for (const fs::path& file : filesIn(sources / "art", ".svg")) {
        // When nothing is asked for in particular, the empty path is found in every file name, and
        // all sheets are taken whole.
        const bool whole = file.lexically_relative(sources).string().find(path) != std::string::npos;
        // What was asked for may also be an atlas. A sheet whose text lacks that name in double
        // quotes is passed over without being loaded.
        if (!whole && readFile(file).find('"' + only + '"') == std::string::npos)
            continue;
        const Sheet& sheet = sheets.load(file);
        // A whole sheet gives all its pictures. For an atlas, only the pictures that belong to it
        // are taken, and neither loose images nor fonts.
        std::ranges::copy_if(sheet.pictures, std::back_inserter(pictures), [&](const Element* picture) {
            return whole || (picture->has("data-picture") && picture->nearest("data-atlas") == only);
        });
        if (whole)
            fonts.insert(fonts.end(), sheet.fonts.begin(), sheet.fonts.end());
    }
    if (!only.empty() && pictures.empty() && fonts.empty())
        throw Error(only, "no sheet or atlas of that name has any pictures");

    const Composer composer(sheets, texts);
    // Results land at the index of their picture, so the order below is that of the sheets,
    // whichever job ends first.
    std::vector<std::vector<Drawing>> drawings(pictures.size());
    parallelFor(pictures.size(), [&](std::size_t i) { drawings[i] = composer.drawingsOf(*pictures[i]); });
    std::vector<std::vector<GlyphDrawing>> glyphs(fonts.size());
    parallelFor(fonts.size(), [&](std::size_t i) { glyphs[i] = glyphsOf(*fonts[i], composer); });

    Art art;
    // The first word of a line makes an atlas that is still empty, and the check further down
    // relies on it being there. Skeleton atlases need no line: they come into being with their
    // first drawing.
    for (const std::string& line : split(readFile(sources / "art/atlases.txt"), '\n'))
        if (!line.empty() && line[0] != '#')
            art.atlases[split(line, ' ')[0]];

    // The kind keeps the two sorts of names apart, so a frame may be called the same as a file.
    // Loose images and fonts share one kind, because both are put into the package under their own
    // names.
    std::map<std::string, std::string> sourceOf;
    const auto claim = [&](const std::string& kind, const std::string& name, const std::string& where) {
        if (const auto [first, isNew] = sourceOf.try_emplace(kind + ':' + name, where); !isNew)
            throw Error(where, fmt::format("{} is already drawn at {}", name, first->second));
    };
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const bool loose = !pictures[i]->has("data-picture");
        const std::string atlas = pictures[i]->nearest("data-atlas");
        if (!loose && !isSkeleton(atlas) && !art.atlases.contains(atlas))
            throw Error(pictures[i]->where(), fmt::format("'{}' is not an atlas of art/atlases.txt", atlas));
        // A picture with a name for each language has several drawings. Each claims its name
        // before it is moved away.
        for (Drawing& drawing : drawings[i]) {
            // The game finds a frame by its name alone, whichever atlas or skeleton it came with.
            claim(loose ? "file" : "frame", drawing.name, drawing.where);
            (loose ? art.looseImages : art.atlases[atlas]).push_back(std::move(drawing));
        }
    }
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        claim("file", fonts[i]->get("data-font"), fonts[i]->where());
        art.fonts[fonts[i]->get("data-font")] = std::move(glyphs[i]);
    }
    return art;
}

void bakeArt(const Art& art, const engine::TextureKey& key, const Cache& cache, Package& package)
{
    // The jobs hold references into the art, which has to stay in place until they have run. They
    // may put files into the package at the same time, and those for fonts and atlases start a
    // parallelFor inside this one.
    std::vector<std::function<void()>> jobs{[&] { bakeFonts(art, cache, package); }};
    for (const auto& atlas : art.atlases)
        jobs.emplace_back([&] { bakeAtlas(atlas.first, atlas.second, key, cache, package); });
    for (const Drawing& image : art.looseImages)
        jobs.emplace_back([&] {
            package.put(image.name,
                        cache.get("png" + image.svg, [&] { return encodePng(render(image, cache)); }));
        });
    parallelFor(jobs.size(), [&](std::size_t i) { jobs[i](); });
}

} // namespace bake
