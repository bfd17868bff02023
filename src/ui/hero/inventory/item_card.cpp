/*
 * Fills the card of one item with its name, picture and description, and for crafted equipment its
 * level and element. The item's type selects the text, and the caller's test is passed on to
 * describeEquipment for the ability lines. Showing a new crafted item also changes its record: the
 * flag is cleared, the game is told and the grid redraws the item.
 */
#include "ui/hero/inventory/item_card.h"

#include "game/brindor_game.h"
#include "game/element_names.h"
#include "game/language_manager.h"
#include "ui/hero/inventory/item_grid.h"
#include "ui/hero/inventory/item_picture.h"

namespace ferrowick {
namespace {

std::string descriptionOf(const InventoryData& item, const LineTest& isUnlocked) {
    switch (item.getType()) {
    case InventoryType::Blueprint: return localized("des_blueprint");
    case InventoryType::Material: return localized("des_material");
    case InventoryType::Treasure: return localized("des_chest");
    case InventoryType::Billet: return localized("des_billet");
    case InventoryType::CommonItem: return localized(item.as<CommonItemData>()->getDescription());
    case InventoryType::Merchandise: {
        const auto* booster =
            BrindorGame::instance().getMerchandiseType(item.as<MerchandiseData>()->getMerchandiseType());
        // A booster type that the game does not find gives an empty description.
        return booster ? describeBooster(*booster) : "";
    }
    case InventoryType::CraftedEquipment: {
        const auto& crafted = *item.as<CraftedEquipmentData>();
        return describeEquipment(crafted, crafted.getLevel(), isUnlocked);
    }
    default: return {};
    }
}

} // namespace

void showItemCard(const View& card, InventoryData& item, ListInventory& grid, const LineTest& isUnlocked) {
    card->setVisible(true);
    card.setText("Sprite_NameBoard/Text_Name", nameOf(item));
    showItem(card.sprite("Sprite_Avatar"), item);
    card.setText("Panel_Description/RichTextDescription", descriptionOf(item, isUnlocked));

    auto* crafted = item.as<CraftedEquipmentData>();
    // Empty for items that are not crafted, and when the element has no icon; the button is then
    // hidden and its picture left alone.
    const std::string element = crafted ? iconOf(crafted->getElementType()) : "";
    card.setVisible("Text_Level", crafted != nullptr);
    card.setVisible("Button_Element", !element.empty());
    if (!element.empty())
        card.setPicture("Button_Element", element);
    if (!crafted)
        return;

    card.setText("Text_Level", levelCaption(crafted->getLevel()));
    if (crafted->getIsNew()) {
        // Cleared before the refresh, because the square reads this flag for its New mark.
        crafted->setIsNew(false);
        BrindorGame::instance().updateCraftedEquipment(*crafted);
        grid.refresh(item);
    }
}

} // namespace ferrowick
