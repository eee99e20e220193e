/*
 * Records where the node has been and draws that path as a strip of textured quads. Each advance
 * ages the points, drops those that have faded and then adds the current position if it lies far
 * enough from the newest one. Drawing needs at least two points and leaves the path unchanged.
 */
#include "engine/widgets/MotionStreak.h"

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

/// One point a frame for a second; a slower fade lets the path grow.
constexpr std::size_t usualPathLength = 64;

} // namespace

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                                   std::string_view imageFile)
{
    auto* streak =
        engine::create<MotionStreak>(fadeSeconds, minSegment, strokeWidth, assets().image(imageFile));
    streak->setColor(color);
    return streak;
}

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, const SpriteFrame& picture)
    : fadeSeconds_(fadeSeconds), minSegment_(minSegment), strokeWidth_(strokeWidth), picture_(picture)
{
    path_.reserve(usualPathLength);
    schedule(&MotionStreak::advance);
}

void MotionStreak::advance(float seconds)
{
    for (Point& point : path_)
        point.age += seconds;
    std::erase_if(path_, [&](const Point& point) { return point.age >= fadeSeconds_; });
    // A streak that was never placed would trail in from the corner.
    if (path_.empty() && position() == Vec2{0, 0})
        return;
    // Distance is measured from the last stored point, so slow movement adds up: with a minimum of
    // 3, steps of 2 store a point at every second step.
    if (path_.empty() || glm::distance(path_.back().position, position()) >= minSegment_)
        path_.push_back({position(), 0});
}

void MotionStreak::draw(Renderer& renderer, const DrawState& state)
{
    if (path_.size() < 2 || !picture_.texture)
        return;
    // Takes the node's own transform out again, because the points are in the parent's space and
    // must not move along with the node.
    const Transform parentToWorld = state.toWorld * toParentTransform().inverse();
    const std::size_t last = path_.size() - 1;

    // The picture's width lies across the ribbon and its height along it, with its top at the tail.
    const auto crossSection = [&](std::size_t i) {
        const Point& point = path_[i];
        // Runs from the previous point to the next, which smooths the corners; the two ends use
        // themselves in place of the missing neighbour.
        const Vec2 heading = path_[std::min(i + 1, last)].position - path_[i > 0 ? i - 1 : 0].position;
        // At right angles to the heading and half the stroke long: heading (10, 0) with a width of
        // 6 gives (0, 3). The lower bound avoids a division by zero where the neighbours coincide.
        const Vec2 side =
            Vec2{-heading.y, heading.x} * (strokeWidth_ / 2 / std::max(glm::length(heading), 1e-3f));
        // At an opacity of 200, a point aged 0.5 of 2 seconds is drawn with 150.
        const float opacity = static_cast<float>(state.opacity) * (1 - point.age / fadeSeconds_);
        const Color4 color = premultiplied(state.color, static_cast<int>(opacity));
        const float along = static_cast<float>(i) / static_cast<float>(last);
        return std::array{Vertex{parentToWorld.apply(point.position + side), {0, along}, color},
                          Vertex{parentToWorld.apply(point.position - side), {1, along}, color}};
    };
    auto from = crossSection(0);
    for (std::size_t i = 1; i <= last; ++i) {
        const auto to = crossSection(i);
        // The corners go round the quad, and neighbouring quads share a cross-section, so the
        // ribbon has no gaps.
        renderer.drawQuad(picture_.texture, Blend::Normal, {from[0], from[1], to[1], to[0]});
        from = to;
    }
}

} // namespace engine
