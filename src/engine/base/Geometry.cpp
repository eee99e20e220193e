/*
 * Builds, applies and inverts affine transforms kept as two axis vectors and an offset.
 */
#include "engine/base/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

Transform Transform::placing(Vec2 position, float rotation, Vec2 scale, Vec2 pivot)
{
    Transform result{{scale.x, 0}, {0, scale.y}, {0, 0}};
    if (rotation != 0) {
        const float sine = std::sin(glm::radians(rotation));
        const float cosine = std::cos(glm::radians(rotation));
        // Clockwise with y up: at 90 degrees the x axis becomes (0, -1).
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // The offset is still zero here, so `apply` gives the pivot after scaling and turning only.
    result.offset = position - result.apply(pivot);
    return result;
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    // An edge vector that points left or down moves the lower left corner by its negative part.
    return {apply(rect.origin) + glm::min(across, 0.f) + glm::min(up, 0.f), {extent.x, extent.y}};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {1e30f, 1e30f}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    // Again relies on the zero offset, to send the old offset through the inverted axes alone.
    result.offset = -result.apply(offset);
    return result;
}

} // namespace engine
