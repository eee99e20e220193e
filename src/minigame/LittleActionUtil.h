// The animation presets that only the bonus game uses. None of them removes its node.
#pragma once

#include "core/Common.h"
#include "core/Service.h"

namespace zelvit {

class LittleActionUtil : public Service<LittleActionUtil> {
public:
    /// Drops the node into its place from a little above, and lets it bounce.
    static void downSpring(Node* node);
    /// The bounce alone, for what something has landed on.
    static void spring(Node* node, float wait);
    /// Slides the node off the screen to the left.
    static void movePlate(Node* node);
    /// Lets an order bubble burst.
    static void removeBox(Node* node);
};

} // namespace zelvit
