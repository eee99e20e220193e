// Every key of the save file, by meaning. Keys with numbers in them are functions.
#pragma once

#include "engine/base/Format.h"

#include <string>

namespace zelvit::StoreKey {

inline constexpr const char* gameSection = "ABCD";
/// Holds only `complete`, which is 1 in a whole save file.
inline constexpr const char* markerSection = "BCDE";
inline constexpr const char* complete = "FFFF";

// Progress
inline constexpr const char* unlockedLevel = "AAA";
inline constexpr const char* stageProgress = "CCC";
inline constexpr const char* lockLevel = "KKK";
inline constexpr const char* coins = "DDD";
inline constexpr const char* cash = "EEE";
inline constexpr const char* starsSpent = "HHH";
inline constexpr const char* winsSinceBonusGame = "AHH";

// Power; the stamps are `powerStamp` values
inline constexpr const char* power = "FFF";
inline constexpr const char* powerMax = "GGG";
inline constexpr const char* powerStamp = "III";
inline constexpr const char* powerSeconds = "JJJ";
inline constexpr const char* infinitePowerOn = "AII";
inline constexpr const char* infinitePowerStamp = "AJJ";

// Settings and one-time lessons
inline constexpr const char* language = "ADD";
inline constexpr const char* musicOff = "RRR";
inline constexpr const char* soundOff = "SSS";
inline constexpr const char* operationMode = "APP";
inline constexpr const char* restockLessonDone = "PPP";
inline constexpr const char* burntLessonDone = "QQQ";

// Purchases and advertisements
inline constexpr const char* adsRemoved = "AEE";
inline constexpr const char* firstPurchaseDone = "AFF";
inline constexpr const char* paidTotal = "AOO";
inline constexpr const char* dailyAdCount = "WWW";

// Sign-in
/// The `dayStamp` of the last day on which the sign-in opened.
inline constexpr const char* signInDay = "UUU";
inline constexpr const char* signInWinsToday = "UAA";
inline constexpr const char* signInShown = "UAB";
inline constexpr const char* signInDays = "UAC";
inline constexpr const char* signInMissedDays = "UAD";
/// The day of the cycle that has opened but is not paid yet; 0 for none.
inline constexpr const char* signInUnpaidDay = "UAE";

// Lucky wheel, from its opening until its prize is claimed
inline constexpr const char* wheelSpinOwed = "AWA";
/// The `Prize` + 1; 0 before the draw.
inline constexpr const char* wheelPrizeDrawn = "AWB";

inline std::string stageStars(int level, int stage)
{
    return engine::formatText("LLL_%d_%d", level, stage);
}
/// 1 once the cash for three stars was paid.
inline std::string stageCashAward(int level, int stage)
{
    return engine::formatText("MMM_%d_%d", level, stage);
}
/// 2 once the power for three stars was paid.
inline std::string stagePowerAward(int level, int stage)
{
    return engine::formatText("MAA_%d_%d", level, stage);
}
/// `UPGRADE_OWNED` once the kitchen item is owned.
inline std::string upgradeState(int id)
{
    return engine::formatText("OOO_%d", id);
}
inline std::string upgradeActive(int id)
{
    return engine::formatText("OAA_%d", id);
}
inline std::string seatBought(int id)
{
    return engine::formatText("AKK_%d", id);
}
inline std::string counterSlotBought(int id)
{
    return engine::formatText("ANN_%d", id);
}
/// Read it with `storedIngredientLevel`.
inline std::string ingredientLevel(int id)
{
    return engine::formatText("NNN_%d", id);
}
inline std::string recipeStudy(int dishId)
{
    return engine::formatText("ACC_%d", dishId);
}
inline std::string achievementLevel(int id)
{
    return engine::formatText("ZZZ_%d", id);
}
inline std::string achievementProgress(int id)
{
    return engine::formatText("AGG_%d", id);
}
inline std::string achievementState(int id)
{
    return engine::formatText("ABB_%d", id);
}
inline std::string milestoneTaken(int kind, int level)
{
    return engine::formatText("AMM_%d_%d", kind, level);
}
inline std::string noticeShown(int id)
{
    return engine::formatText("ALL_%d", id);
}

} // namespace zelvit::StoreKey
