/*
 * Holds the tutorial's steps as constant tables and looks them up by id. The tap table has an
 * entry for every value of `GUIDE_STATE`; the drag table lists just the steps that differ and
 * falls back to the tap table for the others. Places are written in design coordinates and turned
 * into screen coordinates when an overlay asks for them through `onScreen`, so the tables fit any
 * screen size. The steps point at a few shared layouts, and callers get pointers into the tables,
 * which live as long as the program.
 */
#include "tutorial/GuideSteps.h"

#include "core/ui/Utils.h"

#include <algorithm>
#include <span>

namespace zelvit {
namespace {

using enum GuideStep::Elsewhere;

// For points that belong to something laid out around the centre line, such as the guide and her
// box.
constexpr GuidePoint at(float x, float y)
{
    return {x, y, false};
}
// For points over something that moves apart as the screen widens; mixing this up with `at` shows
// only on a screen of another shape than the design.
constexpr GuidePoint stretched(float x, float y)
{
    return {x, y, true};
}

/// 640 x 1136
constexpr GuideShade tall(float x, float y)
{
    // The point is the middle of the picture, so its edges lie 320 to each side and 568 above and
    // below. `tall(420, 568)` starts at x = 420 - 320 = 100, which is where the window of the tap
    // skin's `GUIDE_COOK_4` ends.
    return {"wu2.png", at(x, y)};
}
/// 760 x 400
constexpr GuideShade flat(float x, float y)
{
    // Reaches 380 to each side and 200 up and down. In the tap skin's `GUIDE_COOK_3`, `flat(320,
    // 66)` ends at y = 66 + 200 = 266 and `flat(-2, 308)` at x = -2 + 380 = 378, the bottom and
    // left of its window. Move a window and its shades together.
    return {"wu.png", at(x, y)};
}

// Only the height of the box and the picture of the guide vary. The words, the arrow and the guide
// keep their places, so another `y` shifts the box behind the words.
constexpr GuideLayout wideBox(float y, const char* character = "guide_rw_3.png")
{
    return {character, at(150, -21), "guide_k_3.png", at(320, y), at(430, 90), 360, at(600, 50), true};
}

// Steps store the addresses of these layouts, so they have to stay objects of static storage; a
// change to one shows in every step that points at it.
constexpr GuideLayout onMap = wideBox(56);
constexpr GuideLayout cooking = wideBox(36);
constexpr GuideLayout cheering = wideBox(36, "guide_rw_2.png");
constexpr GuideLayout seating = wideBox(58);
// `wide` stays false here and in `onPhone`, which gives their boxes the fading entrance instead of
// the jump.
constexpr GuideLayout onWorktop{"guide_rw_1.png", at(125, 286), "guide_k_2.png", at(180, 341),
                                at(236, 346),     125,          at(307, 307)};
constexpr GuideLayout onPhone{"guide_rw_1.png", at(167, 23), "guide_k_1.png", at(222, 79),
                              at(279, 79),      125,         at(360, 50)};

// clang-format off
constexpr GuideStep tapSteps[] = {
    {.id = GUIDE_NONE, .elsewhere = IsBlocked, .elsewhereTag = 1},

    {.id = GUIDE_MAP_1, .layout = &onMap, .animated = true, .elsewhere = GoesOn, .elsewhereTag = 1},
    {.id = GUIDE_MAP_2, .layout = &onMap, .arrow = false, .finger = stretched(289, 287),
     .elsewhere = IsBlocked, .target = stretched(256, 315)},
    {.id = GUIDE_CHECKED_1, .layout = &onMap, .animated = true, .finger = at(162, 599),
     .elsewhere = IsBlocked, .target = at(128, 622)},
    {.id = GUIDE_CHECKED_2, .layout = &onMap, .arrow = false, .finger = at(349, 263),
     .elsewhere = IsBlocked, .target = at(320, 320)},

    {.id = GUIDE_COOK_1, .layout = &cooking, .animated = true, .elsewhere = GoesOn},
    {.id = GUIDE_COOK_2, .layout = &cooking, .finger = stretched(206, 887),
     .elsewhere = IsBlocked, .target = stretched(153, 910)},
    {.id = GUIDE_COOK_3, .layout = &cooking, .finger = stretched(496, 277),
     .shades = {tall(320, 934), flat(-2, 308), flat(320, 66)},
     .window = GuideWindow{.left = 378, .bottom = 266, .top = 366}},
    {.id = GUIDE_COOK_4, .layout = &cooking, .finger = at(88, 582),
     .shades = {tall(420, 568)},
     .window = GuideWindow{.right = 100}},
    {.id = GUIDE_COOK_5, .layout = &cooking, .finger = at(503, 198),
     .shades = {tall(320, 844), flat(45, 277), flat(320, 9)},
     .window = GuideWindow{.left = 425, .bottom = 209, .top = 276}},
    {.id = GUIDE_COOK_6, .layout = &cooking, .animated = true, .elsewhere = GoesOn},
    {.id = GUIDE_COOK_7, .layout = &cooking, .finger = at(192, 745),
     .shades = {tall(573, 834), tall(320, 121)},
     .window = GuideWindow{.bottom = 689, .right = 253}},
    // Above the first row of the shelf, whose pictures reach higher than the shade below the coins.
    {.id = GUIDE_COOK_8, .layout = &cooking, .finger = stretched(213, 679),
     .shades = {tall(510, 568), flat(320, 450)},
     .window = GuideWindow{.bottom = 656, .right = 190}},
    {.id = GUIDE_COOK_9, .layout = &cheering, .elsewhere = GoesOn},

    {.id = GUIDE_SEAT_1, .layout = &seating, .animated = true, .finger = stretched(320, 716),
     .shades = {tall(-71, 568), tall(695, 568), flat(320, 471)},
     .window = GuideWindow{.left = 249, .bottom = 671, .right = 375}},
    {.id = GUIDE_SEAT_2, .layout = &seating, .elsewhere = GoesOn},

    {.id = GUIDE_PHONE_1, .layout = &onWorktop, .animated = true, .elsewhere = GoesOn},
    {.id = GUIDE_PHONE_2, .layout = &onWorktop, .finger = at(605, 74),
     .shades = {tall(320, 782), flat(92, 176)},
     .window = GuideWindow{.left = 472, .top = 214}},
    // The phone dialog adds the finger, on the ingredient that has run out.
    {.id = GUIDE_PHONE_3, .layout = &onPhone, .elsewhere = IsBlocked},
    {.id = GUIDE_PHONE_4, .layout = &onPhone, .finger = at(558, 202),
     .shades = {tall(320, 883), flat(-100, 176)},
     .window = GuideWindow{.left = 280, .top = 315}},

    {.id = GUIDE_BURNT_1, .layout = &onWorktop, .animated = true, .finger = at(78, 102),
     .shades = {tall(320, 786), tall(443, 126)},
     .window = GuideWindow{.right = 123, .top = 218}},
    {.id = GUIDE_BURNT_2, .layout = &onWorktop, .elsewhere = GoesOn},
};

// Where the drag skin differs. It needs no step for selecting the grill, so it runs one step ahead of the
// level's lesson, which a drag input would have to follow.
constexpr GuideStep dragSteps[] = {
    {.id = GUIDE_COOK_3, .layout = &cooking, .finger = at(88, 582), .swipe = {{at(323, 465), at(495, 308)}},
     .shades = {tall(420, 568)},
     .window = GuideWindow{.right = 100}},
    {.id = GUIDE_COOK_4, .layout = &cooking, .finger = at(534, 290),
     .shades = {flat(320, 933), flat(320, 600), flat(320, 16)},
     .window = GuideWindow{.bottom = 216, .top = 400},
     .target = stretched(480, 342), .targetTag = COOK_TOOL_JG},
    {.id = GUIDE_COOK_5, .layout = &cooking, .animated = true, .elsewhere = GoesOn},
    {.id = GUIDE_COOK_6, .layout = &cooking, .finger = at(534, 290),
     .swipe = {{at(369, 544), stretched(193, 703)}},
     .shades = {flat(320, 933), flat(320, 600), flat(320, 16)},
     .window = GuideWindow{.bottom = 216, .top = 400}},
    {.id = GUIDE_COOK_7, .layout = &cooking, .finger = stretched(213, 679),
     .shades = {tall(510, 568), flat(320, 450)},
     .window = GuideWindow{.bottom = 656, .right = 190}},
    {.id = GUIDE_COOK_8, .layout = &cheering, .elsewhere = GoesOn},
    {.id = GUIDE_COOK_9},

    {.id = GUIDE_BURNT_1, .layout = &onWorktop, .animated = true, .finger = at(508, 309),
     .swipe = {{at(247, 230), at(75, 101)}},
     .shades = {tall(320, 985), flat(320, 25)},
     .window = GuideWindow{.bottom = 225, .top = 417}},
};
// clang-format on

const GuideStep* find(std::span<const GuideStep> steps, int id)
{
    // Searched by id because the ids leave gaps between lessons: 5104 is followed by 5201. Were an
    // id listed twice, the first entry would win.
    const auto found = std::ranges::find(steps, id, &GuideStep::id);
    return found == steps.end() ? nullptr : &*found;
}

} // namespace

Vec2 GuidePoint::onScreen() const
{
    // The flag picks the conversion, so the same x and y can land on different spots of a wide
    // screen.
    return stretched ? Utils::setRelativePos(x, y) : Utils::setAbsolutePos(x, y);
}

// Converts two opposite corners and then builds the rectangle from them, since the sides may
// follow different rules.
Rect GuideWindow::onScreen() const
{
    const Size screen = visibleSize();
    const Vec2 low = Utils::setAbsolutePos(left, bottom), high = Utils::setAbsolutePos(right, top);
    // A side on the design's edge must not go through the conversion. On a screen 120 wider than
    // the design, x = 0 would land at 60 and leave a strip at the left shut.
    const Vec2 from{left <= 0 ? 0 : low.x, bottom <= 0 ? 0 : low.y};
    // Sides that a step leaves out default to the design's size and so end up here. `{.right =
    // 100}` becomes a window from the left edge to design x 100, over the full height of the
    // screen.
    const Vec2 to{right >= designSize.width ? screen.width : high.x,
                  top >= designSize.height ? screen.height : high.y};
    // `Rect` takes an origin and a size, not two corners.
    return {from, {to.x - from.x, to.y - from.y}};
}

const GuideStep* tapStep(int id)
{
    return find(tapSteps, id);
}

const GuideStep* dragStep(int id)
{
    // An entry that holds nothing but an id still counts as found. That is how `GUIDE_COOK_9`
    // stays empty in the drag skin instead of showing the words of the tap skin.
    const GuideStep* own = find(dragSteps, id);
    return own ? own : tapStep(id);
}

} // namespace zelvit
