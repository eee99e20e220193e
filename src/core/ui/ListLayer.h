// The base of every scrolling list: a layer that holds a table view and is its source. A list's own file says
// how many rows there are and what lies on one.
#pragma once

#include "core/ui/Canvas.h"

namespace zelvit {

class ListLayer : public Layer, protected TableViewSource {
protected:
    ListLayer();

    /// Builds the table view around a point of the layer, and with it the rows in view.
    void addTable(Size viewSize, Size rowSize, Vec2 centre);
    TableView* tableView() const { return table_; }

    /// Fills an empty cell, which has the row's size.
    virtual void fillCell(Node* cell, int index) = 0;
    Size cellSize() const final { return rowSize_; }

private:
    Node* cellAtIndex(int index) final;

    TableView* table_ = nullptr;
    Size rowSize_;
};

/// The size of a picture that serves as a measure, less `margin` in width and in height.
Size measure(std::string_view frame, float margin = 0);

} // namespace zelvit
