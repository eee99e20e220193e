// The dishes of one category of the recipe book, three to a row.
#pragma once

#include "economy/PageList.h"

namespace zelvit {

class FoodMenuTableView : public PageList {
public:
    /// Rebuilds `GameData::foodMenuVec` from the player's progress, and reports it to the achievements.
    static void initAoFoodMenu();
    /// Whether the study of any recipe waits for the player.
    static bool foodMenuRedPoint();

    static FoodMenuTableView* create() { return engine::create<FoodMenuTableView>(); }
    bool init() override;

    /// Call it once.
    void initSkin(int category, int pickedDish);
    /// Redraws the rows where they are.
    void updataTableView() { tableView()->reloadData(); }
    /// Opens the study screen of the dish that the sender is tagged with. No button leads here.
    void menuCallback(Node* sender);

private:
    const std::vector<FoodMenu>& entries() const { return gameData().foodMenuVec.at(tab); }

    /// Three entries to a row; the last row may hold fewer.
    int rowCount() const;
    Size rowSize() const { return cellSize(); }

    int numberOfCells() const override { return rowCount(); }
    void fillCell(Node* cell, int row) override;
    /// The tile of an entry, placed in its row.
    Node* countCell(int index) const;
    void cellTouched(int row) override;

    int tab = 0;
    /// The dish that the book was opened for, or 0.
    int dishId = 0;
    /// Where the last touch went down.
    Vec2 touchPoint{0, 0};
};

} // namespace zelvit
