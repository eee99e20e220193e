/*
 * Judges what a player can see of a node tree. showsInSight goes down from a node and asks
 * isPicture and liesOnScreen on the way, while shownLayerOf looks at an owner's direct children
 * and goes by their type and visibility.
 */
#include "support/Sight.h"

#include "core/ui/Arrival.h"
#include "core/ui/Dialog.h"

#include <algorithm>

namespace zelvit::test {
namespace {

/// It comes over the screen by itself, with a life of its own.
bool comesByItself(const Node& node)
{
    return dynamic_cast<const Dialog*>(&node) ||
           std::ranges::any_of(node.children(), [](const Ref<Node>& child) {
               return dynamic_cast<const Arrival*>(child.get());
           });
}

} // namespace

bool isPicture(const Node& node)
{
    // Labels are settled here, so one without text is no picture.
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return !label->text().empty();
    return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const ProgressTimer*>(&node) ||
           dynamic_cast<const Armature*>(&node);
}

bool liesOnScreen(const Rect& box)
{
    const Size screen = visibleSize();
    return box.size.width > 0 && box.size.height > 0 && box.minX() < screen.width && box.maxX() > 0 &&
           box.minY() < screen.height && box.maxY() > 0;
}

bool showsInSight(const Node& node)
{
    // An invisible node hides what is below it. A transparent or off-screen one does not end the
    // search, since its children may still show.
    if (!node.isVisible())
        return false;
    if (isPicture(node) && node.displayedOpacity() > 0 && liesOnScreen(node.worldBox()))
        return true;
    return std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return showsInSight(*child); });
}

Node* shownLayerOf(Node& owner)
{
    const auto& children = owner.children();
    // Searched from the back, because the last child is the topmost.
    const auto layer = std::find_if(children.rbegin(), children.rend(), [](const Ref<Node>& child) {
        return child->isVisible() && dynamic_cast<const Layer*>(child.get()) &&
               !dynamic_cast<const ColorLayer*>(child.get()) && !comesByItself(*child);
    });
    return layer == children.rend() ? &owner : layer->get();
}

} // namespace zelvit::test
