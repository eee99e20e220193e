// The list of the ingredients that the player has reached, each with its level and its upgrade button.
#pragma once

#include "core/ui/ListLayer.h"

namespace zelvit {

struct UpgradeFoodModel {
    int foodId = 0;
    std::string image;
    std::string name;
    std::string effectText;
    int level = 0;
};

class UpgradeFoodTableView : public ListLayer {
public:
    static UpgradeFoodTableView* create() { return engine::create<UpgradeFoodTableView>(); }
    bool init() override;

    /// Reads the levels from the save file, and reports them to their achievement.
    void initList();
    /// Redraws the rows where they are, and allows the next upgrade.
    void updataCell();

private:
    void createTableView();
    int numberOfCells() const override { return static_cast<int>(models.size()); }
    void fillCell(Node* cell, int index) override;
    Node* cellBox(int index);
    /// An upgrade button, tagged with its ingredient.
    void menuCallback(MenuItem* item);
    void celebrate(Node* picture);

    std::vector<UpgradeFoodModel> models;
    /// False while an upgrade is being celebrated.
    bool upgradeReady = true;
    /// Unseen, it wobbles along with the upgraded picture, which may be scrolled away before it has finished.
    Node* pacer = nullptr;
};

} // namespace zelvit
