// Points, sizes, rectangles and affine transforms. The origin is at the bottom left and y points up.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the size.
    constexpr Vec2 at(float fractionX, float fractionY) const
    {
        return {width * fractionX, height * fractionY};
    }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    Vec2 centre() const { return origin + size.centre(); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const
    {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    /// Rectangles that only touch intersect too.
    constexpr bool intersects(const Rect& other) const
    {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
};

namespace Anchor {
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 middleBottom{0.5f, 0};
inline constexpr Vec2 bottomRight{1, 0};
inline constexpr Vec2 middleLeft{0, 0.5f};
inline constexpr Vec2 middle{0.5f, 0.5f};
inline constexpr Vec2 middleRight{1, 0.5f};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 middleTop{0.5f, 1};
inline constexpr Vec2 topRight{1, 1};
} // namespace Anchor

/// Maps p to `xAxis * p.x + yAxis * p.y + offset`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset{0, 0};

    /// Scales and turns (clockwise, in degrees) about `pivot`, then puts the pivot at `position`.
    static Transform placing(Vec2 position, float rotation, Vec2 scale, Vec2 pivot = {0, 0});

    Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + offset; }
    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    /// A transform that has collapsed to a line or a point inverts to one that maps everything far away.
    Transform inverse() const;

    /// The transform that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.offset)};
    }
};

} // namespace engine
