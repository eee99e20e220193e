// Keeps touches from a screen that is on its way out, or not ready for taps yet.
#pragma once

#include "core/Common.h"

#include <functional>

namespace zelvit {

/// No touch or wheel turn reaches what lies under it where it takes them: its parent, and the parent's
/// children below its z. It asks its owner's state at each touch, and keeps none of its own. What raises it
/// takes the touch in progress (`InputDispatcher::cancelTouch`), so that it acts on nothing more: an
/// `Arrival` does so itself whenever it begins an entrance, is seen anew or closes, and any other owner as it
/// raises it.
class TouchShield : public Node {
public:
    /// `takes` answers whether the shield takes a touch at a point, now.
    static TouchShield* addTo(Node* parent, int z, std::function<bool(Vec2 point)> takes);
    bool takes(Vec2 point) const { return takes_(point); }

private:
    std::function<bool(Vec2)> takes_;
};

} // namespace zelvit
