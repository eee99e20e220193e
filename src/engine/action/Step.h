// The playing side of an action. Only the engine's own actions and its scheduler need this.
#pragma once

#include "engine/action/Action.h"

#include <optional>

namespace engine {

class Step {
public:
    struct Run {
        Node& node;
        /// Set when a callback stops the action: from then on only instant steps are played.
        const bool& stopped;
    };

    virtual ~Step() = default;

    virtual std::unique_ptr<Step> clone() const = 0;
    virtual double duration() const = 0;
    virtual void setEasing(Easing) {}

    /// Plays `seconds` more. Once finished it answers the time it did not use, and is ready to play again.
    virtual std::optional<double> advance(const Run& run, double seconds) = 0;
};

} // namespace engine
