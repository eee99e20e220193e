#include "rewards/SignInRewards.h"

#include <algorithm>

namespace zelvit {
namespace {

/// By day; unused places have no amount.
constexpr SignInReward awardArr[signInCycleDays][3] = {
    {{SIGN_COINS, 200}},                                              // 1
    {{SIGN_CASH, 2}},                                                 // 2
    {{SIGN_CASH, 2}},                                                 // 3
    {{SIGN_POWER, 8}},                                                // 4
    {{SIGN_CASH, 3}},                                                 // 5
    {{SIGN_COINS, 600}},                                              // 6
    {{SIGN_PACK_SMALL, 1}},                                           // 7
    {{SIGN_CASH, 3}},                                                 // 8
    {{SIGN_CAPACITY_1, 1}, {SIGN_CASH_PILE, 10}},                     // 9
    {{SIGN_CASH, 3}},                                                 // 10
    {{SIGN_CASH, 3}},                                                 // 11
    {{SIGN_COINS, 1000}},                                             // 12
    {{SIGN_CASH_PILE, 4}},                                            // 13
    {{SIGN_CASH_PILE, 4}},                                            // 14
    {{SIGN_CASH_PILE, 4}},                                            // 15
    {{SIGN_CASH_PILE, 4}},                                            // 16
    {{SIGN_COIN_SACK, 1500}},                                         // 17
    {{SIGN_CASH_PILE, 5}},                                            // 18
    {{SIGN_CASH_PILE, 5}},                                            // 19
    {{SIGN_CAPACITY_2, 1}, {SIGN_CASH_SACK, 20}},                     // 20
    {{SIGN_CASH_PILE, 5}},                                            // 21
    {{SIGN_CASH_PILE, 5}},                                            // 22
    {{SIGN_COIN_SACK, 1500}},                                         // 23
    {{SIGN_CASH_PILE, 6}},                                            // 24
    {{SIGN_CASH_PILE, 6}},                                            // 25
    {{SIGN_CASH_PILE, 6}},                                            // 26
    {{SIGN_CASH_PILE, 6}},                                            // 27
    {{SIGN_COIN_SACK, 2000}},                                         // 28
    {{SIGN_CAPACITY_3, 1}, {SIGN_PACK_SMALL, 1}, {SIGN_PACK_BIG, 1}}, // 29
};

} // namespace

std::span<const SignInReward> signInRewards(int box)
{
    const auto& row = awardArr[box];
    return {row, std::ranges::find(row, 0, &SignInReward::amount)};
}

Goods signInGoods(int box)
{
    Goods goods;
    for (const auto& [type, amount] : signInRewards(box)) {
        if (type <= SIGN_COIN_SACK) {
            goods.coins += amount;
        } else if (type <= SIGN_CASH_SACK) {
            goods.cash += amount;
        } else if (type == SIGN_POWER) {
            goods.power += amount;
        } else if (type <= SIGN_CAPACITY_3) {
            goods.powerMax += amount;
        } else {
            const Goods& pack = prizePackArr[type - SIGN_PACK_SMALL];
            goods.coins += pack.coins;
            goods.cash += pack.cash;
            goods.power += pack.power;
        }
    }
    return goods;
}

} // namespace zelvit
