// Fits the design resolution to the drawing surface: the height is fixed and the width follows the surface's
// shape, up to 3:4. A surface of another shape, or one resized later, gets black bars.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class View {
public:
    Size frameSize() const { return frame_; }
    /// Keeps the visible size, so that what is laid out stays right.
    void setFrameSize(Size pixels) { frame_ = pixels; }

    /// Fixes the visible size from the present frame size. It is never narrower than `design`.
    void setDesignResolution(Size design);
    Size visibleSize() const { return visible_; }

    /// The pixels that show the visible area, from the surface's bottom left.
    Rect viewport() const;
    /// The point of the visible area under a pixel, which is counted from the surface's top left.
    Vec2 toVisible(Vec2 pixel) const;

private:
    Size frame_{640, 1136};
    Size visible_{640, 1136};
};

} // namespace engine
