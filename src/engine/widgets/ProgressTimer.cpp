/*
 * Draws part of a sprite frame by cutting its trimmed rectangle with half-planes and filling what
 * remains as a fan of triangles. The setters just store values; the cuts are worked out anew at
 * each draw from the stored percentage, so a change shows at the next one. A bar is one piece with
 * four cuts along the axes, a sweep one or two pieces with two cuts through the centre.
 */
#include "engine/widgets/ProgressTimer.h"

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// A convex part of a picture: its rectangle, cut by at most four lines.
class Piece {
public:
    explicit Piece(const Rect& rect)
        : corners_{{{rect.minX(), rect.minY()},
                    {rect.maxX(), rect.minY()},
                    {rect.maxX(), rect.maxY()},
                    {rect.minX(), rect.maxY()}}}
    {
    }

    /// Keeps the side of the line through `point` that `normal` points to.
    Piece& cut(Vec2 point, Vec2 normal)
    {
        // `add` overwrites the corners from the front, so the walk needs a copy. An empty piece
        // skips the loop, and with it the division by a `count` of 0.
        const auto before = corners_;
        const std::size_t count = std::exchange(count_, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = before[i], to = before[(i + 1) % count];
            const float fromSide = glm::dot(from - point, normal), toSide = glm::dot(to - point, normal);
            if (fromSide >= 0)
                add(from);
            // A corner on the line gives a product of 0 and is kept once, by the test above. With
            // distances of 30 and -10 the new corner lies 30 / 40, or 0.75, of the way along the
            // edge.
            if (fromSide * toSide < 0)
                add(from + (to - from) * (fromSide / (fromSide - toSide)));
        }
        return *this;
    }

    void draw(Renderer& renderer, const SpriteFrame& frame, const DrawState& state) const
    {
        const auto vertex = [&](Vec2 corner) {
            const Vec2 share = (corner - frame.trimmed.origin) / frame.trimmed.size.at(1, 1);
            return Vertex{state.toWorld.apply(corner),
                          frame.uvBottomLeft + (frame.uvTopRight - frame.uvBottomLeft) * share, state.tint()};
        };
        for (std::size_t i = 2; i < count_; ++i) {
            const std::array triangle{vertex(corners_[0]), vertex(corners_[i - 1]), vertex(corners_[i])};
            renderer.drawTriangles(frame.texture, Blend::Normal, triangle);
        }
    }

private:
    void add(Vec2 corner)
    {
        if (count_ < corners_.size())
            corners_[count_++] = corner;
    }

    std::array<Vec2, 8> corners_;
    std::size_t count_ = 4;
};

} // namespace

ProgressTimer::ProgressTimer(std::string_view frameName, Type type) : type_(type)
{
    setAnchor(Anchor::middle);
    setFrame(frameName);
}

void ProgressTimer::setFrame(std::string_view frameName)
{
    frame_ = &assets().frame(frameName);
    setSize(frame_->size);
}

void ProgressTimer::setPercentage(float percentage)
{
    // NaN fails the comparison too and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state)
{
    // `Piece::draw` divides by the trimmed size, so neither side may be 0.
    if (!frame_->texture || percentage_ == 0 || frame_->trimmed.size.width <= 0 ||
        frame_->trimmed.size.height <= 0)
        return;
    const float share = percentage_ / 100;

    if (type_ == Type::Bar) {
        const Vec2 whole = frame_->size.at(1, 1);
        // At 25 % with a rate of (1, 0), a picture 100 wide shows 25 at full height. A midpoint of
        // 0.5 puts half of the other 75 on the left: 37.5 to 62.5.
        const Vec2 shown = whole * (1.f - changeRate_ * (1 - share));
        const Vec2 low = (whole - shown) * midpoint_;
        Piece(frame_->trimmed)
            .cut(low, {1, 0})
            .cut(low, {0, 1})
            .cut(low + shown, {-1, 0})
            .cut(low + shown, {0, -1})
            .draw(renderer, *frame_, state);
        return;
    }

    // A sweep of more than half a turn is not convex, so each half is a piece of its own.
    const auto sweepDirection = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        // The normal of the clock hand at `turns`, pointing the way the sweep goes: (1, 0) at
        // twelve o'clock keeps the right half. The end of the sweep is cut with the opposite
        // normal.
        return Vec2{reversed_ ? -std::cos(angle) : std::cos(angle), -std::sin(angle)};
    };
    const Vec2 centre = frame_->size.centre();
    // A share of 0.75 gives the pieces 0 to 0.5 and 0.5 to 0.75.
    for (const float from : {0.f, 0.5f})
        if (share > from)
            Piece(frame_->trimmed)
                .cut(centre, sweepDirection(from))
                .cut(centre, -sweepDirection(std::min(share, from + 0.5f)))
                .draw(renderer, *frame_, state);
}

} // namespace engine
