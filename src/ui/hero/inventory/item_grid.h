#pragma once

#include <functional>
#include <vector>

#include "game/records/items.h"
#include "ui/framework/list_view.h"
#include "ui/framework/view.h"

namespace ferrowick {

/// One square of the item grid: a picture with its quantity, or with its level and marks.
class InventoryItemCell : public engine::Node {
public:
    InventoryItemCell();

    /// Null empties the square. `reserved` of the item are not counted.
    void setData(const InventoryData* item, int reserved = 0);
    void setHighlighted(bool highlighted);
    /// In the world.
    Vec2 getAvatarPosition() const;

private:
    View slot_;
};

/// The scrolling grid of the inventory and the forge. Null items are empty squares, which cannot be chosen.
class ListInventory : public ListView<InventoryData*, InventoryItemCell> {
public:
    ListInventory();

    /// Adds a grid to the window of the piece "item_shelf".
    static ListInventory& addTo(const View& shelf);

    /// Called after `chooseCallback`, with the place of the item's picture in the world.
    std::function<void(InventoryData* item, int index, Vec2 position)> choosePositionCallback;
    /// How many of an item are set aside, and so not shown.
    std::function<int(const InventoryData&)> reservedCount;

    /// Fills the grid and pads it with empty squares. When `chosen` is among the items, its first square is selected
    /// and the callbacks hear of it, with no place for its picture. With `keepOffset` the rows in view stay there.
    void updateList(std::vector<InventoryData*> items, const InventoryData* chosen = nullptr, bool keepOffset = false);

    using ListView::updateData;
    /// Puts `item` in a square; an empty one also leaves the grid with no selection.
    void updateData(InventoryData* item, int index);
    /// Redraws every square of the item.
    void updateData(const InventoryData& item);
    /// Redraws every square of the item and selects the last; when that is in view, chooses it as a tap would.
    void updateDataAndChooseCell(const InventoryData* item);
    /// Shows or hides the highlight of the selected square, and keeps the selection.
    void visibleHighlightCurrentCell(bool visible);

    /// Redraws an item's squares, or empties one when none of the item is left.
    void refresh(const InventoryData& item);
    /// Empties an item's square.
    void remove(const InventoryData& item);
    /// Redraws an item's square, or gives it the first empty one, in a new row if need be.
    void addData(InventoryData& item);

private:
    int indexOf(const InventoryData* item) const;
    int reservedOf(const InventoryData* item) const;

    bool canChoose(int index) const override { return items()[index] != nullptr; }
    void fillCard(InventoryItemCell& card, int index) override;
    void onChosen(int index) override;
    void report(int index, Vec2 position);
};

} // namespace ferrowick
