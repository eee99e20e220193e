// An emitter described by a particle file. It starts at once.
#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

struct ParticleData;

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(std::string_view file);
    explicit ParticleSystem(const ParticleData& data);

    /// Whether the node removes itself once it has stopped emitting and its last particle has died.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }
    /// Emits no more; living particles go on.
    void stop() { emitting_ = false; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        /// Where in the visible area the emitter was when the particle was born.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float age, life;
        float startSize, endSize;
        float rotation, spin;
    };

    void advance(float seconds);
    void emit(float seconds);

    const ParticleData& data_;
    std::vector<Particle> particles_;
    Random random_;
    float elapsed_ = 0;
    /// Particles that are due but not born yet. The first is due at once.
    float due_ = 1;
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

} // namespace engine
