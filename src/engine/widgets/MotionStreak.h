// A fading ribbon along the path that the node's position has taken.
#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class MotionStreak : public Node {
public:
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                                std::string_view imageFile);
};

} // namespace engine
