/*
 * Lays out equal cells in the scrolled container and keeps nodes in it only for the rows in view.
 * `reload` sets every cell aside and resizes the container, which leads through the base class to
 * `onScrolled`. That pass moves cells from `shown_` to `spare_` and fills those that came into
 * view. A `count_` of zero stands for an unusable layout too, and guards the divisions by columns
 * and cell size.
 */
#include "engine/ui/table_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView(Size viewSize, Size cellSize, int columns)
    : ScrollView(viewSize), cellSize_(cellSize), columns_(columns) {}

void TableView::reload(int count) {
    recycleOutside(0, 0);
    const bool canLayOut = columns_ > 0 && cellSize_.width > 0 && cellSize_.height > 0;
    count_ = canLayOut ? std::max(count, 0) : 0;
    setInnerSize({0, static_cast<float>(rowCount()) * cellSize_.height});
}

// Rounds up, so that a part-filled row counts: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
int TableView::rowCount() const { return count_ == 0 ? 0 : (count_ + columns_ - 1) / columns_; }

Node* TableView::cellAt(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

Rect TableView::cellRect(int index) const {
    if (count_ == 0)
        return {};
    const auto column = static_cast<float>(index % columns_);
    const auto row = index / columns_;
    const auto rowsDown = static_cast<float>(row + 1);
    return {{column * cellSize_.width, container().contentSize().height - rowsDown * cellSize_.height}, cellSize_};
}

std::optional<int> TableView::indexAt(Vec2 containerPoint) const {
    if (count_ == 0)
        return std::nullopt;
    const float fromTop = container().contentSize().height - containerPoint.y;
    // Rounding down, not towards zero, puts a point just left of the cells in column -1, which is
    // refused, instead of column 0.
    const auto column = static_cast<int>(std::floor(containerPoint.x / cellSize_.width));
    const auto row = static_cast<int>(std::floor(fromTop / cellSize_.height));
    const int index = row * columns_ + column;
    if (column < 0 || column >= columns_ || row < 0 || index >= count_)
        return std::nullopt;
    return index;
}

void TableView::onScrolled() {
    if (count_ == 0)
        return;
    // With cells 50 high, a view of 400 and 120 hidden, rows 2 to 10 are shown: 120 / 50 gives 2,
    // and 520 / 50 rounds up to 11, the end.
    const float hiddenAbove = offset().y - topOffset().y;
    const int first = static_cast<int>(hiddenAbove / cellSize_.height) * columns_;
    const auto endRow = static_cast<int>(std::ceil((hiddenAbove + contentSize().height) / cellSize_.height));
    const int end = std::min(count_, endRow * columns_);
    // Comes before the filling, so the cells that leave can serve the entries that arrive.
    recycleOutside(first, end);

    for (int index = first; index < end; ++index) {
        if (shown_.contains(index))
            continue;
        if (spare_.empty())
            spare_.push_back(makeRef<Node>());
        const Ref<Node> cell = shown_[index] = spare_.back();
        spare_.pop_back();
        cell->setContentSize(cellSize_);
        cell->setPosition(cellRect(index).origin);
        container().addChild(cell);
        if (fillCell)
            fillCell(*cell, index);
    }
}

void TableView::onTapped(const Touch& touch) {
    if (const auto index = indexAt(container().toLocal(touch.start)))
        notify(onCellTapped, *index);
}

void TableView::recycleOutside(int first, int end) {
    std::erase_if(shown_, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end)
            return false;
        entry.second->removeFromParent();
        // Takes its own reference before the entry is erased, which keeps the node alive.
        spare_.push_back(entry.second);
        return true;
    });
}

} // namespace engine
