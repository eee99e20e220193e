/*
 * Packs glyph bitmaps into one texture, left to right on shelves as high as their tallest glyph.
 * Callers try `find` first and `add` on a miss. A full texture is emptied and filled again from
 * the start, which ends all frames handed out before.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/assets/FrameList.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int atlasWidth = 1024;
constexpr int atlasHeight = 2048;
/// Clear pixels around a glyph. The inner ring is drawn with it, so that its edge stays soft when it is
/// scaled; the outer keeps its neighbours out.
constexpr int margin = 2;

} // namespace

const SpriteFrame* GlyphAtlas::find(Key key) const
{
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : &found->second;
}

const SpriteFrame* GlyphAtlas::add(Key key, const Bitmap& bitmap, Renderer& renderer)
{
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    // A glyph without pixels, such as a space, is stored as an empty frame, so that the next
    // `find` succeeds.
    if (bitmap.width == 0 || width > atlasWidth || height > atlasHeight)
        return &glyphs_[key];
    if (!texture_)
        texture_.emplace(atlasWidth, atlasHeight);

    if (x_ + width > atlasWidth) {
        shelfTop_ += shelfHeight_;
        x_ = shelfHeight_ = 0;
    }
    if (shelfTop_ + height > atlasHeight) {
        // What was queued with the old glyphs must be drawn before their pixels are painted over.
        renderer.flush();
        glyphs_.clear();
        x_ = shelfTop_ = shelfHeight_ = 0;
    }

    std::uint8_t* const shelf = texture_->paintRows(shelfTop_, height);
    const auto pixel = [&](int x, int y) { return shelf + std::ptrdiff_t{4} * (y * atlasWidth + x_ + x); };
    // After a fresh start old glyphs may lie here, so the margins are cleared too.
    for (int y = 0; y < height; ++y)
        std::fill_n(pixel(0, y), 4 * width, 0);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            std::fill_n(pixel(x + margin, y + margin), 4, bitmap.rows[y * bitmap.pitch + x]);

    SpriteFrame& glyph = glyphs_[key];
    // A bitmap 8 wide takes 12 pixels, of which the frame covers the inner 10.
    glyph = cutFrame(*texture_, x_ + 1, shelfTop_ + 1, width - 2, height - 2);
    // Turns the top left corner into the bottom left, one ring further out: top 7 and height 9
    // give -3.
    glyph.trimmed.origin = Vec2(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    x_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return &glyph;
}

} // namespace engine
