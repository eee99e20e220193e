// The armatures of a skeleton file: bones, and the movements that pose them.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

/// Relative to the bone's parent.
struct Pose {
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    const SpriteFrame* picture = nullptr;
};

struct Bone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    Pose rest;
    Vec2 pivot{0.5f, 0.5f};
    Blend blend = Blend::Normal;
};

struct Keyframe {
    enum class Ease { Linear, In, Out, InOut, Hold };

    float time = 0;
    Ease ease = Ease::Linear;
    Pose pose;
};

struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    /// One for each bone, in order of time; empty for a bone that stays at rest.
    std::vector<std::vector<Keyframe>> tracks;
};

struct ArmatureData {
    std::string name;
    Size size;
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    /// The rest pose when there is no movement.
    Pose poseOf(std::size_t bone, const Movement* movement, float time) const;
};

/// The pictures are looked up in `assets`. Throws `BrokenFile`.
std::vector<ArmatureData> parseSkeleton(std::string_view text, Assets& assets);

} // namespace engine
