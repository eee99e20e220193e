/*
 * Reads skeleton files into armatures and works out a bone's pose at a given time. Bones are read
 * before movements, because tracks name their bones and start from their rest poses. Bones, tracks
 * and the index given to poseOf share one order, so a bone's number is valid in all of them.
 */
#include "engine/assets/Skeleton.h"

#include "engine/assets/Assets.h"
#include "engine/assets/XmlElement.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t maxArmatures = 64;
constexpr std::size_t maxBones = 256;
constexpr std::size_t maxMovements = 64;
constexpr std::size_t maxKeys = 1024;
constexpr float maxSeconds = 3600;

// Maps progress from 0 to 1 onto eased progress. Halfway, In gives 0.25, Out 0.75 and InOut 0.5;
// Hold stays at 0, so the pose jumps when the next key is reached.
float eased(Keyframe::Ease ease, float t)
{
    switch (ease) {
    case Keyframe::Ease::In: return t * t;
    case Keyframe::Ease::Out: return t * (2 - t);
    case Keyframe::Ease::InOut: return t * t * (3 - 2 * t);
    case Keyframe::Ease::Hold: return 0;
    case Keyframe::Ease::Linear: break;
    }
    return t;
}

/// `pose` with what the element sets.
Pose readPose(const XmlElement& element, Pose pose, Assets& assets)
{
    pose.position = {element.number("x", pose.position.x), element.number("y", pose.position.y)};
    // An axis of its own wins over the common scale: scale 2 with scaleY 3 gives (2, 3).
    pose.scale = {element.number("scaleX", element.number("scale", pose.scale.x)),
                  element.number("scaleY", element.number("scale", pose.scale.y))};
    pose.rotation = element.number("rotation", pose.rotation);
    pose.opacity = element.number("opacity", pose.opacity, 0, 1);
    if (element.has("picture"))
        pose.picture = &assets.frame(element.text("picture"));
    return pose;
}

// The first bone of that name wins. An unknown name refuses the whole file.
int boneIndex(const std::vector<Bone>& bones, std::string_view name)
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end())
        throw BrokenFile("unknown bone " + std::string(name));
    return static_cast<int>(found - bones.begin());
}

Movement readMovement(const XmlElement& element, const std::vector<Bone>& bones, Assets& assets)
{
    Movement movement;
    movement.name = element.text("name");
    movement.duration = element.number("duration", 0, 0, maxSeconds);
    movement.loops = element.flag("loop");
    // Bones without a track still get an empty one, since poseOf indexes the tracks by bone.
    movement.tracks.resize(bones.size());
    for (const XmlElement& track : element.children("track", maxBones)) {
        const int bone = boneIndex(bones, track.text("bone"));
        auto& keys = movement.tracks[bone];
        require(keys.empty(), "two tracks for one bone");
        // One key is carried through the loop, so whatever a key leaves out keeps its value from
        // the key before, or from the rest pose for the first.
        Keyframe key{.pose = bones[bone].rest};
        for (const XmlElement& next : track.children("key", maxKeys)) {
            // The previous time is the lowest allowed, which keeps the keys sorted for the search
            // in poseOf. Equal times are accepted.
            key.time = next.number("time", key.time, key.time, maxSeconds);
            // The word's place in the list becomes the enum's value, so the list must follow the
            // order of Keyframe::Ease.
            key.ease = Keyframe::Ease{next.choice("ease", {"linear", "in", "out", "inOut", "hold"})};
            key.pose = readPose(next, key.pose, assets);
            keys.push_back(key);
        }
    }
    return movement;
}

ArmatureData readArmature(const XmlElement& element, Assets& assets)
{
    ArmatureData armature;
    armature.name = element.text("name");
    armature.size = {element.number("width", 0, 0), element.number("height", 0, 0)};
    for (const XmlElement& next : element.children("bone", maxBones)) {
        Bone bone;
        bone.name = next.text("name");
        // The search sees only bones already read, so a parent comes before its children, and no
        // bone can be its own ancestor.
        bone.parent = next.has("parent") ? boneIndex(armature.bones, next.text("parent")) : -1;
        bone.rest = readPose(next, {}, assets);
        bone.pivot = {next.number("pivotX", 0.5f), next.number("pivotY", 0.5f)};
        bone.blend = Blend{next.choice("blend", {"normal", "add"})};
        armature.bones.push_back(std::move(bone));
    }
    for (const XmlElement& movement : element.children("movement", maxMovements))
        armature.movements.push_back(readMovement(movement, armature.bones, assets));
    return armature;
}

} // namespace

// The movement must belong to this armature. The time is taken as it is: neither the duration nor
// looping is applied here, and times outside the keys hold the first or last pose.
Pose ArmatureData::poseOf(std::size_t bone, const Movement* movement, float time) const
{
    if (!movement || movement->tracks[bone].empty())
        return bones[bone].rest;
    const auto& keys = movement->tracks[bone];
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->pose;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end())
        return last.pose;

    // The search puts next strictly after time and last at or before it, so the divisor is above
    // zero even where keys share a time. Between keys at 1 and 3, time 1.5 gives 0.25, which In
    // turns into 0.0625.
    const float t = eased(last.ease, (time - last.time) / (next->time - last.time));
    const Pose& from = last.pose;
    const Pose& to = next->pose;
    // Rotation takes the plain way between the numbers: 350 to 10 passes through 180. Pictures
    // cannot be mixed, so the earlier one stays until the next key.
    return {glm::mix(from.position, to.position, t), glm::mix(from.scale, to.scale, t),
            glm::mix(from.rotation, to.rotation, t), glm::mix(from.opacity, to.opacity, t), from.picture};
}

std::vector<ArmatureData> parseSkeleton(std::string_view text, Assets& assets)
{
    tinyxml2::XMLDocument document;
    const auto root = XmlElement::root(document, text, "skeleton");
    std::vector<ArmatureData> armatures;
    for (const XmlElement& element : root.children("armature", maxArmatures))
        armatures.push_back(readArmature(element, assets));
    return armatures;
}

} // namespace engine
