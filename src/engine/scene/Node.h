// An element of the scene tree: a place, a size, children, and the actions, timers and listeners that live
// and end with it.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/TimerKey.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/input/Touch.h"

#include <type_traits>
#include <vector>

namespace engine {

class Renderer;

/// Where and how a node is drawn, with all that it inherits worked in.
struct DrawState {
    Transform toWorld;
    Color3 color;
    int opacity = 255;

    Color4 tint() const { return premultiplied(color, opacity); }
};

class Node : public Object {
public:
    static constexpr int noTag = -1;

    static Node* create() { return engine::create<Node>(); }
    ~Node() override;

    // Place

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// The point, in fractions of the size, that lies at the position and that the node scales and turns
    /// about.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Puts the bottom left corner at the position whatever the anchor, as layers and menus do.
    void setIgnoresAnchorForPosition(bool ignores) { ignoresAnchor_ = ignores; }

    /// The size before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }

    /// Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    /// Between the node's own space (origin at its bottom left corner) and the visible area.
    Vec2 toWorld(Vec2 point) const { return toWorldTransform().apply(point); }
    Vec2 toLocal(Vec2 worldPoint) const { return toWorldTransform().inverse().apply(worldPoint); }
    /// In the parent's space.
    Rect boundingBox() const { return toParentTransform().apply(Rect{{0, 0}, size_}); }
    Rect worldBox() const { return toWorldTransform().apply(Rect{{0, 0}, size_}); }
    bool containsWorldPoint(Vec2 point) const { return Rect{{0, 0}, size_}.contains(toLocal(point)); }

    // Look

    bool isVisible() const { return visible_; }
    /// In the running scene, and neither it nor an ancestor hidden.
    bool isShown() const;
    void setVisible(bool visible);
    /// The press that showed the node when it last entered the scene or was made visible, by its number;
    /// 0 when no press did, as when a clock showed it.
    std::uint64_t shownByPress() const { return shownByPress_; }

    /// 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// The opacity with that of cascading ancestors worked in.
    int displayedOpacity() const;
    /// It has a picture (see `hasPicture`), and is not transparent.
    bool showsPicture() const { return hasPicture() && displayedOpacity() > 0; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }

    Color3 color() const { return color_; }
    void setColor(Color3 color) { color_ = color; }
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }

    // Tree

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before adding or removing children in a loop over it.
    const std::vector<Ref<Node>>& children() const { return children_; }
    bool isDescendantOf(const Node& ancestor) const;

    /// Without a z or a tag the child keeps its own. Null is ignored, so the result of a `create` can be
    /// added.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    /// The first child with the tag; null when there is none or it is not a `T`.
    template <class T = Node>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// Removal ends the actions and timers of the node and its descendants. They live to the end of the
    /// frame.
    void removeFromParent();
    /// Does nothing when there is no such child.
    void removeChildByTag(int tag);
    void removeAllChildren();
    /// Takes the node out of the tree but keeps its actions and timers, which wait until it is added again.
    void detach();

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    // Actions and timers

    void run(Action action, int actionTag = noTag);
    void stopActionsByTag(int actionTag);
    void stopAllActions();
    bool hasActions() const;
    bool hasActionsByTag(int actionTag) const;

    /// Calls a member function, which may take the seconds since its last call, every `interval` seconds (0:
    /// every frame). Scheduling a running step again only sets its interval.
    template <class T, class... Seconds>
    void schedule(void (T::*step)(Seconds...), float interval = 0)
    {
        addTimer(TimerKey(step), interval, true, bindStep(step));
    }
    template <class T, class... Seconds>
    void scheduleOnce(void (T::*step)(Seconds...), float seconds)
    {
        addTimer(TimerKey(step), seconds, false, bindStep(step));
    }
    /// Ends both the repeating and the one-off run of the step.
    template <class Method>
    void unschedule(Method step)
    {
        removeTimer(TimerKey(step));
    }
    template <class Method>
    bool isScheduled(Method step) const
    {
        return hasTimer(TimerKey(step));
    }
    void unscheduleAll();

    // Input

    /// With a `fixedPriority` the listener hears touches before the scene's nodes do, even while
    /// hidden.
    TouchListener* addTouchListener(TouchHandlers handlers, int fixedPriority = 0);
    const std::vector<Ref<TouchListener>>& touchListeners() const { return touchListeners_; }
    /// One of its listeners covers what lies below.
    bool covers() const;
    /// True for points where the node hides its descendants, which then take no touch there.
    virtual bool clipsPoint(Vec2 /*worldPoint*/) const { return false; }
    /// Every node of the running scene hears keys.
    virtual void onKeyReleased(Key) {}

    // For the director

    void enter();
    void finishEntering();
    void exit();
    /// Ends the actions and timers of the node and its descendants.
    void cleanUp();
    void visit(Renderer& renderer, const DrawState& inherited);

protected:
    /// The node has joined the running scene; its children follow.
    virtual void onEnter() {}
    /// The scene has finished appearing, or the node was added to one that has.
    virtual void onAppeared() {}
    /// The node leaves the running scene, after its children.
    virtual void onExit() {}

    /// It draws a picture by which a player can tell what it is, however transparent: a sprite with a frame,
    /// a text that says something, a progress bar or a skeleton. A colour layer, particles and a streak draw
    /// too, but only a fill, sparks or a trail, and have none.
    virtual bool hasPicture() const { return false; }
    /// Draws the node itself, between its children of negative z and the others.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the node and its children; clipping nodes wrap it.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

private:
    friend class Scheduler;
    friend class TouchListener;

    template <class T, class... Seconds>
    std::function<void(float)> bindStep(void (T::*step)(Seconds...))
    {
        return [self = static_cast<T*>(this), step]([[maybe_unused]] float seconds) {
            (self->*step)(static_cast<Seconds>(seconds)...);
        };
    }
    void addTimer(TimerKey key, float interval, bool repeats, std::function<void(float)> step);
    void removeTimer(TimerKey key);
    bool hasTimer(TimerKey key) const;

    Node* findChild(int tag) const;
    void insertChild(Node* child);

    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int tag_ = noTag;
    int zOrder_ = 0;
    Color3 color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool ignoresAnchor_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool appeared_ = false;
    std::uint64_t shownByPress_ = 0;
    /// Spares the scheduler a search for the many nodes that never had an action or a timer.
    bool knownToScheduler_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<TouchListener>> touchListeners_;
};

} // namespace engine
