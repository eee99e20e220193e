// The list of achievements, each with its level, its progress and, once a level is reached, the claim button.
#pragma once

#include "core/state/AchievementData.h"
#include "core/ui/ListLayer.h"

namespace zelvit {

class AchievementTableView : public ListLayer {
public:
    static AchievementTableView* create() { return engine::create<AchievementTableView>(); }
    bool init() override;

private:
    void createTableView();
    int numberOfCells() const override { return static_cast<int>(achievements().size()); }
    void fillCell(Node* cell, int index) override { cell->addChild(cellBox(index)); }
    Node* cellBox(int index);
    /// Claims the achievement whose id is the button's tag.
    void menuCallback(MenuItem* sender);
    void updataCell() { tableView()->reloadData(); }
};

} // namespace zelvit
