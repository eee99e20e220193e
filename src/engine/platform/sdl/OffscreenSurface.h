// A surface to draw on without a display. The first one starts a GL context, which stays current for the rest
// of the process: starting one is slow, and renderers outlive surfaces.
#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Geometry.h"

#include <memory>

namespace engine {

class OffscreenSurface {
public:
    /// Makes the surface the one that is drawn on. Null when there is no GL.
    static std::unique_ptr<OffscreenSurface> open(Size pixels);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    /// Waits until everything is drawn.
    void finish() const;
    /// Top row first.
    Image read() const;

private:
    OffscreenSurface(int width, int height);

    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned stencil_ = 0;
};

} // namespace engine
