// An emitter described by a particle file. It starts at once.
#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(std::string_view file);

    /// Whether the node removes itself once it has stopped emitting and its last particle has died.
    void setRemovesWhenFinished(bool removes);
    /// Emits no more; living particles go on.
    void stop();
    int particleCount() const;
};

} // namespace engine
