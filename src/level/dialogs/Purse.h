// The cash and coin counters above the overtime offer and the phone order.
#pragma once

#include "core/ui/Canvas.h"

namespace zelvit {

/// Shows the player's cash and the given coins, and answers the cash label.
inline Label* addPurse(const Canvas& panel, long long coins)
{
    constexpr const char* font = "bmFont/jsjs_num3.fnt";
    panel.picture("jsjs_jbk.png", {353, 1042}, 1);
    panel.picture("jsjs_jbk_jb.png", {262, 1043}, 2);
    panel.digits(font, std::to_string(coins), {375, 1038}, 3);
    panel.picture("jsjs_xjk.png", {111, 1040}, 1);
    panel.picture("jsjs_xjk_xj.png", {49, 1041}, 2);
    return panel.digits(font, std::to_string(gameData().cash), {140, 1038}, 3);
}

} // namespace zelvit
