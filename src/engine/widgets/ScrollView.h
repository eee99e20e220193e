// A window onto a larger container that can be dragged, flung and turned with the wheel. The position is that
// of the window's bottom left corner. A drag may start on a button inside, which then does not fire.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    /// After every change of the offset. The delegate may set the offset again.
    virtual void scrollViewDidScroll(ScrollView*) {}
};

class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static ScrollView* create(Size viewSize) { return engine::create<ScrollView>(viewSize); }
    explicit ScrollView(Size viewSize);

    /// What scrolls: add the content to it.
    Node* container() const { return container_; }
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size size) { container_->setSize(size); }

    /// The container's position: (0, 0) shows its bottom left corner, and scrolling on makes it negative.
    Vec2 contentOffset() const { return container_->position(); }
    void setContentOffset(Vec2 offset);
    /// The range that the offset comes to rest in. Content shorter than the window hangs from its top.
    Vec2 minOffset() const;
    Vec2 maxOffset() const;

    void setDirection(Direction direction) { direction_ = direction; }
    /// The delegate must outlive the view; as a rule it is an ancestor.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    bool clipsPoint(Vec2 worldPoint) const override { return !containsWorldPoint(worldPoint); }

protected:
    void onExit() override;
    void drawTree(Renderer& renderer, const DrawState& state) override;
    virtual void didScroll() {}
    /// A touch inside the window ended without having become a drag.
    virtual void tapped(Vec2 /*worldPoint*/) {}

private:
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void glide(float seconds);
    /// `v` without the part that the direction forbids.
    Vec2 along(Vec2 v) const;
    Vec2 clamped(Vec2 offset) const;

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Both;
    bool held_ = false;
    bool dragging_ = false;
    Vec2 draggedThisFrame_{0, 0};
    /// In points a second.
    Vec2 velocity_{0, 0};
};

} // namespace engine
