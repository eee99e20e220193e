// Plays the movements of a bone animation that `Assets::addSkeleton` has made known. The anchor starts in the
// middle of the armature's box, and until a movement is played it shows the first pose of the first.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

struct ArmatureData;
struct Movement;

class Armature : public Node {
public:
    enum class Loop { AsAuthored = -1, Once = 0, Forever = 1 };

    static Armature* create(std::string_view name);
    explicit Armature(const ArmatureData& data);

    const std::string& name() const;
    void play(int movement, Loop loop = Loop::AsAuthored);
    void play(std::string_view movement, Loop loop = Loop::AsAuthored);
    /// Goes back to the first pose of the current movement and stays there.
    void rewind();
    bool isPlaying() const { return playing_; }

protected:
    bool hasPicture() const override { return true; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// A bone as it is drawn, with its parents worked in.
    struct PlacedBone {
        Transform toWorld;
        float opacity = 1;
    };

    void advance(float seconds);

    const ArmatureData& data_;
    const Movement* movement_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
    bool loops_ = false;
    std::vector<PlacedBone> placed_;
};

} // namespace engine
