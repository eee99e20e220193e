// A window onto a larger container that can be dragged, flung and turned with the wheel. The position is that
// of the window's bottom left corner. A drag may start on a button inside, which then does not fire. A drag
// that is cancelled, as by a dialog that comes over the view, leaves the content standing where it is.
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
    /// The least that content must move in a frame, in points, for the eye to see it move.
    static constexpr float visibleStep = 0.5f;
    /// Whether the content moves on by itself, gliding or on its way back from past an end, by `visibleStep`
    /// or more a frame. A touch then only stops it.
    bool movesVisibly() const;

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
    /// The touch was cancelled: the content stops where it stands, with no speed.
    void letGo();
    void glide(float seconds);
    struct Step {
        Vec2 offset;
        Vec2 velocity;
    };
    /// Where a frame of gliding takes the content, and the speed that it leaves.
    Step nextStep(float seconds) const;
    /// Moves the content as far as the delegate lets it, and answers how far that was. Where the delegate
    /// holds it, it loses its speed.
    Vec2 moveContentTo(Vec2 offset);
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
