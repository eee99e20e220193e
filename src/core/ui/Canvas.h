// Lays widgets out on a node, one short line each:
//
//     const Canvas row = Canvas::inFractionsOf(background);
//     row.picture("cj_star.png", {0.2f, 0.5f});
//
// A dialog is itself the canvas of its panel.
#pragma once

#include "core/ui/Utils.h"

namespace zelvit {

/// A button's picture, and optionally a caption picture centred on it.
struct ButtonFace {
    ButtonFace(const char* frameName) : frame(frameName) {}
    ButtonFace(std::string frameName, std::string captionName = {})
        : frame(std::move(frameName)), caption(std::move(captionName))
    {
    }

    std::string frame;
    std::string caption;
};

/// Builds a button's look out of several nodes. It is called twice: for the normal look, then for the pressed
/// one.
using ComposedFace = std::function<Node*()>;

class Canvas {
public:
    /// Points are design points, placed with `Utils::setAbsolutePos`. Buttons call `onTap`.
    static Canvas inDesignSpace(Node* node, MenuCallback onTap = {})
    {
        return {node, Space::Design, std::move(onTap)};
    }
    /// Points are fractions of the node's size. The node's opacity cascades to what is put on it.
    static Canvas inFractionsOf(Node* node, MenuCallback onTap = {});
    /// Points are in the node's own space.
    static Canvas inPointsOf(Node* node, MenuCallback onTap = {})
    {
        return {node, Space::Points, std::move(onTap)};
    }

    Node* node() const { return node_; }
    /// Where a point of the canvas lies in the node's own space.
    Vec2 at(Vec2 point) const;

    Sprite* picture(std::string_view frame, Vec2 point, int z = 0, float scale = 1) const;
    /// Text in a bitmap font.
    Label* digits(std::string_view font, std::string_view text, Vec2 point, int z = 0) const;
    Label* label(std::string_view text, std::string_view font, int fontSize, Color3 color, Vec2 point,
                 int z = 0) const;
    ParticleSystem* particles(std::string_view file, Vec2 point, int z = 0, float scale = 1) const;

    /// The item of a one-button menu; its parent is the menu, and both carry the tag.
    MenuItem* button(const ButtonFace& face, int tag, Vec2 point, int z = 1) const;
    MenuItem* button(const ComposedFace& face, int tag, Vec2 point, int z = 1) const;
    Toggle* toggle(const ButtonFace& first, const ButtonFace& second, MenuCallback callback, int tag,
                   Vec2 point, int selectedIndex, int z = 1) const;

private:
    enum class Space { Design, Fractions, Points };

    Canvas(Node* node, Space space, MenuCallback onTap) : node_(node), space_(space), onTap_(std::move(onTap))
    {
    }

    Node* node_;
    Space space_;
    MenuCallback onTap_;
};

} // namespace zelvit
