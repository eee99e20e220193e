// What an ingredient's upgrades cost and bring.
#pragma once

#include "core/state/GameData.h"

namespace zelvit {

/// The stars that raise an ingredient from `level` to the next.
constexpr int upgradeStarCost(int level)
{
    return 3 * (level + 1);
}

constexpr int priceBonusPercent(int level)
{
    return 5 * level;
}

inline int freeStars()
{
    return gameData().totalStars - gameData().starsSpent;
}

} // namespace zelvit
