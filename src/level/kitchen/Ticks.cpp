/*
 * Builds two-state ticks and treats a list of them as a group with at most one on. The group's
 * order matters, because callers use the index to find what belongs to a tick.
 */
#include "level/kitchen/Ticks.h"

#include "core/ui/Utils.h"

#include <algorithm>

namespace zelvit {

Toggle* addTick(const char* look, MenuCallback callback, int tag, Vec2 position, Node* parent, int z)
{
    return Utils::addToggleFrame(formatText(look, 0), formatText(look, 1), "", "", std::move(callback), tag,
                                 position, parent, 0, z);
}

int indexOfSelected(const Ticks& ticks)
{
    const auto found = std::ranges::find_if(ticks, isOn);
    return found == ticks.end() ? -1 : static_cast<int>(found - ticks.begin());
}

// A tick outside the group gives the group's size.
int keepOnly(const Toggle* tick, const Ticks& ticks)
{
    for (Toggle* other : ticks)
        if (other != tick)
            turn(other, false);
    return static_cast<int>(std::ranges::find(ticks, tick, &Weak<Toggle>::get) - ticks.begin());
}

} // namespace zelvit
