// Shows a share of a picture, as a bar or as a clock-like sweep. The anchor starts in the middle.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Starts at 0 %. A radial timer sweeps clockwise from twelve o'clock; a bar grows from the left.
    static ProgressTimer* create(std::string_view frameName, Type type)
    {
        return engine::create<ProgressTimer>(frameName, type);
    }
    ProgressTimer(std::string_view frameName, Type type);

    const SpriteFrame& frame() const { return *frame_; }
    void setFrame(std::string_view frameName);

    float percentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

    /// Radial: sweeps counter-clockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }
    /// Bar: the point it grows from, in fractions of the picture.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// Bar: (1, 0) grows in width, (0, 1) in height.
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

protected:
    bool hasPicture() const override { return true; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    const SpriteFrame* frame_ = nullptr;
    Type type_;
    float percentage_ = 0;
    bool reversed_ = false;
    Vec2 midpoint_{0, 0.5f};
    Vec2 changeRate_{1, 0};
};

} // namespace engine
