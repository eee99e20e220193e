// Turns a frame's triangles into as few GL draw calls as their textures and clipping allow. Positions are
// points of the visible area and colours are premultiplied.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <memory>
#include <span>

namespace engine {

class Texture;
class View;
struct SpriteFrame;

enum class Blend { Normal, Add };

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4 color;
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

class Renderer {
public:
    /// Needs a current GL context for as long as it lives.
    Renderer();
    ~Renderer();

    /// Clears the surface and sets up the view's viewport.
    void beginFrame(const View& view);
    void endFrame();
    /// How many draw calls the last frame took.
    int drawCalls() const;
    /// How many pixels of the surface a point of the visible area takes up.
    Vec2 pixelsPerPoint() const;
    /// Draws what is waiting to be batched, before a texture that it uses is painted over.
    void flush();
    /// Uploads a texture ahead of its first use. False, without waiting, while it is still being decoded.
    bool preload(Texture& texture);

    /// A null texture draws plain colour. What lies off screen is dropped.
    void drawQuad(Texture* texture, Blend blend, const Quad& quad);
    void drawTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices);
    /// Draws a picture with its bottom left corner at the transform's origin.
    void drawFrame(const SpriteFrame& frame, const Transform& toWorld, Color4 color,
                   Blend blend = Blend::Normal);

    /// Limits drawing to a rectangle, within any that is already in force.
    void pushClipRect(const Rect& rect);
    void popClipRect();

    /// What is drawn after `beginStencil` shows nothing but forms a shape, from the pixels whose alpha is
    /// above the threshold. What is drawn from `beginClipped` to `endClipped` shows only inside that shape.
    /// Nests.
    void beginStencil(float alphaThreshold);
    void beginClipped();
    void endClipped();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
