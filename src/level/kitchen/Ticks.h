// The ticks by which the player selects a tool, a dish, a drink, fries or a snack.
#pragma once

#include "core/Common.h"

namespace zelvit {

using Ticks = std::vector<Weak<Toggle>>;

namespace TickLook {
inline constexpr const char* tool = "gs_toggle_tick_%d.png";
inline constexpr const char* friesMachine = "gs_toggle_tick_st_%d.png";
inline constexpr const char* item = "gs_finish_tick_%d.png";
} // namespace TickLook

/// The tick starts off.
Toggle* addTick(const char* look, MenuCallback callback, int tag, Vec2 position, Node* parent, int z);

inline bool isOn(const Toggle* tick)
{
    return tick->selectedIndex() == 1;
}
inline void turn(Toggle* tick, bool on)
{
    tick->setSelectedIndex(on ? 1 : 0);
}

/// The index of the tick that is on, or -1.
int indexOfSelected(const Ticks& ticks);
/// Turns the group's other ticks off, and answers the index of `tick`.
int keepOnly(const Toggle* tick, const Ticks& ticks);

} // namespace zelvit
