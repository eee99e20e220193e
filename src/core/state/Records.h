// The plain records that the lists of `GameData` hold.
#pragma once

#include <string>

namespace zelvit {

/// A dish or drink that the guests of the stage may order.
struct FinishMode {
    int id = 0;
    bool unlocked = false;
    /// This very stage unlocks the dish.
    bool isNew = false;
};

enum FoodKind { FOOD_INGREDIENT = 0, FOOD_DRINK = 999 };

/// A shelf item of the running level.
struct Food {
    int id = 0;
    /// 1 to 9 the left grid, 13 to 18 the right grid, from 10 the drinks.
    int slot = 0;
    int kind = FOOD_INGREDIENT;
    /// The ingredient's upgrade level; 1 for drinks.
    int level = 0;
    float price = 0;
    int restockPrice = 0;
};

enum UPGRADE_STATE { UPGRADE_LOCKED = 0, UPGRADE_BUYABLE = 1, UPGRADE_OWNED = 2 };
enum DrinkKind { KIND_OTHER = 0, KIND_DRINK = 1, KIND_SNACK_COUNTER = 2 };
/// The rows of `GameData::upgradeVec`.
enum UpgradeRow { ROW_COOK_TOOLS = 0, ROW_DRINKS_AND_SNACKS = 1, ROW_OTHER = 2, UPGRADE_ROW_COUNT };

/// An item of the kitchen catalogue.
struct UpgradeKitchen {
    int id = 0;
    /// The item's place in its group, from 1; for drinks and snack counters their tier.
    int level = 0;
    /// The size of the group.
    int levelCount = 0;
    std::string name;
    std::string desc;
    /// A drink's price, a snack's tier, the phone's lines or the register's bonus; 0 for cooking tools.
    int effectValue = 0;
    int state = UPGRADE_LOCKED;
    int unlockLevel = 0;
    int cashPrice = 0;
    int coinPrice = 0;
    /// Switched on; in a group of levels, the level in use.
    bool active = false;
    int counterItem = 0;
    int drinkKind = KIND_OTHER;
};

/// A seat or counter slot that is bought inside a level.
struct kitchenLock {
    /// The seat layout or counter row, from 1.
    int row = 0;
    int id = 0;
    /// The place in the row, from 1.
    int index = 0;
    /// Below this level only cash buys it.
    int unlockLevel = 0;
    bool unlocked = false;
    int coinPrice = 0;
    int cashPrice = 0;
};

enum RemindKind {
    REMIND_NEW_DISH = 1100000,
    REMIND_ACHIEVEMENT = 1200000,
    REMIND_KITCHEN_TOOL = 1300000,
    REMIND_NEW_FOOD = 1400000,
    REMIND_DRINK = 1500000,
    REMIND_SNACK = 1600000,
    REMIND_FEATURE = 1700000,
};

/// A notice of new content that the map has yet to show.
struct RemindMode {
    int kind = 0;
    std::string image;
    float scale = 1;
    int id = 0;
    bool seen = false;
    /// `image` names an atlas frame rather than a file.
    bool isFrame = true;
};

enum FoodMenuStatus { FOOD_MENU_LOCKED = 0, FOOD_MENU_UNLOCKED = 4 };

/// An entry of the recipe book.
struct FoodMenu {
    int id = 0;
    std::string name;
    int starRating = 1;
    int status = FOOD_MENU_LOCKED;
};

} // namespace zelvit
