/*
 * Builds a dimmed box as a small node tree and tells which answer a point stands for. The
 * constructor covers the layer, centres a panel on it and places the texts and buttons at
 * fractions of the panel's size. The buttons are kept for answerAt, which tests a point against
 * them. Showing the box and waiting for a click are left to the caller.
 */
#include "engine/platform/sdl/MessageBox.h"

#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"

namespace engine {
namespace {

constexpr Color4 dimming{0, 0, 0, 160};
constexpr Color4 paper{255, 248, 235};
constexpr Color3 ink{70, 48, 34};

constexpr Size panelSize{560, 480};
constexpr Size buttonSize{200, 76};
constexpr float textWidth = 460;

/// The picture lies over a plain block, so that a box can still be read when the package is damaged.
Node* addPlate(Node* parent, const std::string& imageFile, Size size, float border, Vec2 centre)
{
    Node* plate = Node::create();
    plate->setSize(size);
    plate->setAnchor(Anchor::middle);
    plate->setPosition(centre);
    parent->addChild(plate);

    // Inset on all sides: a panel of 560 x 480 with a border of 24 gets a block of 512 x 432.
    Node* block = ColorLayer::create(paper);
    block->setSize({size.width - 2 * border, size.height - 2 * border});
    block->setPosition({border, border});
    plate->addChild(block);

    Node* picture = Sprite::fromFile(imageFile);
    picture->setPosition(size.centre());
    plate->addChild(picture);
    return plate;
}

Label* addText(Node* parent, std::string_view text, float fontSize, Vec2 centre)
{
    Label* label = Label::create(text, "", fontSize);
    label->setAlignment(Align::Centre);
    label->setPosition(centre);
    parent->addChild(label);
    return label;
}

Node* addButton(Node* panel, const std::string& imageFile, std::string_view caption, float shareOfWidth)
{
    Node* button = addPlate(panel, imageFile, buttonSize, 18, panelSize.at(shareOfWidth, 0.2f));
    addText(button, caption, 34, buttonSize.at(0.5f, 0.54f))->setOutline(ink, 3);
    return button;
}

} // namespace

MessageBox::MessageBox(std::string_view message, std::string_view title, Kind kind,
                       const MessageBoxStyle& style)
    : ColorLayer(dimming)
{
    Node* panel = addPlate(this, style.panel, panelSize, 24, size().centre());

    Label* heading = addText(panel, title, 40, panelSize.at(0.5f, 0.84f));
    heading->setColor(ink);
    heading->shrinkToFit({textWidth, 0});

    Label* body = addText(panel, message, 30, panelSize.at(0.5f, 0.53f));
    body->setColor(ink);
    body->setBox({textWidth, 0});
    body->shrinkToFit({0, 220});

    if (kind == Kind::Question) {
        // At 0.29 and 0.71 of 560 the centres lie at 162.4 and 397.6, which leaves 35.2 between
        // two buttons 200 wide.
        decline_ = addButton(panel, style.declineButton, style.no, 0.29f);
        accept_ = addButton(panel, style.acceptButton, style.yes, 0.71f);
    } else {
        accept_ = addButton(panel, style.acceptButton, style.ok, 0.5f);
    }
}

std::optional<bool> MessageBox::answerAt(Vec2 point) const
{
    // Both kinds of box have an accepting button, while decline_ stays unset for a plain message
    // and has to be tested first.
    if (accept_->containsWorldPoint(point))
        return true;
    if (decline_ && decline_->containsWorldPoint(point))
        return false;
    return std::nullopt;
}

} // namespace engine
