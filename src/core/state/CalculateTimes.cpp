/*
 * Advances the power state by one second per tick, working on the shared game data. A tick credits
 * full points before it gathers the next second, so time added by readPowerData is turned into
 * points too. Only a tick that yields points saves.
 */
#include "core/state/CalculateTimes.h"

#include "core/state/GameData.h"

#include <algorithm>

namespace zelvit {
namespace {

/// Only the display: the map and `readPowerData` end the hour.
void countDownInfinitePower(GameData& data)
{
    int left = 0;
    if (data.infinitePowerOn && data.infinitePowerLeft > 0)
        left = static_cast<int>(--data.infinitePowerLeft);
    data.infinitePowerMin = left / 60;
    data.infinitePowerSec = left % 60;
}

void gatherSecond(GameData& data)
{
    data.powerSeconds = data.power < data.powerMax ? data.powerSeconds + 1 : 0;
    const int seconds = static_cast<int>(data.powerSeconds);
    // The two parts add up to the rest of the 300 seconds: after 75 they show 3 and 45, and after
    // 0 they show 4 and 60.
    data.powerCountdownMin = 4 - seconds / 60;
    data.powerCountdownSec = 60 - seconds % 60;
}

} // namespace

void CalculateTimes::addTo(Node* layer)
{
    auto* clock = create();
    clock->calculate();
    layer->addChild(clock);
}

void CalculateTimes::calculate()
{
    updateTimes();
    schedule(&CalculateTimes::updateTimes, 1);
}

bool CalculateTimes::creditPower()
{
    auto& data = gameData();
    const int points = static_cast<int>(data.powerSeconds / secondsPerPowerPoint);
    data.powerSeconds %= secondsPerPowerPoint;
    // Power at or above the capacity stays as it is. Otherwise 750 seconds give 2 points and leave
    // 150.
    if (data.power < data.powerMax)
        data.power = static_cast<int>(std::min<long long>(data.powerMax, 0LL + data.power + points));
    return points > 0;
}

void CalculateTimes::updateTimes()
{
    auto& data = gameData();
    if (data.rouletteCooldown > 0)
        --data.rouletteCooldown;
    countDownInfinitePower(data);
    if (creditPower())
        data.savePowerData();
    gatherSecond(data);
}

} // namespace zelvit
