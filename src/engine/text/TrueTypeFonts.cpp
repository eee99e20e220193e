/*
 * Opens TrueType fonts and draws their glyphs with FreeType when they are first asked for. A
 * typeface finds the face for each character, its own or the common fallback, and remembers it
 * with its advance in ems. To draw, it loads the outline at the wanted size, thickens it for an
 * outline style, renders it and stores the result in the atlas that all typefaces share. The faces
 * belong to the shared library, so fonts must not be used after the `TrueTypeFonts` that opened
 * them is gone.
 */
#include "engine/text/TrueTypeFonts.h"

#include "engine/assets/Assets.h"
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view fallbackFile = "fonts/fallback.ttc";
/// In ems. The words of a condensed font run together with less, above all when they are outlined.
constexpr float narrowestSpace = 0.24f;
constexpr float invertedMarkDrop = 0.17f;
constexpr int regularWeight = 400;
/// How much thicker, in ems, the fallback's strokes get for each step of weight above regular. Dense
/// characters clog when they are made as heavy as Latin letters.
constexpr float emboldeningPerWeight = 0.035f / 400;

/// Sizes are rounded to quarters of a pixel, so that near ones share their glyphs.
int quarterPixels(float pixels, int max)
{
    // 12.1 pixels become 48 quarters. The limit also keeps the number within its bits of the atlas
    // key.
    return static_cast<int>(std::lround(std::clamp(pixels * 4, 0.f, static_cast<float>(max))));
}

int weightOf(FT_Face face)
{
    const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // Weights below regular count as regular, so the emboldening is never negative; a font without
    // the table is taken as regular too.
    return table ? std::clamp<int>(table->usWeightClass, regularWeight, 900) : regularWeight;
}

} // namespace

// What the typefaces have in common: the FreeType library, the fallback face and the atlas. Each
// holds a reference to it.
struct TrueTypeFonts::Shared {
    Shared(std::filesystem::path packagePath, Assets& owner) : package(std::move(packagePath)), assets(owner)
    {
    }
    /// Closes the faces too.
    ~Shared() { FT_Done_FreeType(library); }

    FT_Face openFace(std::string_view file)
    {
        FT_Face face = nullptr;
        // The library is started by the first font opened. Only the first face of a collection is
        // used.
        if ((library || FT_Init_FreeType(&library) == 0) &&
            FT_New_Face(library, (package / file).c_str(), 0, &face) == 0 && FT_IS_SCALABLE(face) &&
            face->units_per_EM > 0)
            return face;
        assets.reportMissing(file, "not found, or not a font");
        return nullptr;
    }

    FT_Face fallback()
    {
        // A failed opening is remembered as a null face, so a missing fallback is looked for and
        // reported once.
        if (!fallbackFace)
            fallbackFace = openFace(fallbackFile);
        return *fallbackFace;
    }

    std::filesystem::path package;
    Assets& assets;
    FT_Library library = nullptr;
    std::optional<FT_Face> fallbackFace;
    GlyphAtlas atlas;
    std::uint16_t fontCount = 0;
};

// One opened face with its memory of characters. Its number sets its glyphs apart in the atlas.
class TrueTypeFonts::Typeface : public Font {
public:
    Typeface(Shared& shared, FT_Face face)
        : shared_(shared), face_(face), id_(shared.fontCount++),
          emboldening_(static_cast<float>(weightOf(face) - regularWeight) * emboldeningPerWeight)
    {
        // Numbers change while the game runs, and should then find everything ready.
        for (const char character : std::string_view("0123456789:/+"))
            source(character);
    }

    float lineHeight() const override { return inEms(face_, face_->ascender - face_->descender); }
    float ascent() const override { return inEms(face_, face_->ascender); }
    float advance(char32_t character) override { return source(character).advance; }
    bool isScalable() const override { return true; }

    const SpriteFrame* glyph(char32_t character, GlyphStyle style, Renderer& renderer) override
    {
        const int size = quarterPixels(style.pixelsPerUnit, 0xfff);
        const int outline = quarterPixels(style.outlinePixels, 0xff);
        // From the top: 16 bits of font number, 12 of size from bit 32, 8 of outline from bit 24,
        // and the character below. Fallback glyphs go under this font's number as well, since
        // their thickness depends on its weight.
        const auto key = GlyphAtlas::Key{id_} << 48 | GlyphAtlas::Key(size << 8 | outline) << 24 | character;
        if (const SpriteFrame* known = shared_.atlas.find(key))
            return known;

        // Stays empty when the shape cannot be made or rendered; the atlas stores that too, so the
        // attempt is not repeated.
        GlyphAtlas::Bitmap bitmap;
        // Quarter pixels times 16 are 64ths: 48 quarters become 768, or 12 pixels.
        FT_Glyph shape = outlineOf(source(character), size * 16);
        if (shape && outline > 0)
            grow(shape, outline * 16);
        // On success the outline is freed and `shape` becomes the bitmap glyph; on failure it
        // stays as it was. Either way `shape` is still to be freed.
        if (shape && FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
            bitmap = {drawn.bitmap.buffer,
                      drawn.bitmap.pitch,
                      static_cast<int>(drawn.bitmap.width),
                      static_cast<int>(drawn.bitmap.rows),
                      drawn.left,
                      drawn.top};
        }
        // The bitmap's rows belong to `shape`, so they must be copied into the atlas before it is
        // freed.
        const SpriteFrame* added = shared_.atlas.add(key, bitmap, renderer);
        FT_Done_Glyph(shape);
        return added;
    }

private:
    /// Where a character's glyph comes from.
    struct Source {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
        /// In ems.
        float drop = 0;
    };

    static float inEms(FT_Face face, long units)
    {
        return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }

    // Finds the face, index and advance once per character. The reference stays good as the map
    // grows, since its entries do not move.
    const Source& source(char32_t character)
    {
        const auto [entry, isNew] = sources_.try_emplace(character);
        Source& found = entry->second;
        if (isNew) {
            // As in the baked captions: a zero without the fonts' dot, and inverted marks that hang below the
            // line.
            found = {face_, FT_Get_Char_Index(face_, character == '0' ? 'O' : character)};
            found.drop = character == U'¡' || character == U'¿' ? invertedMarkDrop : 0;
            // Index 0 means that the face lacks the character. The fallback is asked for the
            // character itself, and the assignment also resets the drop.
            if (FT_Face fallback = found.index == 0 ? shared_.fallback() : nullptr)
                found = {fallback, FT_Get_Char_Index(fallback, character)};
            FT_Fixed units = 0;
            // Unscaled font units make the advance independent of the size drawn; a failure leaves
            // it 0.
            FT_Get_Advance(found.face, found.index, FT_LOAD_NO_SCALE, &units);
            found.advance = std::max(inEms(found.face, units), character == ' ' ? narrowestSpace : 0);
        }
        return found;
    }

    /// Sizes are in 64ths of a pixel. Null when the font's data for the glyph is broken.
    FT_Glyph outlineOf(const Source& from, int size) const
    {
        // The slot belongs to the face and is overwritten by the next load, so the outline is
        // altered in place and then copied out.
        FT_GlyphSlot slot = from.face->glyph;
        if (FT_Set_Char_Size(from.face, 0, size, 72, 72) != 0 ||
            FT_Load_Glyph(from.face, from.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            slot->format != FT_GLYPH_FORMAT_OUTLINE)
            return nullptr;
        // Only fallback glyphs are thickened, to suit this font. At weight 700 that is 0.02625 em:
        // 54 64ths at 32 pixels. The outline grows up and to the right, so moving it back by half,
        // 27, centres it on its old place.
        if (from.face != face_) {
            const FT_Pos strength = std::lround(static_cast<float>(size) * emboldening_);
            FT_Outline_Embolden(&slot->outline, strength);
            FT_Outline_Translate(&slot->outline, -strength / 2, -strength / 2);
        }
        // y runs upwards, so a drop is negative: 0.17 em at 32 pixels is 348 64ths, over 5 pixels.
        FT_Outline_Translate(&slot->outline, 0, -std::lround(static_cast<float>(size) * from.drop));
        FT_Glyph shape = nullptr;
        FT_Get_Glyph(slot, &shape);
        return shape;
    }

    // Replaces the shape by its outer border, `radius` 64ths of a pixel further out. If the
    // stroker fails, the shape stays as it was and is drawn without growth.
    void grow(FT_Glyph& shape, int radius) const
    {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(shared_.library, &stroker) != 0)
            return;
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph grown = shape;
        // The stroked glyph is a new one, since the call is told not to destroy its input; the old
        // is freed only once the new has taken its place.
        if (FT_Glyph_StrokeBorder(&grown, stroker, false, false) == 0)
            FT_Done_Glyph(std::exchange(shape, grown));
        FT_Stroker_Done(stroker);
    }

    Shared& shared_;
    FT_Face face_;
    std::uint16_t id_;
    float emboldening_;
    std::unordered_map<char32_t, Source> sources_;
};

TrueTypeFonts::TrueTypeFonts(std::filesystem::path package, Assets& assets)
    : shared_(std::make_unique<Shared>(std::move(package), assets))
{
}

TrueTypeFonts::~TrueTypeFonts() = default;

std::unique_ptr<Font> TrueTypeFonts::open(std::string_view file)
{
    FT_Face face = shared_->openFace(file);
    // On failure the caller gets null, and `openFace` has already reported the file.
    return face ? std::make_unique<Typeface>(*shared_, face) : nullptr;
}

} // namespace engine
