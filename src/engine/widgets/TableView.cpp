/*
 * Keeps a map of the cells in view in step with the scroll offset. Each change of offset reaches
 * `didScroll`, which drops the rows that left the window and has the source build those that
 * entered. A reload empties the map and then sets the offset, and that call fills it again.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView(TableViewSource* source, Size viewSize) : ScrollView(viewSize), source_(source)
{
    setDirection(Direction::Vertical);
}

bool TableView::init()
{
    reloadData();
    return true;
}

void TableView::reloadData()
{
    // Taken before the content size changes, as `minOffset` depends on it. At 200 below the top, a
    // list that grows from 1000 to 1200 in a window of 300 goes from offset -500 to -700.
    const float scrolled = contentOffset().y - minOffset().y;
    container()->removeAllChildren();
    cells_.clear();
    setContentSize({width(), source_->cellSize().height * static_cast<float>(source_->numberOfCells())});
    setContentOffset({0, std::clamp(minOffset().y + scrolled, minOffset().y, maxOffset().y)});
}

Node* TableView::cell(int index) const
{
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

int TableView::rowAt(float y) const
{
    // Rounds down, since a cast alone would turn -0.5, just above the list, into row 0.
    return static_cast<int>(std::floor((contentSize().height - y) / source_->cellSize().height));
}

void TableView::didScroll()
{
    const int first = std::max(rowAt(height() - contentOffset().y), 0);
    const int last = std::min(rowAt(-contentOffset().y), source_->numberOfCells() - 1);

    std::erase_if(cells_, [&](const auto& entry) {
        const bool outOfView = entry.first < first || entry.first > last;
        if (outOfView)
            entry.second->removeFromParent();
        return outOfView;
    });

    for (int index = first; index <= last; ++index) {
        if (cells_.contains(index))
            continue;
        Node* built = source_->cellAtIndex(index);
        built->setPosition(
            {0, contentSize().height - source_->cellSize().height * static_cast<float>(index + 1)});
        container()->addChild(built, index);
        cells_[index] = built;
    }
}

void TableView::tapped(Vec2 worldPoint)
{
    if (const int index = rowAt(container()->toLocal(worldPoint).y); cell(index))
        source_->cellTouched(index);
}

} // namespace engine
