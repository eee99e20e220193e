// Loading and saving the game state, and the power bookkeeping across runs.
#include "core/state/GameData.h"

#include "core/state/AchievementData.h"
#include "core/state/WallClock.h"
#include "core/store/ConfigXml.h"

namespace zelvit {
namespace {

/// Locks stand only at the start of a chapter, and the last one after the last level.
int storedLockLevel()
{
    // Rounds a stored level down to a lock position: 50 is 19 past 31, 19 % 15 is 4, and so the
    // lock stands on 46. The upper bound 121 is itself a position, as 90 divides by 15.
    const int level = storedInRange(StoreKey::lockLevel, firstLockLevel, levelCount + 1);
    return level - (level - firstLockLevel) % levelsPerChapter;
}

} // namespace

void GameData::load()
{
    ingredientHintPending = stored(StoreKey::restockLessonDone) == 0;
    burntHintPending = stored(StoreKey::burntLessonDone) == 0;
    paidTotal = storedCount(StoreKey::paidTotal);
    cash = storedCount(StoreKey::cash);
    coins = storedCount(StoreKey::coins);
    powerMax = storedCount(StoreKey::powerMax);
    power = storedCount(StoreKey::power);
    infinitePowerOn = stored(StoreKey::infinitePowerOn) != 0;
    powerSeconds = storedCount(StoreKey::powerSeconds);
    starsSpent = storedCount(StoreKey::starsSpent);
    firstPurchaseBonus = stored(StoreKey::firstPurchaseDone) == 0;
    // One past the last level is valid and means that no level is left to unlock. The field must
    // be set before initAllStar, which reads stars only up to it.
    unlockedLevel = storedInRange(StoreKey::unlockedLevel, 1, levelCount + 1);
    stageProgress = storedInRange(StoreKey::stageProgress, 1, stageCount + 1);
    lockLevel = storedLockLevel();
    language = knownLanguage(stored(StoreKey::language));
    adsRemoved = stored(StoreKey::adsRemoved) == 1;
    operationMode = storedInRange(StoreKey::operationMode, OPERATION_TAP, OPERATION_DRAG);

    initFinishVec();
    initSeatLock();
    initAllStar(levelCount);
}

void GameData::saveData(GAME_DATA which)
{
    const SaveBatch batch;
    const auto includes = [which](GAME_DATA part) { return which == part || which == SAVE_ALL; };
    if (includes(SAVE_CASH))
        store(StoreKey::cash, cash);
    if (includes(SAVE_COINS))
        store(StoreKey::coins, coins);
    if (includes(SAVE_POWER))
        store(StoreKey::power, power);
    // The capacity is written only with the full set; SAVE_POWER alone leaves it out.
    if (which == SAVE_ALL)
        store(StoreKey::powerMax, powerMax);
    // Kept out of SAVE_ALL because it writes the level being played: replaying level 5 with 40
    // unlocked would otherwise store 5.
    if (which == SAVE_LEVEL)
        store(StoreKey::unlockedLevel, currentLevel);
}

void GameData::savePowerData()
{
    // Until loading is done the fields may still hold their defaults, and saving them would
    // overwrite the player's values.
    if (!configLoaded)
        return;
    const SaveBatch batch;
    // The stamp and the gathered seconds belong together: the next readPowerData adds just the
    // time after this stamp to them.
    store(StoreKey::powerStamp, powerStamp());
    store(StoreKey::power, power);
    store(StoreKey::powerSeconds, powerSeconds);
    saveData(SAVE_ALL);
}

void GameData::readPowerData()
{
    if (!configLoaded)
        return;
    const SaveBatch batch;
    const unsigned now = powerStamp();
    // A stamp from the future means that the clock was set back or has wrapped.
    if (const unsigned stamp = stored(StoreKey::powerStamp); stamp < now) {
        // This adds seconds, not points; CalculateTimes::creditPower converts them. A stamp of
        // 1000 read at 1700 adds 700, which from zero makes 2 points and leaves 100.
        powerSeconds += now - stamp;
        secondsAway += now - stamp;
    }
    // Moving the stamp keeps the same stretch from being credited twice, and after a clock change
    // it restarts the count from the new time.
    store(StoreKey::powerStamp, now);

    if (!infinitePowerOn)
        return;
    // The difference is unsigned, so a stamp later than now wraps to a huge number and ends the
    // hour. With 800 seconds elapsed, 2800 are left, whatever the ticking display had counted.
    const unsigned elapsed = now - stored(StoreKey::infinitePowerStamp);
    if (elapsed >= infinitePowerSeconds)
        endInfinitePower();
    else
        infinitePowerLeft = infinitePowerSeconds - elapsed;
}

void GameData::initAllStar(int levels)
{
    stageStarVec.assign(levels, std::vector<int>(stagesPerLevel));
    // Copied while the table is still all zeros, so levels beyond the unlocked one keep no stars
    // and no awards.
    cashAwardVec = powerAwardVec = stageStarVec;
    totalStars = 0;
    // The smaller bound matters once everything is won: unlockedLevel is then 121, but the tables
    // have 120 rows.
    for (int level = 1; level <= std::min(levels, unlockedLevel); ++level) {
        for (int stage = 1; stage <= stagesPerLevel; ++stage) {
            const int stars = storedInRange(StoreKey::stageStars(level, stage), 0, maxStars);
            stageStarVec[level - 1][stage - 1] = stars;
            cashAwardVec[level - 1][stage - 1] = std::max(stored(StoreKey::stageCashAward(level, stage)), 0);
            powerAwardVec[level - 1][stage - 1] =
                std::max(stored(StoreKey::stagePowerAward(level, stage)), 0);
            totalStars += stars;
        }
    }
}

void GameData::spendCash(int price)
{
    const SaveBatch batch;
    // Cash is unsigned, so a price above the balance would wrap to a huge amount instead of going
    // negative.
    cash -= price;
    saveData(SAVE_CASH);
    AchievementData::achievementCount(ACH_CASH_SPENT, price);
}

void GameData::spendCoins(int price)
{
    coins -= price;
    saveData(SAVE_COINS);
}

void GameData::spendStagePower()
{
    if (infinitePowerOn)
        return;
    power = std::max(power - stagePowerCost, 0);
    saveData(SAVE_POWER);
}

void GameData::grantInfinitePower()
{
    const SaveBatch batch;
    infinitePowerOn = true;
    // A second grant restarts the hour instead of extending it: with 1200 seconds left, the player
    // has 3600 again, not 4800.
    infinitePowerLeft = infinitePowerSeconds;
    store(StoreKey::infinitePowerOn, 1);
    store(StoreKey::infinitePowerStamp, powerStamp());
}

void GameData::endInfinitePower()
{
    infinitePowerOn = false;
    store(StoreKey::infinitePowerOn, 0);
}

} // namespace zelvit
