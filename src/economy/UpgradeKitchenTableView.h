// One row of the kitchen catalogue as a list. An item is locked, for sale, or owned and has a switch.
#pragma once

#include "economy/PageList.h"

namespace zelvit {

class UpgradeKitchenTableView : public PageList {
public:
    static UpgradeKitchenTableView* create() { return engine::create<UpgradeKitchenTableView>(); }

    /// Call it once, with an `UpgradeRow`.
    void createTableView(int row);

private:
    std::vector<UpgradeKitchen>& items() const { return gameData().upgradeVec.at(tab); }
    /// Whether the items are levels of which one at a time is in use, rather than drinks and snacks.
    bool holdsLevels() const { return tab != ROW_DRINKS_AND_SNACKS; }

    int numberOfCells() const override { return static_cast<int>(items().size()); }
    void fillCell(Node* cell, int index) override { cellBox(cell, index); }
    void cellBox(Node* cell, int index);
    void addSwitch(const Canvas& row, const UpgradeKitchen& item);

    /// A buy button and a switch, each tagged with its item.
    void menuCallback(MenuItem* sender);
    void toggleCallback(Toggle* sender);
    /// Applies a tap on the item's switch, a frame after it.
    void delayToggle(int id);
    /// Puts a level in use in place of the others of its group, or flips a drink or snack, and saves that.
    void updataTickOne(UpgradeKitchen& item);
    /// Redraws the rows where they are.
    void updataCell() { table()->reloadData(); }

    int tab = ROW_COOK_TOOLS;
};

} // namespace zelvit
