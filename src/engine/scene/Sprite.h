// A node that shows one picture and is as large as it. The anchor starts in the middle.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class Sprite : public Node {
public:
    /// A sprite without a picture.
    static Sprite* create() { return engine::create<Sprite>(); }
    static Sprite* fromFrame(std::string_view frameName);
    static Sprite* fromFile(std::string_view imageFile);
    Sprite();

    const SpriteFrame& frame() const { return *frame_; }
    const std::string& frameName() const { return frame_->name; }
    /// The sprite takes the new picture's size.
    void setFrame(std::string_view frameName);
    void setFrame(const SpriteFrame& frame);

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    bool hasPicture() const override { return frame_->size.width > 0 && frame_->size.height > 0; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    const SpriteFrame* frame_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
};

} // namespace engine
