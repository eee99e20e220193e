/*
 * Answers touches, wheel turns and the question of who takes a point with the same predicate, so
 * the three cannot disagree. The predicate is stored before the listener that calls it is added.
 */
#include "core/ui/TouchShield.h"

namespace zelvit {

TouchShield* TouchShield::addTo(Node* parent, int z, std::function<bool(Vec2 point)> takes)
{
    auto* shield = engine::create<TouchShield>();
    shield->takes_ = std::move(takes);
    shield->addTouchListener(
        {.began = [shield](const Touch& touch) { return shield->takes(touch.location); },
         .wheel = [shield](Vec2 point, float) { return shield->takes(point); },
         .takerAt = [shield](Vec2 point) -> Node* { return shield->takes(point) ? shield : nullptr; }});
    parent->addChild(shield, z);
    return shield;
}

} // namespace zelvit
