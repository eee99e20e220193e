/*
 * Builds the screen-sized nodes on top of `Node`. They take their size from the director's view
 * when constructed, so a director must exist by then and later changes to the view do not resize
 * them.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    setSize(visibleSize());
    setAnchor(Anchor::middle);
    setIgnoresAnchorForPosition(true);
}

ColorLayer::ColorLayer(Color4 color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    // Fractions of the size, carried into world space, so the rectangle follows rotation and
    // scale.
    const auto corner = [&](float fractionX, float fractionY) {
        return Vertex{state.toWorld.apply(size().at(fractionX, fractionY)), {0, 0}, state.tint()};
    };
    renderer.drawQuad(nullptr, Blend::Normal, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

Multiplexer::Multiplexer(const std::vector<Node*>& pages) : pages_(pages.begin(), pages.end())
{
    if (!pages_.empty())
        addChild(pages_.front());
}

void Multiplexer::switchTo(int index)
{
    if (index == current_ || index < 0 || index >= std::ssize(pages_))
        return;
    // Detached rather than removed: `removeFromParent` would also end the page's actions and
    // timers. `current_` already holds the new index when the old page's exit hooks run.
    pages_[std::exchange(current_, index)]->detach();
    addChild(pages_[index]);
}

} // namespace engine
