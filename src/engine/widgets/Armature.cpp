/*
 * Plays one movement at a time over a tree of bones. The play methods choose the movement and
 * schedule advance, which moves time_ on and loops or stops at the end. Drawing then takes each
 * bone's pose at time_ and works its parent's placement in. It changes neither movement_ nor
 * time_, which together decide the pose.
 */
#include "engine/widgets/Armature.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

Armature* Armature::create(std::string_view name)
{
    return engine::create<Armature>(assets().armature(name));
}

Armature::Armature(const ArmatureData& data) : data_(data), placed_(data.bones.size())
{
    setSize(data.size);
    setAnchor(Anchor::middle);
    if (!data.movements.empty())
        movement_ = &data.movements.front();
}

const std::string& Armature::name() const
{
    return data_.name;
}

void Armature::play(int movement, Loop loop)
{
    if (movement < 0 || movement >= std::ssize(data_.movements)) {
        assets().reportMissing(fmt::format("{} movement {}", name(), movement));
        return;
    }
    movement_ = &data_.movements[movement];
    loops_ = loop == Loop::AsAuthored ? movement_->loops : loop != Loop::Once;
    time_ = 0;
    playing_ = true;
    schedule(&Armature::advance);
}

void Armature::play(std::string_view movement, Loop loop)
{
    const auto found = std::ranges::find(data_.movements, movement, &Movement::name);
    if (found == data_.movements.end())
        assets().reportMissing(fmt::format("{} movement {}", name(), movement));
    else
        play(static_cast<int>(found - data_.movements.begin()), loop);
}

void Armature::rewind()
{
    time_ = 0;
    playing_ = false;
    unschedule(&Armature::advance);
}

void Armature::advance(float seconds)
{
    time_ += seconds;
    if (time_ < movement_->duration)
        return;
    if (loops_) {
        // Keeps the overshoot so that a loop stays in step: 4.5 seconds into a movement of 2 go on
        // at 0.5. With a zero duration fmod would give NaN.
        time_ = movement_->duration > 0 ? std::fmod(time_, movement_->duration) : 0;
    } else {
        // Rewinding ends the schedule but also zeroes time_, so the end time is put back
        // afterwards and the last pose stays on show.
        rewind();
        time_ = movement_->duration;
    }
}

void Armature::draw(Renderer& renderer, const DrawState& state)
{
    const PlacedBone root{state.toWorld, static_cast<float>(state.opacity)};
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Bone& bone = data_.bones[i];
        const Pose pose = data_.poseOf(i, movement_, time_);
        // The parent's entry must already be this pass's, so parents have to stand before their
        // children in data_.bones.
        const PlacedBone& parent = bone.parent < 0 ? root : placed_[bone.parent];
        placed_[i] = {parent.toWorld * Transform::placing(pose.position, pose.rotation, pose.scale),
                      parent.opacity * pose.opacity};

        const int opacity = static_cast<int>(std::lround(placed_[i].opacity));
        if (pose.picture && opacity > 0) {
            // Puts the pivot on the bone's origin, the point about which the picture turns and
            // scales.
            const Transform fromPivot{.offset = -pose.picture->size.at(bone.pivot.x, bone.pivot.y)};
            renderer.drawFrame(*pose.picture, placed_[i].toWorld * fromPivot,
                               premultiplied(state.color, opacity), bone.blend);
        }
    }
}

} // namespace engine
