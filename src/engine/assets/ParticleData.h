// What a particle file says about an emitter.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace engine {

class Assets;

/// As it is made, it emits nothing.
struct ParticleData {
    /// A value that varies by plus or minus its spread.
    struct Varied {
        float value = 0;
        float spread = 0;
    };

    const SpriteFrame* picture = nullptr;
    Blend blend = Blend::Normal;
    int count = 0;
    /// Negative: for ever.
    float duration = 0;
    float rate = 0;
    bool follows = false;

    Varied life, x, y, angle, speed, startSize, endSize, rotation, spin;
    Vec2 gravity{0, 0};
    float drag = 0;
    glm::vec4 startColor{1}, endColor{1};
};

/// The picture is looked up in `assets`. Throws `BrokenFile`.
ParticleData parseParticles(std::string_view text, Assets& assets);

} // namespace engine
