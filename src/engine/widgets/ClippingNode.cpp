/*
 * Draws the stencil between beginStencil and beginClipped and the node's own tree between
 * beginClipped and endClipped, so these calls must keep their order.
 */
#include "engine/widgets/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ClippingNode::clipsPoint(Vec2 worldPoint) const
{
    return !stencil_->boundingBox().contains(toLocal(worldPoint));
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state)
{
    renderer.beginStencil(alphaThreshold_);
    // Full opacity keeps the node's own fade from changing which parts pass the threshold.
    stencil_->visit(renderer, {state.toWorld, {}, 255});
    renderer.beginClipped();
    Node::drawTree(renderer, state);
    renderer.endClipped();
}

} // namespace engine
