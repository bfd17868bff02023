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
constexpr ListShape kShape{.viewSize = {428, 535}, .cellSize = {107, 107}, .columns = kColumns};
constexpr std::size_t kLeastSquares = 20;

} // namespace

InventoryItemCell::InventoryItemCell() : slot_(addPiece(*this, "item_cell")) { setContentSize(slot_->contentSize()); }

void InventoryItemCell::setData(const InventoryData* item, int reserved) {
    const auto* crafted = item ? item->as<CraftedEquipmentData>() : nullptr;
    const bool isWorn = crafted && !crafted->getCharacterId().empty();
    slot_.setVisible("Text_Worn", isWorn);
    slot_.setVisible("Text_New", crafted && crafted->getIsNew() && !isWorn);
    slot_.setVisible("Avatar", item != nullptr);
    slot_.setText("Text_Amount", "");
    if (!item)
        return;

    engine::Sprite& avatar = slot_.sprite("Avatar");
    showItem(avatar, *item);
    avatar.setShader(nullptr);
    if (crafted) {
        ShaderUIManager::instance().setCurrentShader(&avatar, ShaderType::Outline);
        slot_.setText("Text_Amount", fmt::format("Lv.{}", crafted->getLevel()));
    } else if (const auto quantity = quantityOf(*item)) {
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

void ListInventory::updateList(std::vector<InventoryData*> items, const InventoryData* chosen) {
    padToFullRows(items, kLeastSquares, kColumns);
    ListView::updateList(std::move(items));
    select(indexOf(chosen));
    if (selectedIndex() != kNoSelection)
        onChosen(selectedIndex());
}

void ListInventory::refresh(const InventoryData& item) {
    if (quantityOf(item).value_or(1) > reservedOf(&item))
        updateData(indexOf(&item));
    else
        remove(item);
}

void ListInventory::remove(const InventoryData& item) {
    const int index = indexOf(&item);
    if (index == selectedIndex())
        select(kNoSelection);
    updateData(nullptr, index);
}

void ListInventory::addData(InventoryData& item) {
    int index = indexOf(&item);
    if (index == kNoSelection)
        index = findIndex([](const InventoryData* listed) { return listed == nullptr; });
    if (index != kNoSelection)
        return updateData(&item, index);

    std::vector<InventoryData*> longer = items();
    longer.push_back(&item);
    padToFullRows(longer, kLeastSquares, kColumns);
    ListView::updateList(std::move(longer), true);
}

int ListInventory::indexOf(const InventoryData* item) const {
    return findIndex([item](const InventoryData* listed) { return listed && listed == item; });
}

int ListInventory::reservedOf(const InventoryData* item) const {
    return item && reservedCount ? reservedCount(*item) : 0;
}

void ListInventory::fillCard(InventoryItemCell& card, int index) {
    card.setData(items()[index], reservedOf(items()[index]));
}

void ListInventory::onChosen(int index) {
    InventoryData* item = items()[index];
    const InventoryItemCell* card = cardAt(index);
    const Vec2 position = card ? card->getAvatarPosition() : Vec2{0, 0};
    ListView::onChosen(index);
    if (choosePositionCallback)
        choosePositionCallback(item, index, position);
}

} // namespace ferrowick
