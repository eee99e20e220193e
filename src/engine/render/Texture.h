// A picture that the renderer can draw from. Its size is known at once; its pixels are read when needed.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Texture {
public:
    Size size() const { return size_; }

private:
    Size size_;
};

} // namespace engine
