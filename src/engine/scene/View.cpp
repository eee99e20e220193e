/*
 * Picks the visible size once from the surface's shape; the viewport and the pixel conversion are
 * worked out afresh from it and the present frame size.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace engine {

void View::setDesignResolution(Size design)
{
    const float widest = std::max(design.width, design.height * 3 / 4);
    // For a 640 by 1136 design, a 1536 by 2048 surface gives 852, the widest allowed. A frame
    // height of zero gives 0, which the clamp lifts to 640.
    const float fitted = frame_.height > 0 ? std::round(design.height * frame_.width / frame_.height) : 0;
    visible_ = {std::clamp(fitted, design.width, widest), design.height};
}

Rect View::viewport() const
{
    const float scale = std::min(frame_.width / visible_.width, frame_.height / visible_.height);
    Size size{std::round(visible_.width * scale), std::round(visible_.height * scale)};
    // Stretching this little cannot be seen, but a hairline of a bar can.
    constexpr float nearlyAll = 0.995f;
    // A 1080 by 1920 surface showing 640 by 1136 comes to 1080 by 1917, and is filled.
    if (size.width >= nearlyAll * frame_.width && size.height >= nearlyAll * frame_.height)
        size = frame_;
    return {{std::floor((frame_.width - size.width) / 2), std::floor((frame_.height - size.height) / 2)},
            size};
}

Vec2 View::toVisible(Vec2 pixel) const
{
    const Rect port = viewport();
    return visible_.at((pixel.x - port.minX()) / std::max(port.size.width, 1.f),
                       (frame_.height - pixel.y - port.minY()) / std::max(port.size.height, 1.f));
}

} // namespace engine
