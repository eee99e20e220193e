/*
 * Lays text out in the font's own units and turns these into points with fontSize_ * fittedScale_.
 * A change of text, box or limit runs layOut, which breaks the lines, finds fittedScale_ and sets
 * the node's size. Drawing reuses that layout and walks a pen over its characters, once for the
 * outline if there is one and once for the text.
 */
#include "engine/widgets/Label.h"

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

/// Wrapped text that is too high is laid out again, a little smaller each time.
constexpr float shrinkStep = 0.96f;
constexpr float smallestWrappedScale = 0.3f;

/// The share of the spare room that lies before the text.
template <class Alignment>
float shareBefore(Alignment alignment)
{
    // Relies on the order of the enumerators: the first gives 0, the middle one 0.5 and the last
    // 1.
    return static_cast<float>(alignment) / 2;
}

/// The scale at which `length` fits `limit`, where 0 is no limit.
float scaleToFit(float length, float limit)
{
    // A length of 200 under a limit of 150 gives 0.75; what already fits is never enlarged.
    return limit > 0 && length > limit ? limit / length : 1;
}

} // namespace

Label* Label::create(std::string_view text, std::string_view fontFile, float fontSize)
{
    return engine::create<Label>(assets().trueTypeFont(fontFile), fontSize, text, Align::Left);
}

Label* Label::withBitmapFont(std::string_view fontFile, std::string_view text, Align align)
{
    return engine::create<Label>(assets().bitmapFont(fontFile), 1.f, text, align);
}

Label::Label(Font& font, float fontSize, std::string_view text, Align align)
    : font_(font), fontSize_(std::max(fontSize, 1.f)), align_(align)
{
    setAnchor(Anchor::middle);
    setText(text);
}

void Label::setText(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    layout_.setText(text_, font_);
    layOut();
}

void Label::setAlignment(Align align, VerticalAlign vertical)
{
    // No new layout is needed, since only drawGlyphs reads the alignment.
    align_ = align;
    verticalAlign_ = vertical;
}

void Label::setBox(Size box)
{
    box_ = box;
    layOut();
}

void Label::shrinkToFit(Size limit)
{
    limit_ = limit;
    layOut();
}

void Label::setOutline(Color3 color, float width)
{
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::layOut()
{
    // Reads fittedScale_ and the line count afresh at each call, so its result follows every new
    // line break and scale below.
    const auto textSize = [&] {
        return Vec2{layout_.width(), font_.lineHeight() * static_cast<float>(lineCount())} *
               (fontSize_ * fittedScale_);
    };
    for (fittedScale_ = 1;; fittedScale_ *= shrinkStep) {
        // Smaller text gets more units to a line: a box of 100 at font size 20 breaks at 5 units,
        // and at about 5.2 after one step.
        layout_.breakLines(box_.width / (fontSize_ * fittedScale_));
        // Without a box width there is no wrapping that a smaller scale could improve, so one pass
        // is enough. Otherwise the search ends when the height fits or the scale has dropped below
        // the smallest.
        if (box_.width <= 0 || scaleToFit(textSize().y, limit_.height) == 1 ||
            fittedScale_ < smallestWrappedScale)
            break;
    }
    // Covers what wrapping could not solve, such as a single long word or unwrapped text. The line
    // breaks stay as they are.
    fittedScale_ *= std::min(scaleToFit(textSize().x, limit_.width), scaleToFit(textSize().y, limit_.height));
    setSize({box_.width > 0 ? box_.width : textSize().x, box_.height > 0 ? box_.height : textSize().y});
}

void Label::draw(Renderer& renderer, const DrawState& state)
{
    // The outline goes first so that the text lies on top of it.
    if (outlineWidth_ > 0 && font_.isScalable())
        drawGlyphs(renderer, state.toWorld, premultiplied(outlineColor_, state.opacity), outlineWidth_);
    drawGlyphs(renderer, state.toWorld, state.tint(), 0);
}

void Label::drawGlyphs(Renderer& renderer, const Transform& toWorld, Color4 color, float outline)
{
    const float pointsPerUnit = fontSize_ * fittedScale_;
    const Vec2 density = renderer.pixelsPerPoint();
    // Glyphs are asked for in surface pixels: size 20 at a density of 2 makes a glyph for 40,
    // which glyphScale brings back to 20 points.
    const GlyphStyle style{pointsPerUnit * density.y, outline * fittedScale_ * density.y};

    // Glyphs made for the surface are sharpest when they lie exactly on its pixels.
    const bool snaps = font_.isScalable() && toWorld.xAxis == Vec2{1, 0} && toWorld.yAxis == Vec2{0, 1};
    const auto snapped = [&](Vec2 point) { return snaps ? glm::round(point * density) / density : point; };
    const Transform labelToWorld{toWorld.xAxis, toWorld.yAxis, snapped(toWorld.offset)};
    const Vec2 glyphScale = font_.isScalable() ? 1.f / density : Vec2{pointsPerUnit};

    const float lineHeight = font_.lineHeight() * pointsPerUnit;
    const float spareHeight = height() - lineHeight * static_cast<float>(lineCount());
    // The pen runs on the baseline and y points up. In a height of 100, one centred line of 20
    // leaves 80 spare, so its top lies at 60 and the baseline one ascent lower.
    Vec2 pen{0, height() - spareHeight * shareBefore(verticalAlign_) - font_.ascent() * pointsPerUnit};
    for (const TextLayout::Line& line : layout_.lines()) {
        pen.x = (width() - line.width * pointsPerUnit) * shareBefore(align_);
        for (const auto [code, advance] : layout_.characters(line)) {
            if (const SpriteFrame* glyph = font_.glyph(code, style, renderer)) {
                // Only the glyph's place is rounded, never the pen, so rounding errors do not add
                // up along the line.
                const Transform toLabel{{glyphScale.x, 0}, {0, glyphScale.y}, snapped(pen)};
                renderer.drawFrame(*glyph, labelToWorld * toLabel, color);
            }
            pen.x += advance * pointsPerUnit;
        }
        pen.y -= lineHeight;
    }
}

} // namespace engine
