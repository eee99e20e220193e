/*
 * Turns the engine's wall clock into two integers; the date follows the device's time zone, the
 * seconds count does not.
 */
#include "core/state/WallClock.h"

#include "engine/scene/Director.h"

#include <ctime>

namespace zelvit {

int dayStamp()
{
    const std::time_t now = engine::wallClockSeconds();
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_year * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

unsigned powerStamp()
{
    return static_cast<unsigned>(engine::wallClockSeconds() % 10'000'000);
}

} // namespace zelvit
