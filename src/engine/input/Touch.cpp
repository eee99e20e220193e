/*
 * Supplies the handlers of a modal layer and ties each listener to its node until `remove` unhooks
 * it.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Node.h"

namespace engine {

TouchHandlers swallowEverything()
{
    return {.began = [](const Touch&) { return true; },
            .wheel = [](Vec2, float) { return true; },
            .covers = true};
}

TouchListener::TouchListener(Node& node, TouchHandlers touchHandlers, int fixedPriority)
    : handlers(std::move(touchHandlers)), priority(fixedPriority), owner_(&node)
{
}

void TouchListener::remove()
{
    if (Node* node = std::exchange(owner_, nullptr)) {
        // Comes before the erase, which may drop the last reference to this listener while one of
        // its handlers runs.
        keepForFrame(this);
        std::erase_if(node->touchListeners_, [this](const auto& listener) { return listener.get() == this; });
    }
}

Node* TouchListener::owner() const
{
    return owner_;
}

} // namespace engine
