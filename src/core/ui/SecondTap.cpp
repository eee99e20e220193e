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
    // Less than half a second, with a little slack, since the clock is a sum of steps.
    constexpr double slack = 1e-6;
    const double now = director().input().clock();
    std::erase_if(acted, [&](const Acted& each) {
        return !each.button || now - each.clock >= InputDispatcher::secondTapSeconds - slack;
    });
    if (std::ranges::any_of(acted, [&](const Acted& each) { return each.button.get() == button; }))
        return false;
    acted.push_back({button, now});
    return true;
}

} // namespace zelvit
