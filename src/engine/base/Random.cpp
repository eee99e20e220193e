/*
 * Advances a 48-bit state, hands out its top 31 bits and scales them to an index.
 */
#include "engine/base/Random.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

void Random::seedFromClock()
{
    seed(static_cast<std::uint32_t>(director().platform().wallClockMillis()));
}

std::uint32_t Random::next()
{
    state_ = (state_ * 0x5DEECE66D + 0xB) & ((std::uint64_t{1} << 48) - 1);
    return static_cast<std::uint32_t>(state_ >> 17);
}

int Random::index(std::size_t count)
{
    const int drawn = static_cast<int>(unit() * static_cast<float>(count));
    // Rounding to float can make `unit` exactly 1, so a count of 6 may draw 6, which becomes 5.
    return std::max(std::min(drawn, static_cast<int>(count) - 1), 0);
}

Random& rng()
{
    static Random generator;
    return generator;
}

} // namespace engine
