/*
 * Keeps two lists of callbacks, filled while the program runs, and works through both on a reset:
 * services are deleted first, then statics get their first values back.
 */
#include "core/Service.h"

#include <vector>

namespace zelvit {
namespace {

struct Resets {
    std::vector<std::function<void()>> once;
    std::vector<std::function<void()>> always;
};

Resets& resets()
{
    static Resets registry;
    return registry;
}

} // namespace

void atNextReset(std::function<void()> forget)
{
    resets().once.push_back(std::move(forget));
}

void StaticsReset::atEveryReset(std::function<void()> restore)
{
    resets().always.push_back(std::move(restore));
}

void resetProcessState()
{
    auto& once = resets().once;
    while (!once.empty()) {
        // Taken off the list before it runs, so a callback may register another, which this loop
        // then runs too.
        const auto forget = std::move(once.back());
        once.pop_back();
        forget();
    }
    for (const auto& restore : resets().always)
        restore();
}

} // namespace zelvit
