// Keeps touches from a screen that is on its way out, or not ready for taps yet.
#pragma once

#include "core/Common.h"

#include <vector>

namespace zelvit {

/// While it is up, no touch or wheel turn reaches what lies under it: its parent, and the parent's children
/// below its z. Raising it takes the touch in progress, which then acts on nothing, on move or on release. A
/// touch that lands on one of the live buttons goes on to it; nothing under the shield may lie over one.
class TouchShield : public Node {
public:
    static TouchShield* addTo(Node* parent, int z);

    void raise(std::vector<Weak<MenuItem>> live = {});
    void lower() { up_ = false; }
    bool isUp() const { return up_; }

    bool init() override;

private:
    bool takes(Vec2 point) const;

    std::vector<Weak<MenuItem>> live_;
    bool up_ = false;
};

} // namespace zelvit
