/*
 * Gives a sprite its picture, from a frame name, an image file or a frame at hand, sizes the node
 * to it and draws it, mirrored if asked.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

const SpriteFrame noPicture;

Sprite* spriteOf(const SpriteFrame& frame)
{
    Sprite* sprite = Sprite::create();
    sprite->setFrame(frame);
    return sprite;
}

} // namespace

Sprite* Sprite::fromFrame(std::string_view frameName)
{
    return spriteOf(assets().frame(frameName));
}

Sprite* Sprite::fromFile(std::string_view imageFile)
{
    return spriteOf(assets().image(imageFile));
}

Sprite::Sprite() : frame_(&noPicture)
{
    setAnchor(Anchor::middle);
}

void Sprite::setFrame(std::string_view frameName)
{
    setFrame(assets().frame(frameName));
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    // Only the address is kept, so the frame must live as long as the sprite shows it.
    frame_ = &frame;
    setSize(frame.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    Transform toWorld = state.toWorld;
    if (flippedX_) {
        // Mirrors about the picture's own centre, so that it stays in place.
        const Vec2 centre = frame_->size.centre();
        toWorld = toWorld * Transform::placing(centre, 0, {-1, 1}, centre);
    }
    renderer.drawFrame(*frame_, toWorld, state.tint(), blend_);
}

} // namespace engine
