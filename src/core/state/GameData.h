// The one record of the game's state, which every screen reads and writes directly. A value reaches the save
// file only when it is saved.
#pragma once

#include "core/Common.h"
#include "core/Service.h"
#include "core/state/Items.h"
#include "core/state/Records.h"
#include "core/text/Language.h"

#include <functional>
#include <string_view>
#include <variant>
#include <vector>

namespace zelvit {

/// The groups of values that `GameData::saveData` writes.
enum GAME_DATA {
    /// Cash, coins, power and power capacity.
    SAVE_ALL = 0,
    SAVE_CASH = 1,
    SAVE_COINS = 2,
    SAVE_POWER = 3,
    /// Stores `currentLevel` as the highest unlocked level.
    SAVE_LEVEL = 4,
};

enum LevelGoalType { LEVEL_GOAL_MONEY = 1, LEVEL_GOAL_PEOPLE = 2 };
enum MapEntryRequest { MAP_ENTRY_NONE = 0, MAP_ENTRY_LEVEL_DIALOG = 1, MAP_ENTRY_SIGN_IN = 2 };
enum OperationMode { OPERATION_TAP = 0, OPERATION_DRAG = 1 };

/// What starting a stage costs.
inline constexpr int stagePowerCost = 3;
inline constexpr unsigned secondsPerPowerPoint = 300;
inline constexpr unsigned infinitePowerSeconds = 3600;

class GameData : public Service<GameData> {
public:
    // Saving and loading

    /// Reads every plain value of the save file, brought into range, and builds the tables that follow from
    /// them.
    void load();
    void saveData(GAME_DATA which);
    /// Stamps the time and saves the power bookkeeping and `SAVE_ALL`. Waits for `configLoaded`.
    void savePowerData();
    /// Credits the time since the last stamp, and carries on or ends the unlimited hour. Waits for
    /// `configLoaded`.
    void readPowerData();
    /// Rebuilds the star and award tables of the first `levels` levels, and `totalStars`.
    void initAllStar(int levels);

    // Money and power

    bool hasCoins(int price) const { return coins >= static_cast<unsigned>(price); }
    bool hasCash(int price) const { return cash >= static_cast<unsigned>(price); }
    bool canStartStage() const { return power >= stagePowerCost || infinitePowerOn; }
    /// Takes and saves a price, which the player must have; cash also counts towards its achievement. A
    /// purchase saves the price in the same write as what it bought, so that a power cut can't give it away.
    void spendCash(int price);
    void spendCoins(int price);
    /// Takes and saves the power for a stage, unless it is unlimited. It stops at 0: the tutorial starts its
    /// stage whatever is left, and an unlimited hour may end between the tap and the start.
    void spendStagePower();
    /// Starts an hour of unlimited power from now, and stores that.
    void grantInfinitePower();
    void endInfinitePower();

    // Stage set-up

    /// Makes `level` the current one and sets the stage's goals and pacing.
    void gameScore(int level, int stage);
    /// Decides what the stage's guests may order, what the kitchen must offer, and who may come.
    void initNeedFood(int level, int stage);
    /// Lists the stage's ingredients and cooking tools, and complains when the kitchen cannot hold them.
    void initFoodSidVec();
    void initFinishVec();

    // Kitchen catalogue and locks

    void initUpgradeVec();
    /// Also calls `initDrinkAndSnackLock`.
    void initSeatLock();
    void initDrinkAndSnackLock();
    /// Null when the catalogue holds no such item.
    UpgradeKitchen* findUpgrade(int id);

    using FieldValue = std::variant<bool, long long, float>;
    /// Calls `visit` with the name and value of every number and flag below.
    void visitFields(const std::function<void(std::string_view name, FieldValue value)>& visit) const;

    // Progress

    unsigned coins = 0;
    unsigned cash = 0;
    /// The level and stage being played or chosen.
    int currentLevel = 1;
    int currentStage = 1;
    /// 1 to 121.
    int unlockedLevel = 1;
    /// The `stageNumber` of the next stage to win.
    int stageProgress = 1;
    /// The level that carries the next chapter lock.
    int lockLevel = 0;
    int totalStars = 0;
    int starsSpent = 0;
    int achievementStars = 0;

    // Power

    int power = 0;
    int powerMax = 0;
    /// Gathered towards the next point.
    unsigned powerSeconds = 0;
    /// All the time that `readPowerData` has credited since the start.
    unsigned secondsAway = 0;
    int powerCountdownMin = 4;
    int powerCountdownSec = 60;
    bool infinitePowerOn = false;
    unsigned infinitePowerLeft = 0;
    int infinitePowerMin = 0;
    int infinitePowerSec = 0;
    /// A stage was quit early; the map gives its power back.
    bool pendingPowerRefund = false;

    // The running stage

    int goalType = LEVEL_GOAL_MONEY;
    int targetMoney = 0;
    int targetGuests = 0;
    /// The money for two stars.
    float passMoney = 0;
    /// Earned in the running level or bonus game.
    int levelMoney = 0;
    bool moneyChanged = false;
    /// The hearts that fill the fever meter.
    int heartMax = 0;
    bool feverOn = false;
    float guestInterval = 5;
    float seatDelay = 4;
    int phoneLevel = 0;
    int phoneLines = 1;
    int phoneLinesUsed = 0;

    // Settings and one-time lessons

    /// The save file is complete and has been loaded.
    bool configLoaded = false;
    int language = LANGUAGE_SPANISH;
    int operationMode = OPERATION_TAP;
    bool ingredientHintPending = false;
    bool burntHintPending = false;

    // Purchases and advertisements

    /// Real money spent, in price units.
    unsigned paidTotal = 0;
    /// The next cash pack is the first, and counts double.
    bool firstPurchaseBonus = false;
    bool adsRemoved = false;
    /// A rewarded video has ended; the map opens the lucky wheel.
    bool videoRewardPending = false;
    bool adRewardPending = false;
    bool adRewardFixedPrize = false;
    /// Result screens since the last interstitial.
    int adPacingCounter = 0;
    int dailyAdCount = 0;
    /// Seconds until the lucky wheel is offered again.
    int rouletteCooldown = 0;

    // The map

    int mapEntryRequest = MAP_ENTRY_NONE;
    bool signInRedPoint = false;
    int openPopupTag = TAG_POPUP_NONE;

    // Lists of the running stage

    /// What guests may order first: every dish twice, every drink once.
    std::vector<FinishMode> finishModeVec;
    /// What guests may order second: the drinks, zeros (nothing) up to five entries, then the fries dishes.
    std::vector<int> secondNeedVec;
    /// Every recipe item of the stage, sorted and unique.
    std::vector<int> needFoodVec;
    std::vector<int> snackVec;
    std::vector<int> guestTypeVec;
    std::vector<int> foodSidVec;
    std::vector<int> kitchenWareVec;
    std::vector<Food> foodVec;

    // Tables

    std::vector<RemindMode> remindVec;
    std::vector<std::vector<kitchenLock>> seatLockVec;
    std::vector<std::vector<kitchenLock>> drinkAndSnackLockVec;
    /// By `UpgradeRow`.
    std::vector<std::vector<UpgradeKitchen>> upgradeVec;
    /// The sorted recipe of each dish, by dish id - `firstDish`.
    std::vector<std::vector<int>> finishVec;
    /// By [level - 1][stage - 1]: the best stars, and what was paid for reaching three.
    std::vector<std::vector<int>> stageStarVec;
    std::vector<std::vector<int>> cashAwardVec;
    std::vector<std::vector<int>> powerAwardVec;
    /// The recipe book, by category.
    std::vector<std::vector<FoodMenu>> foodMenuVec;
};

inline GameData& gameData()
{
    return *GameData::getInstance();
}

} // namespace zelvit
