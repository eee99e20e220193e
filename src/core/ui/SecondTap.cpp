/*
 * Remembers which buttons acted and when, and refuses a tap while its button is still on the list.
 */
#include "core/ui/SecondTap.h"

#include "core/Service.h"

#include <algorithm>
#include <vector>

namespace zelvit {
namespace {

struct Acted {
    Weak<Node> button;
    double clock;
};

/// The buttons that acted within the last half second.
std::vector<Acted> acted;
const StaticsReset statics{acted};

} // namespace

bool takesTap(Node* button)
{
    const InputDispatcher& input = director().input();
    // Clearing out stale entries first means that any match left is a second tap.
    std::erase_if(acted,
                  [&](const Acted& each) { return !each.button || !input.isWithinSecondTap(each.clock); });
    if (std::ranges::any_of(acted, [&](const Acted& each) { return each.button.get() == button; }))
        return false;
    // A refused tap is not recorded, so it does not prolong the wait: of taps at 0, 0.4 and 0.6
    // seconds, the first and third act.
    acted.push_back({button, input.clock()});
    return true;
}

} // namespace zelvit
