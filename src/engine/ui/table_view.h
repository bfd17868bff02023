#pragma once

#include "engine/ui/scroll_view.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace engine {

/// A vertical list or grid of equal cells, filled left to right from the top. Only the rows in view
/// have cells; those that scroll out are kept and filled again, so any length costs one screenful.
class TableView : public ScrollView {
public:
    /// With no columns, or cells without size, nothing is laid out.
    TableView(Size viewSize, Size cellSize, int columns = 1);

    /// Shows entry `index` in `cell`, which is either new and empty or last showed another entry.
    std::function<void(Node& cell, int index)> fillCell;
    /// A tap beside the columns or beyond the last entry chooses nothing.
    std::function<void(int index)> onCellTapped;

    /// Shows `count` entries afresh and returns to the top.
    void reload(int count);

    int count() const { return count_; }
    int columns() const { return columns_; }
    Size cellSize() const { return cellSize_; }
    int rowCount() const;
    /// Null while the entry is out of view.
    Node* cellAt(int index) const;
    /// Where the entry lies in the container.
    Rect cellRect(int index) const;
    std::optional<int> indexAt(Vec2 containerPoint) const;

protected:
    void onScrolled() override;
    void onTapped(const Touch& touch) override;

private:
    /// Sets aside every cell outside `first` up to `end`.
    void recycleOutside(int first, int end);

    Size cellSize_;
    int columns_;
    int count_ = 0;
    std::map<int, Ref<Node>> shown_;
    std::vector<Ref<Node>> spare_;
};

} // namespace engine
