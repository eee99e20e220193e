/*
 * Places widgets on one node by turning each point into the node's own space with `at` and handing
 * the rest to `Utils`. Buttons share the tap callback of the canvas, while a toggle brings its
 * own. The canvas does not own its node and must not be used after the node has gone.
 */
#include "core/ui/Canvas.h"

namespace zelvit {

Canvas Canvas::inFractionsOf(Node* node, MenuCallback onTap)
{
    // Changes the node itself, so that fading it also fades what is laid out on it.
    node->setCascadesOpacity(true);
    return {node, Space::Fractions, std::move(onTap)};
}

Vec2 Canvas::at(Vec2 point) const
{
    switch (space_) {
    case Space::Design: return Utils::setAbsolutePos(point);
    // On a node of 300 by 100, the point (0.2, 0.5) becomes (60, 50). The size is read now, so a
    // later resize does not move what is already placed.
    case Space::Fractions: return node_->size().at(point.x, point.y);
    case Space::Points: break;
    }
    return point;
}

Sprite* Canvas::picture(std::string_view frame, Vec2 point, int z, float scale) const
{
    return Utils::addSpriteFrame(frame, at(point), node_, z, scale);
}

Label* Canvas::digits(std::string_view font, std::string_view text, Vec2 point, int z) const
{
    return Utils::addBMFont(font, text, at(point), node_, z);
}

Label* Canvas::label(std::string_view text, std::string_view font, int fontSize, Color3 color, Vec2 point,
                     int z) const
{
    return Utils::addLabel(text, font, fontSize, node_, at(point), z, color);
}

ParticleSystem* Canvas::particles(std::string_view file, Vec2 point, int z, float scale) const
{
    return Utils::addParticle(file, at(point), node_, z, 0, scale);
}

MenuItem* Canvas::button(const ButtonFace& face, int tag, Vec2 point, int z) const
{
    return Utils::addMenuFrame(face.frame, "", face.caption, onTap_, tag, at(point), node_, z)->item();
}

MenuItem* Canvas::button(const ComposedFace& face, int tag, Vec2 point, int z) const
{
    // Both looks belong to the same item, so `face` has to build a new node at each call rather
    // than return one it keeps.
    Node* normal = face();
    Node* pressed = face();
    return Utils::addSpriteMenu(normal, pressed, onTap_, tag, at(point), node_, z)->item();
}

Toggle* Canvas::toggle(const ButtonFace& first, const ButtonFace& second, MenuCallback callback, int tag,
                       Vec2 point, int selectedIndex, int z) const
{
    return Utils::addToggleFrame(first.frame, second.frame, first.caption, second.caption,
                                 std::move(callback), tag, at(point), node_, selectedIndex, z);
}

} // namespace zelvit
