// For a screen on its way out.
#pragma once

#include "core/Common.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace zelvit {

/// From now on nothing on or below the node takes a touch, not even one that has begun; but a touch that
/// lands on one of the `live` buttons goes on to it. Nothing else of the node may lie over a live button.
inline void shieldFromTouches(Node* node, std::vector<Weak<MenuItem>> live = {})
{
    TouchHandlers handlers = swallowEverything();
    if (!live.empty())
        handlers.began = [live = std::move(live)](const Touch& touch) {
            return std::ranges::none_of(live, [&](const Weak<MenuItem>& button) {
                const auto* menu = button ? dynamic_cast<const Menu*>(button->parent()) : nullptr;
                return menu && menu->itemAt(touch.location) == button.get();
            });
        };
    Node* shield = Node::create();
    shield->addTouchListener(std::move(handlers));
    node->addChild(shield, std::numeric_limits<int>::max());
    director().input().takeTouchFromDescendants(*node);
}

} // namespace zelvit
