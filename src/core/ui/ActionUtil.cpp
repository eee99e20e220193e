/*
 * Builds short timelines of scaling, moving and fading, and starts them on the node that is passed
 * in. The steps given to `scaleThrough` are pairs of seconds and scale, multiplied by a last
 * factor where one is given. No state is kept between calls: a preset that needs the node's
 * resting scale or position reads it when it is called, so the node should be at rest by then.
 * Presets without such a reading work with absolute scales and mostly settle at 1.
 */
#include "core/ui/ActionUtil.h"

#include "core/sound/SoundData.h"

namespace zelvit {
namespace {

// Six swings of 0.067 s, about 0.4 s in all, each scale multiplied by `k`: at `k` 0.8 the first
// swell reaches 0.96 and the end is 0.8.
Action wobble(float k)
{
    constexpr float t = 0.067f;
    return scaleThrough({{0, 1}, {t, 1.2f}, {t, 0.9f}, {t, 1.2f}, {t, 0.95f}, {t, 1.05f}, {t, 1}}, k);
}

// The y axis points up, so an upward overshoot of the target (100, 200) lies at (100, 250).
Vec2 overshoot(ORIENTATION_GO direction)
{
    switch (direction) {
    case ORIENTATION_UP: return {0, 50};
    case ORIENTATION_RIGHT: return {50, 0};
    case ORIENTATION_DOWN: return {0, -50};
    case ORIENTATION_LEFT: return {-50, 0};
    default: return {0, 0};
    }
}

} // namespace

Action ActionUtil::slide(Vec2 target, Action then)
{
    // Only the move is eased; `then` follows it after 0.2 s.
    return sequence(eased(Ease::sineIn, moveTo(0.2f, target)), std::move(then));
}

Action ActionUtil::frames(std::string_view pattern, int first, int last, float secondsPerFrame)
{
    // Both ends count: 1 to 12 gives twelve names, and a `first` above `last` gives none.
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number)
        names.push_back(formatText(pattern, number));
    return animate(names, secondsPerFrame);
}

Action ActionUtil::pop(float from, float peak)
{
    // The four steps take 0.281 s together, and the dip to 0.85 after the peak makes the bounce.
    return scaleThrough({{0.1125f, from}, {0.075f, peak}, {0.056f, 0.85f}, {0.0375f, 1}});
}

Action ActionUtil::springUp()
{
    // Width and height swing against each other, as in 0.92 by 1.19 and then 1.05 by 0.9, with
    // smaller swings each time until both are 1. The five swings after the flat start take 0.6 s.
    constexpr float t = 0.12f;
    return sequence(fadeIn(0), scaleTo(0, 1, 0.06f), scaleTo(t, 0.92f, 1.19f), scaleTo(t, 1.05f, 0.9f),
                    scaleTo(t, 0.97f, 1.05f), scaleTo(t, 1.02f, 0.97f), scaleTo(t, 1));
}

void ActionUtil::layerAction(Node* node, Vec2 target, Action callback, float delay)
{
    // The parameter `delay` hides the function of that name, hence the qualified call.
    node->run(sequence(engine::delay(delay), slide(target, std::move(callback))));
}

void ActionUtil::inOrOutAction(Node* node, float d, Vec2 target, ORIENTATION_GO direction, bool in,
                               Action callback)
{
    // With `in`, the node passes the target by 50 and comes back in half the time: a `d` of 0.2
    // makes 0.2 s out to `beyond` and 0.1 s back. Without a direction, `beyond` is the target
    // itself.
    const Vec2 beyond = target + overshoot(direction);
    if (in) {
        node->setOpacity(0);
        node->run(
            sequence(together(fadeIn(d), moveTo(d, beyond)), moveTo(d / 2, target), std::move(callback)));
    } else {
        node->run(
            sequence(together(fadeOut(d), moveTo(d / 2, beyond)), moveTo(d, target), std::move(callback)));
    }
}

void ActionUtil::bubbleAction(Node* node, float wait, int opacity, Action then)
{
    node->setOpacity(opacity);
    // With no wait the fade takes 0.07 s and the pop 0.281 s, so `then` runs after about 0.35 s.
    node->run(sequence(delay(wait), fadeIn(wait == bubbleFadeSeconds ? 0 : bubbleFadeSeconds), pop(),
                       std::move(then)));
}

void ActionUtil::goalPopAction(float wait, Node* node)
{
    node->setOpacity(0);
    node->run(sequence(delay(wait), fadeIn(0.05f), pop()));
}

// The opacity is left alone before the wait, unlike in `goalPopAction`, so a star that should stay
// unseen until its turn must already be transparent.
void ActionUtil::starAction(Node* node, float wait)
{
    node->run(sequence(delay(wait), fadeIn(0.05f), scaleThrough({{0.1f, 0.6f}, {0.1f, 1.1f}, {0.1f, 1}})));
}

void ActionUtil::bubbleActionQuick(Node* node)
{
    // The steps of `pop` at half their length, about 0.14 s in all.
    node->run(scaleThrough({{0.0562f, 0.4f}, {0.0375f, 1.15f}, {0.028f, 0.85f}, {0.0187f, 1}}));
}

void ActionUtil::bubbleForeverAction(Node* node)
{
    // Each step lasts 0.1 s longer than in `pop`, which makes a round of about 0.68 s. It runs
    // until the node's actions are stopped.
    node->run(forever(scaleThrough({{0.2125f, 0.4f}, {0.175f, 1.15f}, {0.156f, 0.85f}, {0.1375f, 1}})));
}

void ActionUtil::bubbleActionBig(Node* node)
{
    node->run(pop(0.2f, 1.35f));
}

void ActionUtil::upFoodAct(Node* node, float wait, float k, Action callback)
{
    // The wait comes after the wobble here and holds back only the callback.
    node->run(sequence(wobble(k), delay(wait), std::move(callback)));
}

void ActionUtil::syjAct(Node* node, Action callback)
{
    node->run(sequence(wobble(1), std::move(callback)));
}

void ActionUtil::touchFoodAct(Node* node, float k)
{
    // The steps are multiplied by `k`, so a node of scale 0.8 swells to 1 and returns to 0.8.
    node->run(scaleThrough({{0.05f, 1}, {0.05f, 1.25f}, {0.05f, 0.85f}, {0.017f, 1}}, k));
}

void ActionUtil::tickAction(Node* node, Action callback)
{
    // The scale is read once, before the first step changes it, and every step is a multiple of
    // it. A mark of scale 0.5 starts 0.0425 wide and ends at 0.5 again.
    const auto squash = [s = node->scale()](float seconds, float x, float y) {
        return scaleTo(seconds, x * s, y * s);
    };
    node->setOpacity(255);
    node->run(sequence(squash(0, 0.085f, 1), squash(0.083f, 1.5f, 1.2f), squash(0.067f, 0.84f, 1.1f),
                       squash(0.067f, 0.8f, 0.8f), squash(0.017f, 1, 1), std::move(callback)));
}

void ActionUtil::foodAction(Node* node)
{
    node->run(scaleThrough({{0.1f, 1.3f}, {0.07f, 1}}));
}

void ActionUtil::buttonAction(Node* node)
{
    node->setScale(0.5f);
    // The endless pulse cannot be a step with an end, so it is started as a timeline of its own
    // once the pop is over.
    node->run(sequence(scaleThrough({{0.15f, 1.2f}, {0.09f, 0.9f}, {0.03f, 1.05f}}), call(repeatButtonFunc)));
}

void ActionUtil::repeatButtonFunc(Node* node)
{
    node->run(forever(scaleThrough({{0.3f, 0.95f}, {0.3f, 1.05f}})));
}

void ActionUtil::removeBox(Node* node)
{
    // The node is gone after 0.2 s: it swells for half of that, then shrinks and fades, and is
    // removed last.
    node->run(sequence(scaleTo(0.1f, 1.35f), together(scaleTo(0.1f, 0.3f), fadeOut(0.1f)), removeSelf()));
}

void ActionUtil::foodTroughAction(Node* node, Vec2 rest, int dx, float wait, const Action& callback)
{
    // The callback is used twice, so it is copied rather than moved. With `rest` at x 300 and a
    // `dx` of 20, the shelf runs to 320 and then back to 300.
    node->run(
        sequence(delay(wait), moveTo(0.2f, rest + Vec2{dx, 0}), callback, moveTo(0.04f, rest), callback));
}

void ActionUtil::boxInAct(Node* node)
{
    // Read before the timeline starts, as its first step already sets 0.8 of it; the last step
    // returns to this scale.
    const float s = node->scale();
    node->setOpacity(0);
    node->run(sequence(scaleTo(0, 0.8f * s), together(fadeIn(0.1f), scaleTo(0.1f, 1.15f * s)),
                       scaleThrough({{0.084f, 0.9f}, {0.067f, 1.05f}, {0.084f, 1}}, s)));
}

void ActionUtil::boxOutAct(Node* node, Action callback)
{
    // As in `tickAction`, the factors apply to the scale at the call. The box fades out during the
    // last squash and stays in the tree, transparent, unless the callback removes it.
    const auto squash = [s = node->scale()](float x, float y) { return scaleTo(0.083f, x * s, y * s); };
    node->run(sequence(scaleTo(0, node->scale()), squash(1.16f, 0.67f), squash(0.9f, 1.13f),
                       squash(1.18f, 0.74f), together(squash(1, 1), fadeOut(0.083f)), std::move(callback)));
}

void ActionUtil::guestInAct(Node* node)
{
    // The scales are absolute, so a guest ends at 1 whatever its scale was before.
    node->setOpacity(0);
    node->run(sequence(scaleTo(0, 0.95f), together(scaleTo(0.15f, 1.1f), fadeIn(0.15f)),
                       scaleThrough({{0.1f, 0.95f}, {0.067f, 1.05f}, {0.083f, 1}})));
}

void ActionUtil::guestOutAct(Node* node, Action callback)
{
    node->run(sequence(delay(0.017f), scaleTo(0, 1),
                       together(scaleThrough({{0, 1.1f}, {0.167f, 1}}), fadeOut(0.167f)),
                       std::move(callback)));
}

void ActionUtil::startLogoAct(Node* node)
{
    // The whole show takes about 2.6 s. The node is not hidden first, so it must be transparent
    // already if it is not to be seen during the opening 0.3 s.
    node->run(sequence(delay(0.3f), fadeIn(0),
                       scaleThrough({{0.1f, 1.35f}, {0.067f, 0.85f}, {0.067f, 1.1f}, {0.067f, 1}}),
                       delay(1.7f), scaleTo(0.117f, 1.15f), together(scaleTo(0.2f, 0.85f), fadeOut(0.2f))));
}

void ActionUtil::jumpInAction(Node* node, Vec2 target, bool remove, float scale)
{
    // An empty action stands for no further step, which leaves the node at the target.
    node->run(
        sequence(together(scaleTo(0.07f, scale), moveTo(0.07f, target)), remove ? removeSelf() : Action()));
}

void ActionUtil::jumpForGuestAction(Node* node, Vec2 target)
{
    node->run(
        sequence(together(scaleTo(0.07f, 0.8f), moveTo(0.07f, target)), scaleTo(0.05f, 1.08f), removeSelf()));
}

void ActionUtil::giveAction(Vec2 target, Node* node)
{
    sound().playSound(Sfx::give);
    // The path starts from where the node is at the call and bends towards a point at half the
    // width and 0.3 of the height of the visible area. The node ends transparent at scale 0.3, but
    // is not removed.
    node->run(
        eased(Ease::sineIn, together(bezierTo(0.3f, node->position(), visibleSize().at(0.5f, 0.3f), target),
                                     scaleTo(0.3f, 0.3f), fadeOut(0.3f))));
}

void ActionUtil::heartAction(Node* node, bool broken)
{
    // Two throbs of 0.2 s and the fade take 0.5 s, the same time that the other branch waits
    // before it fades in. The scale returns to 1 only after the fade, so the jump from 0.5 is not
    // seen.
    if (broken)
        node->run(sequence(repeat(scaleThrough({{0.1f, 1.8f}, {0.1f, 0.5f}}), 2), fadeOut(0.1f),
                           scaleTo(0.01f, 1)));
    else
        node->run(sequence(delay(0.5f), fadeIn(0.1f)));
}

void ActionUtil::moveUpAction(Node* node, Action callback, float wait)
{
    // The rise is a fraction of the visible height: about 200 for a height of 960. The callback
    // runs before the removal, while the node is still in the tree.
    const Vec2 target = node->position() + visibleSize().at(0, 0.2083f);
    node->run(sequence(delay(wait), fadeIn(0), delay(0.5f), together(moveTo(0.5f, target), fadeOut(0.5f)),
                       std::move(callback), removeSelf()));
}

void ActionUtil::seatUpDownAction(Node* node)
{
    // Each round aims at positions taken from this one reading, so the node does not drift.
    // Started while the node is raised, it would hover about that higher point.
    const Vec2 rest = node->position();
    node->run(forever(
        sequence(moveTo(0.3f, rest + Vec2{0, 8}), moveTo(0.1f, rest + Vec2{0, 9}), moveTo(0.3f, rest))));
}

void ActionUtil::smogAnimation(Sprite* sprite)
{
    // Twelve frames of 0.05 s make 0.6 s before the sprite goes.
    sprite->run(sequence(frames("smog_%d.png", 1, 12, 0.05f), removeSelf()));
}

} // namespace zelvit
