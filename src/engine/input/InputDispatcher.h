// Hands touches, the wheel and keys to the running scene: to the listeners with a fixed priority first
// (lowest number first), then from the topmost visible node down.
#pragma once

#include "engine/input/Touch.h"

#include <optional>
#include <vector>

namespace engine {

class InputDispatcher {
public:
    void touchBegan(Node& scene, Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void cancelTouch();
    /// Cancels the touch for the descendants of `node`, as when a press on a list's button turns into a drag.
    void takeTouchFromDescendants(const Node& node);

    void wheel(Node& scene, Vec2 point, float notches);
    void keyReleased(Node& scene, Key key);

private:
    using Listeners = std::vector<Ref<TouchListener>>;
    using Phase = std::function<void(const Touch&)> TouchHandlers::*;

    void notify(const Listeners& listeners, Phase phase) const;

    Touch touch_;
    Listeners claimants_;
};

} // namespace engine
