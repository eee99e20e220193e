// Shows its children only inside the shape of a stencil node, which is placed like a child but never seen.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    /// The shape is where the stencil's alpha (0 to 1) is above the threshold.
    static ClippingNode* create(Node* stencil, float alphaThreshold = 0)
    {
        return engine::create<ClippingNode>(stencil, alphaThreshold);
    }
    ClippingNode(Node* stencil, float alphaThreshold) : stencil_(stencil), alphaThreshold_(alphaThreshold) {}

    Node* stencil() const { return stencil_; }
    /// Touches are clipped to the stencil's box.
    bool clipsPoint(Vec2 worldPoint) const override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_;
};

} // namespace engine
