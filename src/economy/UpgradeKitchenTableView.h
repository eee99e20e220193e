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
    /// Applies a tap on an item's switch, a frame after it. `node` is the switch's knob.
    void delayToggle(Node* node);
    /// Puts `id` in use in place of the others of its group, the `count` ids after `base`; or, for a drink or
    /// snack, sets it as its switch shows. Saves that.
    void updataTickOne(int base, int count, int id);
    /// Redraws the rows where they are.
    void updataCell();

    int tab = ROW_COOK_TOOLS;
    /// The switches of the rows built since the last redraw.
    std::vector<Weak<Toggle>> switchToggles;
};

} // namespace zelvit
