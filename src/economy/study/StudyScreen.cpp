/*
 * Gives the study screens their backdrop, content layer, coordinates and shared widgets. Touches
 * are swallowed from construction on, so nothing beneath the screen reacts to them.
 */
#include "economy/study/StudyScreen.h"

#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"

namespace zelvit {

StudyScreen::StudyScreen(Backdrop kind) : content(Layer::create())
{
    // Requests the recipe book's atlas before a derived screen makes sprites from it.
    ImageControl::initImageResourse(Atlas::RecipeBook);
    addTouchListener(swallowEverything());
    if (kind == Backdrop::Dark) {
        backdrop = ColorLayer::create(backdropColor);
        addChild(backdrop, 0);
    }
    content->setCascadesOpacity(true);
    addChild(content, 2);
}

Vec2 StudyScreen::spot(float x, float y)
{
    const Size screen = visibleSize();
    // Both parts scale with the height, so layouts keep their shape on wider screens: at 640 by
    // 960, spot(0.1, 0.5) is (416, 480).
    return {screen.width / 2 + x * screen.height, y * screen.height};
}

MenuItem* StudyScreen::addButton(const ButtonFace& face, MenuCallback callback, int tag, Vec2 point,
                                 int z) const
{
    Sprite* pressed = Sprite::fromFrame(face.frame);
    pressed->setColor(TextColor::grey);
    Menu* menu = Utils::addSpriteMenu(Sprite::fromFrame(face.frame), pressed, std::move(callback), tag, point,
                                      content, z);
    // Lies on the item itself, so the caption shows in the pressed state too.
    Canvas::inFractionsOf(menu->item()).picture(face.caption, {0.5f, 0.5f}, 2);
    return menu->item();
}

Menu* StudyScreen::addTapAnywhere(MenuCallback callback, int z) const
{
    return Utils::addSpriteMenu(Layer::create(), Layer::create(), std::move(callback), 0,
                                visibleSize().centre(), content, z);
}

void StudyScreen::addStars(Node* parent, const char* frame, int count, float y, int z)
{
    for (int i = 0; i < count; ++i) {
        Sprite* star = Utils::addSpriteFrame(frame, spot(0, y), parent, z);
        // Steps from the middle: -1, 0 and 1 for three stars, -0.5 and 0.5 for two. A count of 0
        // draws none.
        const float fromMiddle = static_cast<float>(2 * i - (count - 1)) / 2;
        star->setX(star->x() + fromMiddle * 1.05f * star->width());
        star->setOpacity(0);
        ActionUtil::starAction(star, 0.05f * static_cast<float>(i));
    }
}

} // namespace zelvit
