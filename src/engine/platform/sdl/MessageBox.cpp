#include "engine/platform/sdl/MessageBox.h"

#include "engine/widgets/Label.h"

namespace engine {
namespace {

constexpr Color4 dimming{0, 0, 0, 160};
constexpr Color4 paper{255, 248, 235};
constexpr Color3 ink{70, 48, 34};
constexpr Color4 acceptColor{58, 140, 52};
constexpr Color4 declineColor{128, 112, 100};

constexpr float panelWidth = 540;
constexpr float padding = 32;
constexpr float maxTextHeight = 600;
constexpr Size buttonSize{200, 72};

Node* addBlock(Node* parent, Color4 color, Size size, Vec2 centre)
{
    Node* block = ColorLayer::create(color);
    block->setSize(size);
    block->setPosition(centre - size.centre());
    parent->addChild(block);
    return block;
}

Node* addButton(Node* panel, std::string_view caption, Color4 color, float shareOfWidth)
{
    Node* button =
        addBlock(panel, color, buttonSize, {panelWidth * shareOfWidth, padding + buttonSize.height / 2});
    Label* label = Label::create(caption, "", 32);
    label->setPosition(buttonSize.centre());
    button->addChild(label);
    return button;
}

/// Adds the text above `bottom`, and answers where the next may start.
float addText(Node* panel, std::string_view text, float fontSize, float bottom)
{
    if (text.empty())
        return bottom;
    Label* label = Label::create(text, "", fontSize);
    label->setColor(ink);
    label->setAlignment(Align::Centre);
    label->setBox({panelWidth - 2 * padding, 0});
    label->shrinkToFit({0, maxTextHeight});
    label->setAnchor(Anchor::bottomLeft);
    label->setPosition({padding, bottom});
    panel->addChild(label);
    return bottom + label->height() + padding;
}

} // namespace

MessageBox::MessageBox(std::string_view message, std::string_view title, Kind kind) : ColorLayer(dimming)
{
    Node* panel = addBlock(this, paper, {}, {0, 0});
    if (kind == Kind::Question) {
        decline_ = addButton(panel, "No", declineColor, 0.28f);
        accept_ = addButton(panel, "Yes", acceptColor, 0.72f);
    } else {
        accept_ = addButton(panel, "OK", acceptColor, 0.5f);
    }
    const float aboveMessage = addText(panel, message, 30, buttonSize.height + 2 * padding);
    panel->setSize({panelWidth, addText(panel, title, 40, aboveMessage)});
    panel->setPosition(size().centre() - panel->size().centre());
}

std::optional<bool> MessageBox::answerAt(Vec2 point) const
{
    if (accept_->containsWorldPoint(point))
        return true;
    if (decline_ && decline_->containsWorldPoint(point))
        return false;
    return std::nullopt;
}

} // namespace engine
