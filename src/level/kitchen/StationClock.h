// The round clock at a station: green while it cooks, orange and in flames while a finished dish burns.
#pragma once

#include "core/Common.h"

namespace zelvit {

class StationClock : public Node {
public:
    enum class Kind { Cooking, Burning };

    static StationClock* create(Kind kind, float seconds)
    {
        return engine::create<StationClock>(kind, seconds);
    }
    StationClock(Kind kind, float seconds);

    /// True once the time is up.
    bool advance(float seconds);

    const Kind kind;

private:
    ProgressTimer* timer;
    float duration;
};

} // namespace zelvit
