// A count of guests beside a face, as the bonus game's HUD and its result show them.
#pragma once

#include "core/ui/Canvas.h"

namespace zelvit {

inline std::string tallyText(int count)
{
    return formatText("%02d", count);
}

/// The digits start at the icon's right edge, at design height `y`.
inline Label* addTally(const Sprite* icon, std::string_view font, int count, float y, int z)
{
    Label* label = Canvas::inDesignSpace(icon->parent()).digits(font, tallyText(count), {0, y}, z);
    label->setAnchor(Anchor::middleLeft);
    label->setX(icon->x() + icon->width() / 2);
    return label;
}

} // namespace zelvit
