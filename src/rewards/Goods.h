// What a reward pays, and the ten prizes that the wheel, the milestones and the calendar have in common.
#pragma once

#include <array>

namespace zelvit {

struct Goods {
    int coins = 0;
    int cash = 0;
    int power = 0;
    int powerMax = 0;
    /// Starts a full hour of unlimited power, even while one is running.
    bool unlimitedHour = false;

    bool operator==(const Goods&) const = default;
};

/// Credits the goods and saves them. Store the reward's mark in the same `SaveBatch`, so that the two reach
/// the disk together.
void pay(const Goods& goods);

/// Also the sectors of the wheel, and the numbers of the prize pictures.
enum Prize {
    PRIZE_POWER_MAX,
    PRIZE_POWER,
    PRIZE_INFINITE_POWER,
    PRIZE_COINS,
    PRIZE_COINS_BIG,
    PRIZE_CASH,
    PRIZE_CASH_MID,
    PRIZE_CASH_BIG,
    PRIZE_PACK_SMALL,
    PRIZE_PACK_BIG,
    PRIZE_COUNT,
};

/// Small, then big.
inline constexpr std::array<Goods, 2> prizePackArr{{
    {.coins = 1000, .cash = 2, .power = 2},
    {.coins = 2500, .cash = 10, .power = 5},
}};

/// By `Prize`.
inline constexpr std::array<Goods, PRIZE_COUNT> prizeAmountArr{{
    {.powerMax = 1},
    {.power = 1},
    {.unlimitedHour = true},
    {.coins = 200},
    {.coins = 2500},
    {.cash = 1},
    {.cash = 4},
    {.cash = 12},
    prizePackArr[0],
    prizePackArr[1],
}};

} // namespace zelvit
