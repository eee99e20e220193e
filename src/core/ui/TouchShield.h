// For a screen on its way out, or one that is not ready for taps yet.
#pragma once

#include "core/Common.h"

#include <algorithm>
#include <functional>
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

/// While `holds` answers true, no touch or wheel turn reaches what lies under the shield: the parent, and its
/// children below z.
inline void shieldWhile(Node* parent, int z, std::function<bool()> holds)
{
    Node* shield = Node::create();
    shield->addTouchListener({.began = [holds](const Touch&) { return holds(); },
                              .wheel = [holds](Vec2, float) { return holds(); }});
    parent->addChild(shield, z);
}

} // namespace zelvit
