#include "core/ui/TouchShield.h"

#include <algorithm>

namespace zelvit {

TouchShield* TouchShield::addTo(Node* parent, int z)
{
    auto* shield = engine::create<TouchShield>();
    parent->addChild(shield, z);
    return shield;
}

bool TouchShield::init()
{
    addTouchListener({.began = [this](const Touch& touch) { return takes(touch.location); },
                      .wheel = [this](Vec2 point, float) { return takes(point); },
                      .takerAt = [this](Vec2 point) -> Node* { return takes(point) ? this : nullptr; }});
    return true;
}

void TouchShield::raise(std::vector<Weak<MenuItem>> live)
{
    live_ = std::move(live);
    if (!std::exchange(up_, true))
        director().input().cancelTouch();
}

bool TouchShield::takes(Vec2 point) const
{
    return up_ && std::ranges::none_of(live_, [&](const Weak<MenuItem>& button) {
               const auto* menu = button ? dynamic_cast<const Menu*>(button->parent()) : nullptr;
               return menu && menu->itemAt(point) == button.get();
           });
}

} // namespace zelvit
