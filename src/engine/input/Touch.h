// Touches and keys as nodes receive them. One finger counts at a time.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <cstdint>
#include <functional>

namespace engine {

class Node;

/// All points are in the visible area.
struct Touch {
    Vec2 location{0, 0};
    Vec2 previous{0, 0};
    Vec2 start{0, 0};
};

enum class Key { Back = 6, Backspace = 7 };

/// How far a finger may wander and still be a tap. A touch that goes further is a drag, of a scroll view or
/// of anything else that follows the finger, and presses nothing.
inline constexpr float dragThreshold = 12;

/// A press as the dispatcher remembers it: where and when it began, on the clock of the world's steps.
struct Press {
    Vec2 point{0, 0};
    double seconds = 0;
    /// Presses are numbered from 1 in the order they begin.
    std::uint64_t number = 0;
    /// It went far enough to be a drag, not a tap.
    bool dragged = false;
};

struct TouchHandlers {
    /// Answers whether the listener wants this touch; only then does it hear the rest of it.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// A turn of the mouse wheel (positive: away from the player). Answering true keeps it from the nodes
    /// below.
    std::function<bool(Vec2 point, float notches)> wheel{};
    /// Answers, without acting, which node would take a touch at the point: the listener's node or one of its
    /// descendants, as a menu's item; null where the listener would not want the touch. Without it, the
    /// listener's node would take a touch anywhere.
    std::function<Node*(Vec2 point)> takerAt{};
    /// A touch that this listener wants goes to nobody after it.
    bool swallows = true;
    /// Also offered the touches that the node's descendants swallow, as a scroll view needs.
    bool watchesDescendants = false;
    /// The node hides what lies below it, as a modal layer does: when it leaves the scene, what it uncovers
    /// takes no second tap of the press that sent it away.
    bool covers = false;
};

/// Handlers that take every touch and do nothing with it: what makes a layer modal. They cover.
TouchHandlers swallowEverything();

/// A node's registered handlers. They hear touches while the node is in the running scene.
class TouchListener : public Object {
public:
    TouchListener(Node& node, TouchHandlers touchHandlers, int fixedPriority);

    /// Ends the listener for good, even in the middle of a touch.
    void remove();
    /// Null once the listener is removed or its node is gone.
    Node* owner() const;

    const TouchHandlers handlers;
    const int priority;

private:
    Weak<Node> owner_;
};

} // namespace engine
