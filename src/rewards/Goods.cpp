/*
 * Adds each amount to the player's balances, so one call serves single prizes and packs alike,
 * then saves in one batch.
 */
#include "rewards/Goods.h"

#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"

namespace zelvit {

void pay(const Goods& goods)
{
    const SaveBatch batch;
    GameData& data = gameData();
    data.coins += goods.coins;
    data.cash += goods.cash;
    data.power += goods.power;
    data.powerMax += goods.powerMax;
    if (goods.unlimitedHour)
        data.grantInfinitePower();
    data.saveData(SAVE_ALL);
}

} // namespace zelvit
