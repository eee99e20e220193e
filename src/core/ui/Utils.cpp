/*
 * Makes widgets in three steps: create, configure, then hand to `place`, which positions the node
 * and adds it to its parent. The file and frame variants differ just in the sprite source they
 * pass to shared helpers, and the button and toggle builders end in `addSpriteMenu` or
 * `addToggleWithItem`, except for `addKitchenWareMenu`. Positions are used as given, in the
 * parent's space; callers convert design points first with the `set...Pos` functions.
 */
#include "core/ui/Utils.h"

namespace zelvit {
namespace {

using Name = Utils::Name;
using SpriteSource = Sprite* (*)(Name);

template <class T>
T* place(T* node, Vec2 pos, Node* parent, int z, int tag = Node::noTag)
{
    node->setPosition(pos);
    parent->addChild(node, z, tag);
    return node;
}

Sprite* scaled(Sprite* sprite, float scale)
{
    sprite->setScale(scale);
    return sprite;
}

// The overlay becomes a child at the picture's centre, and the cascade lets it fade along with the
// picture.
Sprite* withOverlay(SpriteSource source, Name picture, Name overlay)
{
    Sprite* sprite = source(picture);
    sprite->setCascadesOpacity(true);
    if (!overlay.empty())
        place(source(overlay), sprite->size().centre(), sprite, 0);
    return sprite;
}

// Tags the item only; the caller decides whether the menu gets the tag as well. Item and menu both
// cascade, so fading the menu fades the pictures.
Menu* cascadingMenu(MenuItem* item, int tag)
{
    item->setTag(tag);
    item->setCascadesOpacity(true);
    Menu* menu = Menu::create(item);
    menu->setCascadesOpacity(true);
    return menu;
}

MenuItem* toggleState(SpriteSource source, Name picture)
{
    // Three separate sprites, because a node can have only one parent and so one sprite cannot
    // serve three states.
    MenuItem* state = SpriteItem::create(source(picture), source(picture), source(picture));
    state->setCascadesOpacity(true);
    return state;
}

std::pair<MenuItem*, MenuItem*> toggleStates(SpriteSource source, Name first, Name second, Name firstOverlay,
                                             Name secondOverlay)
{
    const std::pair states{toggleState(source, first), toggleState(source, second)};
    // The first overlay's name decides for both, so callers give two overlays or none. Both are
    // placed at the first state's centre, which suits pictures of equal size.
    if (!firstOverlay.empty()) {
        const Vec2 centre = states.first->size().centre();
        place(source(firstOverlay), centre, states.first, 0);
        place(source(secondOverlay), centre, states.second, 0);
    }
    return states;
}

float screenY(float designY)
{
    // Scales by height alone: 568 of 1136 on a visible height of 1000 gives 500.
    return visibleSize().height * (designY / designSize.height);
}

} // namespace

Sprite* Utils::addSprite(Name file, Vec2 pos, Node* parent, int z, float scale)
{
    return place(scaled(Sprite::fromFile(file), scale), pos, parent, z);
}

Sprite* Utils::addSpriteFrame(Name frame, Vec2 pos, Node* parent, int z, float scale)
{
    return place(scaled(Sprite::fromFrame(frame), scale), pos, parent, z);
}

Menu* Utils::addMenu(Name normal, Name selected, Name overlay, MenuCallback callback, int tag, Vec2 pos,
                     Node* parent, int z, float scale, int opacity, Vec2 anchor)
{
    return addSpriteMenu(withOverlay(Sprite::fromFile, normal, overlay),
                         withOverlay(Sprite::fromFile, selected.empty() ? normal : selected, overlay),
                         std::move(callback), tag, pos, parent, z, scale, opacity, anchor);
}

Menu* Utils::addMenuFrame(Name normal, Name selected, Name overlay, MenuCallback callback, int tag, Vec2 pos,
                          Node* parent, int z, float scale, int opacity, Vec2 anchor)
{
    return addSpriteMenu(withOverlay(Sprite::fromFrame, normal, overlay),
                         withOverlay(Sprite::fromFrame, selected.empty() ? normal : selected, overlay),
                         std::move(callback), tag, pos, parent, z, scale, opacity, anchor);
}

Menu* Utils::addSpriteMenu(Node* normal, Node* selected, MenuCallback callback, int tag, Vec2 pos,
                           Node* parent, int z, float scale, int opacity, Vec2 anchor)
{
    MenuItem* item = SpriteItem::create(normal, selected, nullptr, std::move(callback));
    item->setScale(scale);
    item->setOpacity(opacity);
    item->setAnchor(anchor);
    return place(cascadingMenu(item, tag), pos, parent, z, tag);
}

Menu* Utils::addKitchenWareMenu(Name frame, MenuCallback callback, int tag, Vec2 pos, Node* parent, int z)
{
    // Only the pressed picture is enlarged; the item keeps its own scale.
    MenuItem* item = SpriteItem::create(Sprite::fromFrame(frame), scaled(Sprite::fromFrame(frame), 1.3f),
                                        nullptr, std::move(callback));
    item->setTag(tag);
    return place(Menu::create(item), pos, parent, z, tag);
}

Toggle* Utils::addToggle(Name first, Name second, Name firstOverlay, Name secondOverlay,
                         MenuCallback callback, int tag, Vec2 pos, Node* parent, int selectedIndex, int z)
{
    const auto [off, on] = toggleStates(Sprite::fromFile, first, second, firstOverlay, secondOverlay);
    return addToggleWithItem(off, on, std::move(callback), tag, pos, parent, selectedIndex, z);
}

Toggle* Utils::addToggleFrame(Name first, Name second, Name firstOverlay, Name secondOverlay,
                              MenuCallback callback, int tag, Vec2 pos, Node* parent, int selectedIndex,
                              int z)
{
    const auto [off, on] = toggleStates(Sprite::fromFrame, first, second, firstOverlay, secondOverlay);
    return addToggleWithItem(off, on, std::move(callback), tag, pos, parent, selectedIndex, z);
}

Toggle* Utils::addToggleWithItem(MenuItem* first, MenuItem* second, MenuCallback callback, int tag, Vec2 pos,
                                 Node* parent, int selectedIndex, int z)
{
    Toggle* toggle = Toggle::create({first, second}, std::move(callback));
    toggle->setSelectedIndex(selectedIndex);
    // The menu takes the position and the toggle stays inside it. A caller who wants to move or
    // remove the whole widget has to go through the returned toggle's `parent()`.
    place(cascadingMenu(toggle, tag), pos, parent, z);
    return toggle;
}

Label* Utils::addLabel(Name text, Name font, int fontSize, Node* parent, Vec2 pos, int z, Color3 color)
{
    Label* label = Label::create(text, font, static_cast<float>(fontSize));
    label->setColor(color);
    return place(label, pos, parent, z);
}

Label* Utils::addBMFont(Name font, Name text, Vec2 pos, Node* parent, int z, Align align)
{
    return place(Label::withBitmapFont(font, text, align), pos, parent, z);
}

Armature* Utils::addArmature(Name name, Armature::Loop loop, Vec2 anchor, Vec2 pos, Node* parent, int z,
                             int tag)
{
    Armature* armature = Armature::create(name);
    armature->setAnchor(anchor);
    armature->play(0, loop);
    return place(armature, pos, parent, z, tag);
}

ParticleSystem* Utils::addParticle(Name file, Vec2 pos, Node* parent, int z, int tag, float scale)
{
    ParticleSystem* particles = ParticleSystem::create(file);
    particles->setScale(scale);
    particles->setRemovesWhenFinished(true);
    return place(particles, pos, parent, z, tag);
}

void Utils::addTapBurst(MenuItem* item)
{
    // The burst goes to the menu's position, since these builders position the menu and not the
    // item. It is added beside the menu, not inside it, and nothing happens when the item or its
    // menu has no parent.
    const Node* menu = item->parent();
    if (menu && menu->parent())
        addParticle(Particles::tapBurst, menu->position(), menu->parent(), menu->zOrder() + 1);
}

void Utils::addFlightTrail(Node* icon)
{
    constexpr int trailTag = 10;
    // As a child of the icon the trail moves with it, and the tag lets it be found there.
    addParticle(Particles::flightTrail, icon->size().centre(), icon, 1, trailTag);
}

ProgressTimer* Utils::addTimerOver(const Node* track, Name frame, ProgressTimer::Type type, int z)
{
    ProgressTimer* timer = ProgressTimer::create(frame, type);
    // The track must already be placed and have a parent, as the timer copies its position and
    // joins the same parent. Later moves of the track do not carry the timer along.
    timer->setPosition(track->position());
    track->parent()->addChild(timer, z);
    return timer;
}

Vec2 Utils::setRelativePos(float x, float y)
{
    return {visibleSize().width * (x / designSize.width), screenY(y)};
}

Vec2 Utils::setAbsolutePos(float x, float y)
{
    const Size visible = visibleSize();
    // The offset from the centre line is scaled by height, like y, so a layout keeps its
    // proportions on any width. On a visible area of 1200 x 2272, x = 480 lies 160 right of the
    // design centre, which doubles to 320 and gives 920.
    return {visible.width / 2 + visible.height * ((x - designSize.width / 2) / designSize.height),
            screenY(y)};
}

Vec2 Utils::setAbsoluteRightPos(float x, float y)
{
    // The distance to the right edge is kept unscaled: x = 600 is 40 from the design's edge, so a
    // visible width of 750 gives 710. Only y follows the screen's height.
    return {visibleSize().width - (designSize.width - x), screenY(y)};
}

Vec2 Utils::setAbsoluteLeftPos(float x, float y)
{
    return {x, screenY(y)};
}

void Utils::twoCenter(Node* a, Node* b, float centreX, float gap)
{
    // With widths 100 and 60, a gap of 10 and centre 320, the pair is 170 wide and starts at 235;
    // `a` goes to 285 and `b` to 375, ending at 405. `b` is derived from the new x of `a`, so the
    // order matters.
    const float total = a->width() + b->width() + gap;
    a->setX(centreX - total / 2 + a->width() / 2);
    b->setX(a->x() + a->width() / 2 + gap + b->width() / 2);
}

void Utils::putLeftOf(Node* node, const Node* neighbour, float gap)
{
    // Half of each width separates the two centres before the gap is added: beside a neighbour 100
    // wide at 200, a node 60 wide with a gap of 10 goes to 110. The neighbour has to be in its
    // final place first.
    node->setX(neighbour->x() - (neighbour->width() + node->width()) / 2 - gap);
}

void Utils::putRightOf(Node* node, const Node* neighbour, float gap)
{
    node->setX(neighbour->x() + (neighbour->width() + node->width()) / 2 + gap);
}

void Utils::holdByLeftEdge(Node* mark, float shareLeft)
{
    mark->setAnchor(Anchor::middleLeft);
    // For a mark that was anchored in the middle, a share of 0.5 leaves it where it was: 40 wide
    // at 100, its left edge stays at 80. A share of 0.25 puts that edge at 90.
    mark->setX(mark->x() - shareLeft * mark->width());
}

} // namespace zelvit
