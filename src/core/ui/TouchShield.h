// For a screen on its way out.
#pragma once

#include "core/Common.h"

#include <limits>

namespace zelvit {

/// From now on nothing on or below the node takes a touch, not even one that has begun.
inline void shieldFromTouches(Node* node)
{
    Node* shield = Node::create();
    shield->addTouchListener(swallowEverything());
    node->addChild(shield, std::numeric_limits<int>::max());
    director().input().takeTouchFromDescendants(*node);
}

} // namespace zelvit
