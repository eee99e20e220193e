// A message or a question over the dimmed game. It is drawn with the package's fonts, because SDL's own box
// needs X fonts that many systems lack and shows no Chinese or Japanese. It is never part of a scene.
#pragma once

#include "engine/platform/sdl/MessageBoxStyle.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <string_view>

namespace engine {

class MessageBox : public ColorLayer {
public:
    enum class Kind { Message, Question };

    MessageBox(std::string_view message, std::string_view title, Kind kind, const MessageBoxStyle& style);

    /// Whether the button at a point of the visible area accepts; nothing where there is no button.
    std::optional<bool> answerAt(Vec2 point) const;

private:
    Weak<Node> accept_;
    Weak<Node> decline_;
};

} // namespace engine
