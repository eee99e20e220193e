// What the tests take for being in sight: some picture of a node lies on the screen. It is written from what
// a player sees, not from the engine's own answer, so that the engine's count of the frames in sight is
// judged by something other than itself. The harness and the monkey both judge by it.
#pragma once

#include "core/Common.h"

namespace zelvit::test {

/// The node draws a picture of its own that shows what it is: a sprite, a text that says something, a
/// progress bar or a skeleton. A colour layer, particles and streaks draw too, but show nothing by which a
/// player could tell what has come: a colour layer may be clear at full opacity, as a lesson's touch
/// catchers are, or only tint what lies beneath, as a backdrop does.
bool isPicture(const Node& node);
/// The box covers some of the visible area. One that only touches its edge, or is squeezed to a line or a
/// point, shows nothing.
bool liesOnScreen(const Rect& box);
/// The node is visible, and some picture of it or below it that is not fully transparent lies on the
/// screen. Whether its ancestors are visible is not asked.
bool showsInSight(const Node& node);
/// What the owner of an entrance, such as a dialog, shows: its topmost visible layer, such as its panel or a
/// confirmation shown in place of it, other than a colour layer or something that comes over it by itself
/// (another dialog, the hub menu, a lesson); else the owner itself.
Node* shownLayerOf(Node& owner);

} // namespace zelvit::test
