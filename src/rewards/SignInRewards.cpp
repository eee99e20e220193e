/*
 * Holds the calendar's rewards in two tables of equal shape, the kinds in one and the amounts in
 * the other, so a change in one needs the same place checked in the other. signInRewards reads a
 * box, counted from 0, as a list of rewards. signInGoods adds that list up into one set of goods.
 */
#include "rewards/SignInRewards.h"

namespace zelvit {
namespace {

constexpr int maxRewards = 3;

// By day, a line for each row of the calendar. Unused places hold 0.
// clang-format off
constexpr int typeArr[signInCycleDays][maxRewards] = {
    /*  1 */ {SIGN_COINS}, {SIGN_CASH}, {SIGN_CASH}, {SIGN_POWER},
    /*  5 */ {SIGN_CASH}, {SIGN_COINS}, {SIGN_PACK_SMALL}, {SIGN_CASH},
    /*  9 */ {SIGN_CAPACITY_1, SIGN_CASH_PILE}, {SIGN_CASH}, {SIGN_CASH},
    /* 12 */ {SIGN_COINS}, {SIGN_CASH_PILE}, {SIGN_CASH_PILE}, {SIGN_CASH_PILE},
    /* 16 */ {SIGN_CASH_PILE}, {SIGN_COIN_SACK}, {SIGN_CASH_PILE}, {SIGN_CASH_PILE},
    /* 20 */ {SIGN_CAPACITY_2, SIGN_CASH_SACK}, {SIGN_CASH_PILE}, {SIGN_CASH_PILE},
    /* 23 */ {SIGN_COIN_SACK}, {SIGN_CASH_PILE}, {SIGN_CASH_PILE}, {SIGN_CASH_PILE},
    /* 27 */ {SIGN_CASH_PILE}, {SIGN_COIN_SACK}, {SIGN_CAPACITY_3, SIGN_PACK_SMALL, SIGN_PACK_BIG},
};
constexpr int awardArr[signInCycleDays][maxRewards] = {
    /*  1 */ {200}, {2}, {2}, {8},
    /*  5 */ {3}, {600}, {1}, {3},
    /*  9 */ {1, 10}, {3}, {3},
    /* 12 */ {1000}, {4}, {4}, {4},
    /* 16 */ {4}, {1500}, {5}, {5},
    /* 20 */ {1, 20}, {5}, {5},
    /* 23 */ {1500}, {6}, {6}, {6},
    /* 27 */ {6}, {2000}, {1, 1, 1},
};
// clang-format on

} // namespace

std::vector<SignInReward> signInRewards(int box)
{
    std::vector<SignInReward> rewards;
    // A 0 ends the list, so the kinds have to fill their places from the left. Box 8 gives two
    // rewards: 1 of SIGN_CAPACITY_1 and 10 of SIGN_CASH_PILE.
    for (int place = 0; place < maxRewards && typeArr[box][place] != 0; ++place)
        rewards.push_back({static_cast<SignInRewardType>(typeArr[box][place]), awardArr[box][place]});
    return rewards;
}

Goods signInGoods(int box)
{
    Goods goods;
    for (const auto& [type, amount] : signInRewards(box)) {
        // The tests lean on the enum's order, coins before cash, then power, capacity and packs; a
        // new kind has to go within its own group.
        if (type <= SIGN_COIN_SACK) {
            goods.coins += amount;
        } else if (type <= SIGN_CASH_SACK) {
            goods.cash += amount;
        } else if (type == SIGN_POWER) {
            goods.power += amount;
        } else if (type <= SIGN_CAPACITY_3) {
            goods.powerMax += amount;
        } else {
            // SIGN_PACK_SMALL is entry 0 of prizePackArr, and the packs after it follow in order.
            // A pack adds its contents once, whatever its amount says.
            const Goods& pack = prizePackArr[type - SIGN_PACK_SMALL];
            goods.coins += pack.coins;
            goods.cash += pack.cash;
            goods.power += pack.power;
        }
    }
    return goods;
}

} // namespace zelvit
