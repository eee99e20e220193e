// Our other games as a scrolling list at the right edge. No screen leads here at present.
#pragma once

#include "core/ui/ListLayer.h"
#include "hub/MoreGameLayer.h"

namespace zelvit {

class MoreGameTableView : public ListLayer {
public:
    bool init() override;

private:
    void initMoreGameList();
    void createTableView();
    Node* cellBox(int index);
    void menuCallback(MenuItem* sender);

    int numberOfCells() const override { return static_cast<int>(games.size()); }
    void fillCell(Node* cell, int index) override;
    void cellTouched(int index) override;

    Size boxSize;
    std::vector<GAME_TYPE> games;
};

} // namespace zelvit
