// Random numbers from a 48-bit linear congruential generator. The game seeds it from the platform's wall
// clock, so a headless run repeats exactly.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class Random {
public:
    void seed(std::uint32_t value) { state_ = (std::uint64_t{value} << 16) | 0x330E; }
    /// Seeds with the low 32 bits of the wall clock in milliseconds.
    void seedFromClock();

    /// 31 random bits.
    std::uint32_t next();
    /// From 0 to 1, both included.
    float unit() { return static_cast<float>(next()) / 2147483648.0f; }
    /// From 0 to `count` - 1; 0 when `count` is 0.
    int index(std::size_t count);

    /// An entry of a list, which must not be empty.
    template <class List>
    const auto& pick(const List& list)
    {
        return list[index(std::size(list))];
    }

    template <class List>
    void shuffle(List& list)
    {
        for (std::size_t size = std::size(list); size > 1; --size)
            std::swap(list[size - 1], list[index(size)]);
    }

private:
    std::uint64_t state_ = 0x330E;
};

/// The generator behind the game's draws. Visual effects keep their own, so that they never change play.
Random& rng();

} // namespace engine
