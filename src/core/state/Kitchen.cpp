// What can be bought for the restaurant: the kitchen catalogue, the seats and the counter slots.
#include "core/state/GameData.h"

#include "core/store/ConfigXml.h"
#include "core/text/ResourceLoader.h"

#include <algorithm>

namespace zelvit {
namespace {

// An unlock level of 0 means available from the start, since the player's unlocked level begins at
// 1.
struct CatalogueItem {
    int id;
    int level;
    /// What the description states: a tool's cooking time in seconds, any other item's effect.
    int value;
    int unlockLevel;
    int cashPrice;
    int coinPrice;
};

// Coins come before cash here, the reverse of CatalogueItem. All members are plain ints, so a row
// with swapped prices still compiles.
struct LockOffer {
    int id;
    int unlockLevel;
    int coinPrice;
    int cashPrice;
};

// clang-format off
constexpr CatalogueItem catalogue[] = {
    // Grill
    {1101, 1, 4, 0, 0, 0},
    {1102, 2, 3, 10, 30, 50000},
    {1103, 3, 2, 35, 60, 100000},
    {1104, 4, 1, 70, 180, 300000},
    // Waffle machine
    {1201, 1, 4, 10, 0, 1000},
    {1202, 2, 3, 15, 40, 60000},
    {1203, 3, 2, 25, 80, 120000},
    // Fries machine
    {1301, 1, 4, 35, 0, 3000},
    {1302, 2, 3, 45, 50, 80000},
    {1303, 3, 2, 60, 100, 160000},
    // Drinks
    {2001, 1, 5, 0, 0, 0},
    {2002, 1, 8, 6, 10, 5000},
    {2003, 1, 11, 10, 20, 10000},
    {2004, 2, 14, 15, 30, 15000},
    {2005, 2, 17, 22, 40, 20000},
    {2006, 2, 20, 28, 50, 30000},
    {2007, 3, 23, 34, 60, 40000},
    {2008, 3, 26, 40, 70, 50000},
    {2009, 3, 29, 48, 80, 60000},
    // Snack counters
    {2501, 1, 1, 8, 5, 2000},
    {2502, 2, 2, 15, 10, 5000},
    {2503, 2, 2, 20, 15, 7000},
    {2504, 3, 3, 26, 25, 10000},
    {2505, 3, 3, 32, 30, 15000},
    {2506, 4, 4, 38, 40, 25000},
    {2507, 4, 4, 46, 45, 30000},
    // Phone
    {3101, 1, 1, 0, 0, 0},
    {3102, 2, 2, 20, 30, 50000},
    {3103, 3, 3, 36, 60, 100000},
    // Coin register
    {3201, 1, 5, 16, 30, 10000},
    {3202, 2, 10, 30, 50, 80000},
    {3203, 3, 15, 50, 80, 200000},
    // Holding slot
    {3301, 1, 1, 11, 0, 10000},
};

// Splits the eight offers below into two rows. The ids must run on without gaps, because
// buildLocks finds the row breaks from the ids.
constexpr int seatsPerLayout = 4;
constexpr LockOffer seatOffers[] = {
    {1001, 0, 0, 0}, {1002, 3, 500, 10}, {1003, 12, 6000, 30}, {1004, 20, 10000, 50},
    {1005, 0, 0, 0}, {1006, 35, 3000, 20}, {1007, 42, 10000, 40}, {1008, 50, 20000, 80},
};

// Gives four counters of five slots each from the twenty offers below.
constexpr int slotsPerCounter = 5;
constexpr LockOffer counterOffers[] = {
    {10001, 0, 0, 0}, {10002, 5, 2000, 20}, {10003, 15, 5000, 30},
    {10004, 7, 2000, 20}, {10005, 18, 8000, 30},

    {10006, 0, 0, 0}, {10007, 35, 10000, 40}, {10008, 43, 20000, 50},
    {10009, 37, 10000, 40}, {10010, 48, 20000, 50},

    {10011, 0, 0, 0}, {10012, 65, 15000, 50}, {10013, 72, 30000, 60},
    {10014, 67, 15000, 50}, {10015, 78, 30000, 60},

    {10016, 0, 0, 0}, {10017, 85, 20000, 60}, {10018, 92, 40000, 70},
    {10019, 87, 20000, 60}, {10020, 98, 40000, 70},
};
// clang-format on

constexpr std::array starterItems{GROUP_GRILL + 1, GROUP_DRINKS + 1, GROUP_PHONE + 1};

// Relies on the numeric order of the groups: 1301 lies below 2000 and is a cooking tool, 2501 lies
// below 3100 and joins the drinks, and 3201 falls through to the rest.
UpgradeRow rowOf(int id)
{
    return id < GROUP_DRINKS ? ROW_COOK_TOOLS : id < GROUP_PHONE ? ROW_DRINKS_AND_SNACKS : ROW_OTHER;
}

// Levels of one tool share a name, while drinks and snack counters each have their own: 1103 gives
// cfsj_cj_1100, but 2502 gives cfsj_yp_2502.
std::string nameKey(int id)
{
    switch (rowOf(id)) {
    case ROW_COOK_TOOLS: return formatText("cfsj_cj_%d", upgradeGroupOf(id));
    case ROW_DRINKS_AND_SNACKS: return formatText("cfsj_yp_%d", id);
    default: return formatText("cfsj_qt_%d", upgradeGroupOf(id));
    }
}

// The level is checked first, so an item stored as owned still counts as locked while the unlocked
// level is too low for it.
UPGRADE_STATE stateOf(const CatalogueItem& item, int unlockedLevel)
{
    if (unlockedLevel < item.unlockLevel)
        return UPGRADE_LOCKED;
    return stored(StoreKey::upgradeState(item.id)) == UPGRADE_OWNED ? UPGRADE_OWNED : UPGRADE_BUYABLE;
}

// Builds a snapshot from the table, the store and the given level. A later purchase or unlock
// shows in it only if the record is changed as well or the catalogue is rebuilt.
UpgradeKitchen recordOf(const CatalogueItem& item, int unlockedLevel)
{
    const int group = upgradeGroupOf(item.id);
    // The size of the group serves as the level count, so any grill item gets 4. An item added to
    // a group raises the count for all its neighbours.
    const auto inGroup = [group](const CatalogueItem& other) { return upgradeGroupOf(other.id) == group; };
    return {
        .id = item.id,
        .level = item.level,
        .levelCount = static_cast<int>(std::ranges::count_if(catalogue, inGroup)),
        .name = text(nameKey(item.id)),
        .desc = text(formatText("cfsj_ms_%d", group), item.value),
        .effectValue = rowOf(item.id) == ROW_COOK_TOOLS ? 0 : item.value,
        .state = stateOf(item, unlockedLevel),
        .unlockLevel = item.unlockLevel,
        .cashPrice = item.cashPrice,
        .coinPrice = item.coinPrice,
        .active = stored(StoreKey::upgradeActive(item.id)) != 0,
        .drinkKind = isDrink(item.id)          ? KIND_DRINK
                     : isSnackCounter(item.id) ? KIND_SNACK_COUNTER
                                               : KIND_OTHER,
    };
}

/// The first of every row is free, and is stored as bought.
std::vector<std::vector<kitchenLock>> buildLocks(std::span<const LockOffer> offers, int perRow,
                                                 std::string (*keyOf)(int))
{
    const SaveBatch batch;
    std::vector<std::vector<kitchenLock>> rows;
    for (const auto& offer : offers) {
        // The distance from the first id marks the row breaks: 10006 is 5 past 10001, and 5 % 5 is
        // 0. The first offer has distance 0, so a row exists before anything is pushed.
        if ((offer.id - offers.front().id) % perRow == 0) {
            rows.emplace_back();
            // Must come before the record is built, which reads the same key to set its unlocked
            // flag.
            store(keyOf(offer.id), 1);
        }
        // Row and index both count from 1: seat 1006 is pushed when two rows exist and the second
        // holds one seat, so it gets row 2 and index 2. The unlocked flag means bought; the unlock
        // level is passed on unchecked.
        rows.back().push_back({
            .row = static_cast<int>(rows.size()),
            .id = offer.id,
            .index = static_cast<int>(rows.back().size()) + 1,
            .unlockLevel = offer.unlockLevel,
            .unlocked = stored(keyOf(offer.id)) == 1,
            .coinPrice = offer.coinPrice,
            .cashPrice = offer.cashPrice,
        });
    }
    return rows;
}

} // namespace

// Needs unlockedLevel, so it belongs after load, which doesn't call it. Each call replaces all
// records and leaves pointers from findUpgrade dangling.
void GameData::initUpgradeVec()
{
    const SaveBatch batch;
    upgradeVec.assign(UPGRADE_ROW_COUNT, {});
    for (const auto& item : catalogue) {
        // Only a starter that isn't owned yet is granted and made active. On later calls its
        // stored active flag stands, so a basic grill that was switched off for a better one isn't
        // switched on again.
        if (std::ranges::count(starterItems, item.id) && stateOf(item, unlockedLevel) == UPGRADE_BUYABLE) {
            store(StoreKey::upgradeState(item.id), UPGRADE_OWNED);
            store(StoreKey::upgradeActive(item.id), 1);
        }
        upgradeVec[rowOf(item.id)].push_back(recordOf(item, unlockedLevel));
    }
}

// The pointer leads into upgradeVec itself, so changes through it alter the live catalogue but not
// the store.
UpgradeKitchen* GameData::findUpgrade(int id)
{
    for (auto& row : upgradeVec)
        for (auto& item : row)
            if (item.id == id)
                return &item;
    return nullptr;
}

void GameData::initSeatLock()
{
    const SaveBatch batch;
    seatLockVec = buildLocks(seatOffers, seatsPerLayout, StoreKey::seatBought);
    initDrinkAndSnackLock();
}

void GameData::initDrinkAndSnackLock()
{
    drinkAndSnackLockVec = buildLocks(counterOffers, slotsPerCounter, StoreKey::counterSlotBought);
}

} // namespace zelvit
