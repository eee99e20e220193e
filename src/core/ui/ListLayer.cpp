/*
 * Builds the table and its cells so that opacity cascades at every level, from layer to table,
 * container and cell. A level left out would stop a fade of the list before it reached the rows.
 */
#include "core/ui/ListLayer.h"

namespace zelvit {

ListLayer::ListLayer()
{
    setCascadesOpacity(true);
}

void ListLayer::addTable(Size viewSize, Size rowSize, Vec2 centre)
{
    // Set before the table is created, because `cellSize()` answers the table from this field.
    rowSize_ = rowSize;
    table_ = TableView::create(this, viewSize);
    // Turns the centre into a corner: a 600 x 800 view around (320, 568) is placed at (20, 168).
    table_->setPosition(centre - viewSize.centre());
    table_->setCascadesOpacity(true);
    table_->container()->setCascadesOpacity(true);
    addChild(table_, 1);
}

Node* ListLayer::cellAtIndex(int index)
{
    Node* cell = Node::create();
    cell->setSize(rowSize_);
    cell->setCascadesOpacity(true);
    fillCell(cell, index);
    return cell;
}

Size measure(std::string_view frame, float margin)
{
    const Size size = Sprite::fromFrame(frame)->size();
    return {size.width - margin, size.height - margin};
}

} // namespace zelvit
