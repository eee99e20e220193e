// The round clock at a station: green while it cooks, orange and in flames while a finished dish burns.
#pragma once

#include "core/Common.h"

namespace zelvit {

/// Where a station's cooking clock stands. The parts of a clock are tagged from its location + 1.
enum LOCATION_TYPE { LOCATION_LEFT = 10001, LOCATION_RIGHT = 20001 };
/// Where a station's burn clock stands.
inline constexpr int LOCATION_LEFT_BURN = 10101, LOCATION_RIGHT_BURN = 20101;

constexpr int burnLocationOf(LOCATION_TYPE location)
{
    return location == LOCATION_LEFT ? LOCATION_LEFT_BURN : LOCATION_RIGHT_BURN;
}

class StationClock : public Node {
public:
    /// What the clock counts down to: the dish being done, or a finished dish burning.
    enum class Kind { cooking, burning };
    /// Added to the clock's location for the tags of its parts. Only a burn clock has the fire.
    enum Part { Base = 1, Timer = 2, Cover = 3, Fire = 4 };

    static StationClock* create(Kind kind, int location, float seconds)
    {
        return engine::create<StationClock>(kind, location, seconds);
    }
    StationClock(Kind kind, int location, float seconds);

    /// True once the time is up.
    bool advance(float seconds);

private:
    ProgressTimer* timer;
    float duration;
};

} // namespace zelvit
