// A vertical list, filled from the top, that holds only the cells in view and asks its source for the others
// as they scroll in.
#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>

namespace engine {

class TableView;

class TableViewSource {
public:
    virtual ~TableViewSource() = default;

    virtual int numberOfCells() const = 0;
    virtual Size cellSize() const = 0;
    /// Builds the cell, with its content laid out from its bottom left corner.
    virtual Node* cellAtIndex(int index) = 0;
    /// A tap on a cell, also when one of its buttons took it.
    virtual void cellTouched(int /*index*/) {}
};

class TableView : public ScrollView {
public:
    /// The source must outlive the view; as a rule it is an ancestor. The list starts at its top.
    static TableView* create(TableViewSource* source, Size viewSize)
    {
        return engine::create<TableView>(source, viewSize);
    }
    TableView(TableViewSource* source, Size viewSize);
    bool init() override;

    /// Builds the cells anew from the source, keeping the distance from the top of the list.
    void reloadData();
    /// Null while the cell is out of view.
    Node* cell(int index) const;

protected:
    void didScroll() override;
    void tapped(Vec2 worldPoint) override;

private:
    /// The row at a height of the container, which may lie outside the list.
    int rowAt(float y) const;

    TableViewSource* source_;
    std::map<int, Ref<Node>> cells_;
};

} // namespace engine
