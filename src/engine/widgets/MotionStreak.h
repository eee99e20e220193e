// A fading ribbon along the path that the node's position has taken.
#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

struct SpriteFrame;

class MotionStreak : public Node {
public:
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                                std::string_view imageFile);
    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, const SpriteFrame& picture);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Point {
        /// In the parent's space.
        Vec2 position;
        float age;
    };

    void advance(float seconds);

    float fadeSeconds_;
    float minSegment_;
    float strokeWidth_;
    const SpriteFrame& picture_;
    /// Oldest first.
    std::vector<Point> path_;
};

} // namespace engine
