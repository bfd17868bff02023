#pragma once

#include "game/descriptions.h"
#include "game/records/items.h"
#include "ui/framework/view.h"

namespace ferrowick {

class ListInventory;

/// Shows a window of the piece "item_card" with an item's name, picture and description. A crafted item that is looked
/// at stops being new, also in `grid`. The buttons are left to the screen.
void showItemCard(const View& card, InventoryData& item, ListInventory& grid, const LineTest& isUnlocked = {});

} // namespace ferrowick
