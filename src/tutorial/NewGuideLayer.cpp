/*
 * Turns the data of one tutorial step into nodes and menu items on an overlay. `create` records
 * the step in the static `state`, then `initSkin` picks the tap or drag version by the operation
 * mode and `build` adds speech, finger, shades and touch items to `content`. The entrance
 * animations are chained through callbacks that run later and use `finger` and `state` again, so
 * both must still belong to this overlay by then. `outAction` ends it by sliding `content` away
 * and removing the overlay.
 */
#include "tutorial/NewGuideLayer.h"

#include "core/text/ResourceLoader.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/Arrival.h"
#include "core/ui/TouchShield.h"
#include "core/ui/Utils.h"
#include "tutorial/GuideSteps.h"

#include <limits>

namespace zelvit {
namespace {

constexpr int overlayZ = 99;
// The order within `content`. The full-screen item and the patches around a window share the
// lowest level with the shades, so a target lies above them. The words lie over their box, and the
// guide over both.
enum Z { ShadeZ = 0, BoxZ = 1, FingerZ = 1, TargetZ = 1, WordsZ = 2, CharacterZ = 3 };

// Filled with the number of the step: 5201 gives `yd_ms_5201` here and `yd_ms_d_5201` with the
// drag key.
constexpr const char* tapTextKey = "yd_ms_%d";
constexpr const char* dragTextKey = "yd_ms_d_%d";

const StaticsReset statics{NewGuideLayer::state};

Node* clearScreen()
{
    // The opacity of 0 leaves nothing to see; the node is there to give a menu item its area.
    return ColorLayer::create({150, 150, 150, 0});
}

Node* clearPatch(Size size)
{
    Node* patch = clearScreen();
    patch->setSize(size);
    return patch;
}

Node* clearFinger()
{
    // The finger's own picture, invisible, gives a target exactly the finger's size.
    Sprite* sprite = Sprite::fromFrame(NewGuideLayer::fingerFrame);
    sprite->setOpacity(0);
    return sprite;
}

} // namespace

NewGuideLayer* NewGuideLayer::create(GUIDE_STATE step, const MenuCallback& callback)
{
    auto* overlay = engine::create<NewGuideLayer>();
    // Has to come before `initSkin`, which reads `state` to find both the step and its words.
    state = step;
    overlay->initSkin(callback);
    return overlay;
}

NewGuideLayer* NewGuideLayer::showOn(Node* parent, GUIDE_STATE step, const MenuCallback& callback)
{
    // The tag finds the overlay of the step before, so a parent holds one step at a time.
    parent->removeChildByTag(TAG_GUIDE);
    NewGuideLayer* overlay = create(step, callback);
    parent->addChild(overlay, overlayZ, TAG_GUIDE);
    return overlay;
}

void NewGuideLayer::setPhoneFingerPos(Vec2 point, const MenuCallback& callback)
{
    // The picture is placed by its middle, so the offset of the tip is taken off. For a point at
    // (200, 300) the middle goes to (230, 270) and the tip, 30 left and 30 up, meets the point.
    // The target is centred on the point itself.
    addFinger(point - fingerTip);
    addTarget(point, 1, callback);
}

void NewGuideLayer::outAction()
{
    // Closed before the slide starts, so that the shield from `initSkin` already turns taps away
    // while the step moves.
    arrival->close();
    // Only `content` moves, by one screen height. The overlay and its shield stay in place until
    // the callback removes them.
    ActionUtil::layerAction(content, content->position() - Vec2{0, visibleSize().height},
                            call([this] { outCallback(); }));
}

void NewGuideLayer::initSkin(const MenuCallback& callback)
{
    // Everything a step shows goes into this one layer, which lets `outAction` move it as a whole.
    content = Layer::create();
    addChild(content, 1);
    arrival = Arrival::addTo(this);
    // A step that any tap moves on is read before it takes a tap; one on its way out takes none. A deed in a
    // step's window acts at once, as the floor's taps do.
    TouchShield::addTo(this, std::numeric_limits<int>::max(),
                       [this](Vec2) { return !arrival->hasArrived(); });
    switch (gameData().operationMode) {
    case OPERATION_TAP: guideClick(callback); break;
    case OPERATION_DRAG: guideDrag(callback); break;
    }
}

void NewGuideLayer::guideClick(const MenuCallback& callback)
{
    build(tapStep(state), tapTextKey, callback);
}

void NewGuideLayer::guideDrag(const MenuCallback& callback)
{
    // Only the cooking steps have words of their own for dragging. `GUIDE_BURNT_1` has its own
    // finger and window in the drag skin but shares the words of the tap skin.
    const bool firstOrder = state >= GUIDE_COOK_1 && state <= GUIDE_COOK_9;
    build(dragStep(state), firstOrder ? dragTextKey : tapTextKey, callback);
}

void NewGuideLayer::build(const GuideStep* step, const char* textKey, const MenuCallback& callback)
{
    // An id without a step leaves the overlay with nothing but its shield.
    if (!step)
        return;
    if (step->elsewhere == GuideStep::Elsewhere::GoesOn) {
        arrival->beginEntrance();
        arrival->landed();
    }
    if (step->layout)
        addSpeech(*step, text(formatText(textKey, state)));
    // A swipe takes the place of the pulse that otherwise follows the pop; the empty action asks
    // for the pulse.
    if (step->finger)
        addFinger(step->finger->onScreen(),
                  step->swipe ? call([this] { fingerActionFuncMove(); }) : Action());
    // The array always has three slots, and those without a file are unused.
    for (const GuideShade& shade : step->shades)
        if (shade.file)
            Utils::addSprite(shade.file, shade.place.onScreen(), content, ShadeZ);
    addTouchItems(*step, callback);
}

void NewGuideLayer::addSpeech(const GuideStep& step, const std::string& words)
{
    const GuideLayout& layout = *step.layout;
    Sprite* character =
        Utils::addSpriteFrame(layout.character, layout.characterPlace.onScreen(), content, CharacterZ);
    // The place of the guide is where her feet stand, not the middle of her picture.
    character->setAnchor(Anchor::middleBottom);
    Sprite* box = Utils::addSpriteFrame(layout.box, layout.boxPlace.onScreen(), content, BoxZ);

    const int fontSize = gameData().language == LANGUAGE_SPANISH ? 20 : 25;
    Label* label = Utils::addLabel(words, Fonts::system, fontSize, content, layout.textPlace.onScreen(),
                                   WordsZ, {0, 0, 0});
    label->setBox({layout.textWidth, 0});

    if (step.arrow)
        jtAction(Utils::addSpriteFrame("guide_jt.png", layout.arrowPlace.onScreen(), content, WordsZ));
    // Without the entrance, guide, box and words stand at rest from the start. The arrow above
    // still pops in, as does a finger.
    if (!step.animated)
        return;
    PruvoAction(character);
    // Box and label run the same moves, each from its own resting place, so the words stay on the
    // box. Only the label of a wide box fades.
    if (layout.wide) {
        bigBoxAction(box, false);
        bigBoxAction(label, true);
    } else {
        smallBoxAction(box);
        smallBoxAction(label);
    }
}

void NewGuideLayer::addFinger(Vec2 point, Action afterPopping)
{
    // Kept in the member before any animation starts, because the pulse and the swipe reach the
    // finger through it later.
    finger = Utils::addSpriteFrame(fingerFrame, point, content, FingerZ);
    fingerActionNormal(finger, std::move(afterPopping));
}

void NewGuideLayer::addTouchItems(const GuideStep& step, const MenuCallback& callback)
{
    using enum GuideStep::Elsewhere;
    const MenuCallback swallow = bindMenu(this, &NewGuideLayer::menuCallback);
    // One item across the whole screen either passes the tap on or swallows it. With
    // `ReachesTheScreen` no such item is made and touches get through, except where a window's
    // patches stop them.
    if (step.elsewhere != ReachesTheScreen)
        Utils::addSpriteMenu(clearScreen(), clearScreen(), step.elsewhere == GoesOn ? callback : swallow,
                             step.elsewhereTag, visibleSize().centre(), content, ShadeZ);
    if (step.window)
        shadeAllBut(step.window->onScreen(), swallow);
    if (step.target)
        addTarget(step.target->onScreen(), step.targetTag, callback);
}

void NewGuideLayer::shadeAllBut(const Rect& window, const MenuCallback& swallow)
{
    // Below and above the window across the screen, and beside it.
    const Size screen = visibleSize();
    // The four parts do not overlap. With a window over x 0 to 100 and the full height of a 640 x
    // 1136 screen, three of them are empty and the last is 540 x 1136.
    const Rect around[] = {
        {{0, 0}, {screen.width, window.minY()}},
        {{0, window.maxY()}, {screen.width, screen.height - window.maxY()}},
        {{0, window.minY()}, {window.minX(), window.size.height}},
        {{window.maxX(), window.minY()}, {screen.width - window.maxX(), window.size.height}},
    };
    // A window that touches an edge of the screen leaves no room there, so that part gets no item.
    for (const Rect& part : around)
        if (part.size.width > 0 && part.size.height > 0)
            Utils::addSpriteMenu(clearPatch(part.size), clearPatch(part.size), swallow, 0, part.centre(),
                                 content, ShadeZ);
}

void NewGuideLayer::addTarget(Vec2 point, int tag, const MenuCallback& callback)
{
    Utils::addSpriteMenu(clearFinger(), clearFinger(), callback, tag, point, content, TargetZ);
}

void NewGuideLayer::PruvoAction(Node* node)
{
    node->setOpacity(0);
    node->run(sequence(delay(0.3f), ActionUtil::springUp()));
}

void NewGuideLayer::bigBoxAction(Node* node, bool fade)
{
    // Read before the node is moved, as all the steps below count from it.
    const Vec2 rest = node->position();
    node->setY(rest.y - 300);
    if (fade) {
        node->setOpacity(0);
        node->run(fadeIn(0.12f));
    }
    // At a rest height of 56 the node starts at -244, shoots up to 106, drops to 36 and settles at
    // 56. That takes 0.303 s, about the delay after which `PruvoAction` lets the guide spring up.
    node->run(
        sequence(moveTo(0.12f, rest + Vec2{0, 50}), moveTo(0.083f, rest - Vec2{0, 20}), moveTo(0.1f, rest)));
}

void NewGuideLayer::smallBoxAction(Node* node)
{
    const Vec2 rest = node->position();
    node->setOpacity(0);
    // Fades in while sinking 20 below its place, then rises back to it.
    node->run(sequence(together(fadeIn(0.16f), eased(Ease::sineIn, moveTo(0.16f, rest - Vec2{0, 20}))),
                       moveTo(0.083f, rest)));
}

void NewGuideLayer::jtAction(Node* node)
{
    node->setOpacity(0);
    node->setScale(1.5f);
    node->run(sequence(fadeIn(0.08f), scaleThrough({{0.083f, 0.7f}, {0.083f, 1}}), call(jtActCallback)));
}

void NewGuideLayer::jtActCallback(Node* node)
{
    // The pop before this changes only opacity and scale, so the position is still the one from
    // the layout.
    const Vec2 rest = node->position();
    node->run(forever(sequence(moveTo(0.28f, rest - Vec2{0, 5}), moveTo(0.28f, rest + Vec2{0, 5}))));
}

void NewGuideLayer::fingerActionNormal(Node* node, Action end)
{
    if (!node)
        return;
    // The sparkle sits at the fingertip, one level below the finger. It stays where it is when a
    // swipe moves the finger.
    Utils::addParticle("lz/particle_chengjiutishi3.plist", node->position() + fingerTip, content,
                       node->zOrder() - 1);
    node->setOpacity(0);
    node->setScale(1.3f);
    node->run(sequence(fadeIn(0.08f), scaleThrough({{0.17f, 0.9f}, {0.17f, 1}}),
                       end ? std::move(end) : call([this] { fingerActionFuncBig(); })));
}

void NewGuideLayer::fingerActionFuncBig()
{
    finger->run(forever(scaleThrough({{0.34f, 1.1f}, {0.25f, 1}})));
}

void NewGuideLayer::fingerActionFuncMove()
{
    // Looks the step up again by `state`, 0.42 s after the finger was added. A step with a swipe
    // must have a finger too, since the curve starts from there.
    if (const GuideStep* step = dragStep(state); step && step->swipe)
        fingerAction(finger, step->finger->onScreen(), step->swipe->by.onScreen(),
                     step->swipe->to.onScreen());
}

void NewGuideLayer::fingerAction(Node* node, Vec2 from, Vec2 by, Vec2 to)
{
    // The zero-length actions put the finger back for the next round. It travels for 1 s but fades
    // for 1.5 s, so it lingers at the end before it vanishes. It tilts by the direction of travel:
    // from x 88 to 495 gives 20, from 508 to 75 gives -20.
    node->run(forever(
        sequence(rotateTo(0, 0), moveTo(0, from), fadeIn(0),
                 together(bezierTo(1, from, by, to), rotateTo(1, to.x > from.x ? 20 : -20), fadeOut(1.5f)))));
}

} // namespace zelvit
