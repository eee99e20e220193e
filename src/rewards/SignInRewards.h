// What the 29 days of the sign-in calendar pay.
#pragma once

#include "rewards/Goods.h"

#include <vector>

namespace zelvit {

inline constexpr int signInCycleDays = 29;

/// Each has an icon of its own. The amount of a pack only labels its box.
enum SignInRewardType {
    SIGN_COINS = 1,
    SIGN_COIN_SACK = 2,
    SIGN_CASH = 3,
    SIGN_CASH_PILE = 4,
    SIGN_CASH_SACK = 5,
    SIGN_POWER = 6,
    SIGN_CAPACITY_1 = 7,
    SIGN_CAPACITY_2 = 8,
    SIGN_CAPACITY_3 = 9,
    SIGN_PACK_SMALL = 10,
    SIGN_PACK_BIG = 11,
};

struct SignInReward {
    SignInRewardType type;
    int amount;
};

/// The one to three rewards of a box; box 0 is day 1.
std::vector<SignInReward> signInRewards(int box);
/// All that they come to.
Goods signInGoods(int box);

} // namespace zelvit
