// Text in a TrueType or a bitmap font. The anchor starts in the middle and the size follows the text.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <string>
#include <string_view>

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

class Label : public Node {
public:
    /// An empty font file means the system font. The text takes the node's colour.
    static Label* create(std::string_view text, std::string_view fontFile, float fontSize);
    static Label* withBitmapFont(std::string_view fontFile, std::string_view text, Align align = Align::Left);
    Label(Font& font, float fontSize, std::string_view text, Align align);

    const std::string& text() const { return text_; }
    /// Setting the same text again costs nothing.
    void setText(std::string_view text);
    void setAlignment(Align align, VerticalAlign vertical = VerticalAlign::Top);
    /// Wraps the text at the box's width, and gives the label the box's size; 0 leaves that side free.
    void setBox(Size box);
    /// Draws the text smaller where it would not fit into `limit`; 0 leaves that side free.
    void shrinkToFit(Size limit);
    /// TrueType fonts only.
    void setOutline(Color3 color, float width);

    int lineCount() const { return static_cast<int>(layout_.lines().size()); }
    /// The share of its font size that `shrinkToFit` has left the text.
    float fittedScale() const { return fittedScale_; }

protected:
    bool hasPicture() const override { return !text_.empty(); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();
    void drawGlyphs(Renderer& renderer, const Transform& toWorld, Color4 color, float outline);

    Font& font_;
    float fontSize_;
    std::string text_;
    Align align_;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    Size box_;
    Size limit_;
    Color3 outlineColor_;
    float outlineWidth_ = 0;

    TextLayout layout_;
    float fittedScale_ = 1;
};

} // namespace engine
