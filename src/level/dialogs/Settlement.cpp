/*
 * Turns a won stage into lasting progress. `settleWonStage` counts the win, works out the awards
 * through `raiseTo`, pays them and then calls `advance`. The order matters: `raiseTo` files under
 * the current stage, which `advance` changes.
 */
#include "level/dialogs/Settlement.h"

#include "core/state/AchievementData.h"
#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"
#include "level/LevelRules.h"
#include "rewards/Goods.h"

namespace zelvit {
namespace {

constexpr int threeStarCash = 1;
constexpr int threeStarPower = 2;

/// Raises a stage's entry in one of the per-stage tables to `value`, and answers by how much.
int raiseTo(int value, std::vector<std::vector<int>>& table, std::string (*key)(int level, int stage))
{
    const auto& data = gameData();
    int& entry = table.at(data.currentLevel - 1).at(data.currentStage - 1);
    // The table keeps the best value so far, so a repeat earns nothing: going from 2 stars to 3
    // answers 1, and winning 3 again answers 0.
    if (entry >= value)
        return 0;
    store(key(data.currentLevel, data.currentStage), value);
    return value - std::exchange(entry, value);
}

void advance(GameData& data)
{
    // Replaying an earlier stage does not match here and leaves the progress alone.
    if (data.stageProgress == stageNumber(data.currentLevel, data.currentStage))
        store(StoreKey::stageProgress, ++data.stageProgress);
    if (++data.currentStage <= stagesPerLevel)
        return;
    data.currentStage = 1;
    if (++data.currentLevel > data.unlockedLevel) {
        data.unlockedLevel = data.currentLevel;
        data.saveData(SAVE_LEVEL);
        // The newest level has just been opened, so one fewer has been completed.
        AchievementData::achievementCount(ACH_LEVELS, data.unlockedLevel - 1);
    }
}

} // namespace

Settlement settleWonStage(int stars)
{
    auto& data = gameData();
    const SaveBatch batch;
    Settlement result;

    result.wins = storedCount(StoreKey::winsSinceBonusGame);
    if (!isFirstStage())
        store(StoreKey::winsSinceBonusGame, ++result.wins);

    if (stars == maxStars) {
        result.cash = raiseTo(threeStarCash, data.cashAwardVec, StoreKey::stageCashAward);
        result.power = raiseTo(threeStarPower, data.powerAwardVec, StoreKey::stagePowerAward);
    }
    pay({.coins = data.levelMoney, .cash = result.cash, .power = result.power});

    data.totalStars += raiseTo(stars, data.stageStarVec, StoreKey::stageStars);
    advance(data);
    return result;
}

} // namespace zelvit
