// The widget toolkit: builders that make a widget, place it and add it to a parent, and the functions that
// turn a point of the 640 x 1136 design space into one of the visible area. `Canvas` is the short way to the
// common cases.
#pragma once

#include "core/Service.h"
#include "core/state/GameData.h"
#include "core/ui/Style.h"

namespace zelvit {

inline constexpr Size designSize{640, 1136};

class Utils : public Service<Utils> {
public:
    using Name = std::string_view;

    static Sprite* addSprite(Name file, Vec2 pos, Node* parent, int z = 0, float scale = 1);
    static Sprite* addSpriteFrame(Name frame, Vec2 pos, Node* parent, int z = 0, float scale = 1);

    // One-button menus. The item and the menu both carry the tag. An empty `selected` means the normal
    // picture, and an overlay is centred on both.

    static Menu* addMenu(Name normal, Name selected, Name overlay, MenuCallback callback, int tag, Vec2 pos,
                         Node* parent, int z = 0, float scale = 1, int opacity = 255,
                         Vec2 anchor = Anchor::middle);
    static Menu* addMenuFrame(Name normal, Name selected, Name overlay, MenuCallback callback, int tag,
                              Vec2 pos, Node* parent, int z = 0, float scale = 1, int opacity = 255,
                              Vec2 anchor = Anchor::middle);
    static Menu* addSpriteMenu(Node* normal, Node* selected, MenuCallback callback, int tag, Vec2 pos,
                               Node* parent, int z = 0, float scale = 1, int opacity = 255,
                               Vec2 anchor = Anchor::middle);
    /// The picture grows while it is pressed.
    static Menu* addKitchenWareMenu(Name frame, MenuCallback callback, int tag, Vec2 pos, Node* parent,
                                    int z = 0);

    // Two-state toggles, each in an untagged menu of its own.

    static Toggle* addToggle(Name first, Name second, Name firstOverlay, Name secondOverlay,
                             MenuCallback callback, int tag, Vec2 pos, Node* parent, int selectedIndex = 0,
                             int z = 0);
    static Toggle* addToggleFrame(Name first, Name second, Name firstOverlay, Name secondOverlay,
                                  MenuCallback callback, int tag, Vec2 pos, Node* parent,
                                  int selectedIndex = 0, int z = 0);
    static Toggle* addToggleWithItem(MenuItem* first, MenuItem* second, MenuCallback callback, int tag,
                                     Vec2 pos, Node* parent, int selectedIndex = 0, int z = 0);

    static Label* addLabel(Name text, Name font, int fontSize, Node* parent, Vec2 pos, int z, Color3 color);
    static Label* addBMFont(Name font, Name text, Vec2 pos, Node* parent, int z = 0,
                            Align align = Align::Left);
    /// Starts the first movement.
    static Armature* addArmature(Name name, Armature::Loop loop, Vec2 anchor, Vec2 pos, Node* parent,
                                 int z = 0, int tag = Node::noTag);
    /// The particles remove themselves when they have finished.
    static ParticleSystem* addParticle(Name file, Vec2 pos, Node* parent, int z = 0, int tag = 0,
                                       float scale = 1);
    /// The sparkle that answers a tap, just above the item's menu.
    static void addTapBurst(MenuItem* item);
    /// The sparks that follow a flying icon.
    static void addFlightTrail(Node* icon);
    /// Lays a timer of the picture `frame` over its empty track.
    static ProgressTimer* addTimerOver(const Node* track, Name frame, ProgressTimer::Type type, int z);

    /// Stretched with the screen.
    static Vec2 setRelativePos(float x, float y);
    /// At the design distance from the centre line: the usual one.
    static Vec2 setAbsolutePos(float x, float y);
    static Vec2 setAbsolutePos(Vec2 design) { return setAbsolutePos(design.x, design.y); }
    /// Pinned to an edge.
    static Vec2 setAbsoluteRightPos(float x, float y);
    static Vec2 setAbsoluteLeftPos(float x, float y);

    /// Puts two centre-anchored nodes side by side, so that the pair is centred on `centreX`.
    static void twoCenter(Node* a, Node* b, float centreX, float gap);
    /// Puts `node` beside `neighbour`; both are anchored in the middle.
    static void putLeftOf(Node* node, const Node* neighbour, float gap);
    static void putRightOf(Node* node, const Node* neighbour, float gap);
    /// Anchors a check mark at its left edge, so that it grows as if written. `shareLeft` of its width comes
    /// to lie left of its point.
    static void holdByLeftEdge(Node* mark, float shareLeft = 0.5f);
    /// Both in the parent's space; edges count.
    static bool containsPoint(const Node* node, Vec2 point) { return node->boundingBox().contains(point); }
    static bool intersectsRect(const Node* a, const Node* b)
    {
        return a->boundingBox().intersects(b->boundingBox());
    }
};

/// Fills the "%d" of a picture's name with the language's index, after any other numbers.
template <class... Numbers>
std::string localised(std::string_view pattern, Numbers... numbers)
{
    return formatText(pattern, numbers..., gameData().language);
}

/// A callback that calls a member function of `owner`, which must outlive the button, as an ancestor does.
template <class T, class Item>
MenuCallback bindMenu(T* owner, void (T::*handler)(Item*))
{
    return [owner, handler](MenuItem* sender) { (owner->*handler)(static_cast<Item*>(sender)); };
}

} // namespace zelvit
