/*
 * Draws the item grid and keeps its squares in step with the stock. The list holds borrowed item
 * pointers, with null for an empty square, and is padded to full rows. Changes to one item go
 * through refresh, addData or remove, while a tap goes through onChosen and report to the
 * callbacks. What reservedCount sets aside is taken off both the quantity shown and the test for
 * emptying a square.
 */
#include "ui/hero/inventory/item_grid.h"

#include <fmt/format.h>

#include <utility>

#include "game/records/equipment.h"
#include "game/rules/stock.h"
#include "render/shaders/shader_ui_manager.h"
#include "ui/hero/inventory/item_picture.h"

namespace ferrowick {
namespace {

constexpr int kColumns = 4;
// Four columns of 107 fill the width of 428, and five rows fill the height of 535. Those 5 x 4
// squares are the 20 of kLeastSquares, so a short list still covers the view.
constexpr ListShape kShape{.viewSize = {428, 535}, .cellSize = {107, 107}, .columns = kColumns, .clips = false};
constexpr std::size_t kLeastSquares = 20;

} // namespace

InventoryItemCell::InventoryItemCell() : slot_(addPiece(*this, "item_cell")) { setContentSize(slot_->contentSize()); }

void InventoryItemCell::setData(const InventoryData* item, int reserved) {
    const auto* crafted = item ? item->as<CraftedEquipmentData>() : nullptr;
    const bool isWorn = crafted && !crafted->getCharacterId().empty();
    slot_.setVisible("Text_Worn", isWorn);
    slot_.setVisible("Text_New", crafted && crafted->getIsNew() && !isWorn);
    slot_.setVisible("Avatar", item != nullptr);
    // Cleared up front, as an item with neither level nor quantity writes nothing below.
    slot_.setText("Text_Amount", "");
    if (!item)
        return;

    engine::Sprite& avatar = slot_.sprite("Avatar");
    showItem(avatar, *item);
    // The cell may have shown crafted equipment before, whose outline would otherwise stay on the
    // next item.
    avatar.setShader(nullptr);
    if (crafted) {
        ShaderUIManager::instance().setCurrentShader(&avatar, ShaderType::Outline);
        slot_.setText("Text_Amount", fmt::format("Lv.{}", crafted->getLevel()));
    } else if (const auto quantity = quantityOf(*item)) {
        // With 5 owned and 2 reserved this reads x3.
        slot_.setText("Text_Amount", fmt::format("x{}", *quantity - reserved));
    }
}

void InventoryItemCell::setHighlighted(bool highlighted) { slot_.setVisible("SpriteFrameHighLight", highlighted); }

Vec2 InventoryItemCell::getAvatarPosition() const { return slot_->toWorld(slot_["Avatar"]->position()); }

ListInventory::ListInventory() : ListView(kShape) { setName("ListInventory"); }

ListInventory& ListInventory::addTo(const View& shelf) {
    const View well = shelf["Panel_Grid"];
    auto* grid = well->add<ListInventory>();
    grid->setPosition(well->contentRect().center());
    return *grid;
}

void ListInventory::updateList(std::vector<InventoryData*> items, const InventoryData* chosen, bool keepOffset) {
    padToFullRows(items, kLeastSquares, kColumns);
    ListView::updateList(std::move(items), keepOffset);
    // A null `chosen` matches no square, not even an empty one, so nothing is selected or
    // reported.
    select(indexOf(chosen));
    if (selectedIndex() != kNoSelection)
        report(selectedIndex(), {0, 0});
}

void ListInventory::updateData(InventoryData* item, int index) {
    if (index < 0 || index >= std::ssize(items()))
        return;
    // Applies whichever square was selected, not just when it is the one being emptied.
    if (!item)
        select(kNoSelection);
    ListView::updateData(item, index);
}

void ListInventory::updateData(const InventoryData& item) {
    for (int index = 0; index < std::ssize(items()); ++index) {
        if (items()[index] == &item)
            updateData(index);
    }
}

void ListInventory::updateDataAndChooseCell(const InventoryData* item) {
    int last = kNoSelection;
    // A null item skips the loop, which leaves `last` at kNoSelection and so clears the selection.
    for (int index = 0; item && index < std::ssize(items()); ++index) {
        if (items()[index] == item) {
            updateData(index);
            last = index;
        }
    }
    select(last);
    if (cardAt(last))
        choose(last);
}

void ListInventory::visibleHighlightCurrentCell(bool visible) {
    if (InventoryItemCell* card = cardAt(selectedIndex()))
        card->setHighlighted(visible);
}

void ListInventory::refresh(const InventoryData& item) {
    // An item without a quantity counts as 1. With 3 owned and 3 reserved, 3 > 3 fails and the
    // square is emptied.
    if (quantityOf(item).value_or(1) > reservedOf(&item))
        updateData(item);
    else
        remove(item);
}

void ListInventory::remove(const InventoryData& item) { updateData(nullptr, indexOf(&item)); }

void ListInventory::addData(InventoryData& item) {
    if (indexOf(&item) != kNoSelection)
        return updateData(item);
    if (const int empty = findIndex([](const InventoryData* listed) { return listed == nullptr; });
        empty != kNoSelection)
        return updateData(&item, empty);

    // With 20 squares taken, one more item starts a sixth row. ListView's updateList is called
    // directly because the one in this class would also select anew, with no chosen item to find.
    std::vector<InventoryData*> longer = items();
    longer.push_back(&item);
    padToFullRows(longer, kLeastSquares, kColumns);
    ListView::updateList(std::move(longer), true);
}

int ListInventory::indexOf(const InventoryData* item) const {
    return findIndex([item](const InventoryData* listed) { return listed && listed == item; });
}

// Nothing is reserved for an empty square or while no reservedCount is set.
int ListInventory::reservedOf(const InventoryData* item) const {
    return item && reservedCount ? reservedCount(*item) : 0;
}

void ListInventory::fillCard(InventoryItemCell& card, int index) {
    card.setData(items()[index], reservedOf(items()[index]));
}

void ListInventory::onChosen(int index) {
    const InventoryItemCell* card = cardAt(index);
    report(index, card ? card->getAvatarPosition() : Vec2{0, 0});
}

void ListInventory::report(int index, Vec2 position) {
    // Read first, since a callback run by ListView::onChosen may change the list. That call must
    // stay qualified: a plain onChosen would lead back here without end.
    InventoryData* item = items()[index];
    ListView::onChosen(index);
    if (choosePositionCallback)
        choosePositionCallback(item, index, position);
}

} // namespace ferrowick
