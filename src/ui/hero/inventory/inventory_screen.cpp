/*
 * Runs the inventory screen: a grid of items and a card with buttons for the chosen one. Picking a
 * square leads to onChooseInventory, which stores the item in chosen_ and fills the card. The
 * button handlers act on chosen_ and then bring grid and card back in line with the stock. chosen_
 * points at a record that the screen does not own. When opened for a hero, showTray fills the
 * grid, and the equip and take-off callbacks do the actual fitting.
 */
#include "ui/hero/inventory/inventory_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "game/rules/stock.h"
#include "ui/hero/inventory/item_card.h"
#include "ui/hero/inventory/item_lists.h"
#include "ui/hero/inventory/item_picture.h"

namespace ferrowick {

GLayerInventory::GLayerInventory() : GLayerInventory("InventoryLayer") {}

GLayerInventory::GLayerInventory(std::string_view layoutName)
    : GUILayer(layoutName),
      tabs_(
          shelf_,
          {{"Button_Tab_All", Tab::All},
           {"Button_Tab_Consume", Tab::Consumables},
           {"Button_Tab_Equipment", Tab::Equipment},
           {"Button_Tab_Material", Tab::Materials}},
          [this](Tab tab) { changeTab(tab); }, sideTabLook, UiSound::None) {
    for (const View& window : {shelf_, view("Panel_TakeReward")})
        window.onTap("Button_Close", UiSound::Close, [this] { close(); });
    info_.onTap("Button_Close", UiSound::Close, [this] { info_->setVisible(false); });
    info_.onTap("Button_Sell", UiSound::Click, [this] { sellChosen(); });
    info_.onTap("Button_Use", UiSound::Click, [this] { useChosen(); });
    info_.onTap("Button_Open", UiSound::Click, [this] { openChosen(); });
    info_.onTap("Button_Equip", UiSound::Click, [this] { equipChosen(); });
    info_.onTap("Button_TakeOff", UiSound::Click, [this] { takeOffChosen(); });
    grid_.chooseCallback = [this](InventoryData* item, int /*index*/) { onChooseInventory(*item); };
    changeTab(Tab::All);
}

// The delegated constructor has already listed the All tab, with hero_ still null; showTray later
// replaces that list with the tray's equipment.
GLayerInventory::GLayerInventory(const CharacterData& hero) : GLayerInventory("HeroInventoryLayer") {
    setName("InventoryLayer");
    hero_ = &hero;
    tabs_.forEach([](engine::Button& tab, Tab /*value*/) { tab.setVisible(false); });
}

// The old choice is dropped first because updateList reports `worn` to the callbacks, which sets
// chosen_ and opens the card again. Forgetting afterwards would undo that.
void GLayerInventory::showTray(CraftedEquipmentData* worn) {
    forgetChoice();
    std::vector<InventoryData*> items = ownedItems({ItemGroup::Equipment});
    // The Equipment group yields crafted items alone, so the cast finds a record. With a null
    // `worn`, just the pieces without a wearer remain.
    std::erase_if(items, [worn](const InventoryData* item) {
        return item != worn && !item->as<CraftedEquipmentData>()->getCharacterId().empty();
    });
    grid_.updateList(std::move(items), worn);
}

bool GLayerInventory::backkey() {
    play(UiSound::Close);
    // While a chest is opening the key is still taken, but the screen stays open.
    if (!chestShow_.isOpening())
        close();
    return true;
}

// All leaves out KeysAndTickets and Stones because CommonItems already covers them, and ownedItems
// does not remove duplicates.
std::vector<InventoryData*> GLayerInventory::itemsOf(Tab tab) {
    using enum ItemGroup;
    switch (tab) {
    case Tab::All: return ownedItems({Blueprints, Chests, Boosters, CommonItems, Billets, Equipment, Materials});
    case Tab::Consumables: return ownedItems({Chests, KeysAndTickets, Boosters});
    case Tab::Equipment: return ownedItems({Equipment, Billets, Blueprints});
    case Tab::Materials: return ownedItems({Stones, Materials});
    }
    return {};
}

void GLayerInventory::changeTab(Tab tab) {
    grid_.updateList(itemsOf(tab));
    forgetChoice();
}

void GLayerInventory::onChooseInventory(InventoryData& item) {
    chosen_ = &item;
    showItemCard(info_, item, grid_, [this](const CraftedEquipmentAbilityData& line) {
        return Armory::isUnlockAbility(getGameObject().get(), hero_, line);
    });
    showActions(item);
    showKeys(item.as<TreasureData>());
}

// With a hero the price stays empty, so selling is not offered; without one `equipment` is null,
// so neither fitting button shows. The wearer's id decides between Equip and TakeOff, so the two
// do not appear together.
void GLayerInventory::showActions(const InventoryData& item) {
    const auto price = hero_ ? std::nullopt : sellPriceOf(item);
    info_.setVisible("Button_Sell", price.has_value());
    info_.setText("Button_Sell/Text_Coin", std::to_string(price.value_or(0)));
    info_.setVisible("Button_Use", item.as<MerchandiseData>() != nullptr);
    info_.setVisible("Button_Open", item.as<TreasureData>() != nullptr);

    const auto* equipment = hero_ ? item.as<CraftedEquipmentData>() : nullptr;
    info_.setVisible("Button_Equip", equipment && equipment->getCharacterId().empty());
    info_.setVisible("Button_TakeOff", equipment && !equipment->getCharacterId().empty());
}

// Null stands for an item that is no chest. With 1 key for a chest that needs 3, the text reads
// 1/3.
void GLayerInventory::showKeys(const TreasureData* chest) {
    const View frame = info_["SpriteBorder"];
    frame->setVisible(chest && chest->getKeyRequire() > 0);
    if (!frame->isVisible())
        return;
    if (const CommonItemData* key = BrindorGame::instance().getCommonItem(CommonItemData::kChestKeyId))
        showItem(frame.sprite("Sprite"), *key);
    frame.setText("Text", ownedOfNeeded(chestKeyCount(), chest->getKeyRequire()));
}

void GLayerInventory::forgetChoice() {
    chosen_ = nullptr;
    info_->setVisible(false);
    grid_.select(ListInventory::kNoSelection);
}

// With chosen_ cleared, the buttons of the card that stays open do nothing, since their handlers
// check it first.
void GLayerInventory::resetCurrentInventory() {
    chosen_ = nullptr;
    grid_.visibleHighlightCurrentCell(false);
}

// Needs a chosen item. One without a quantity does not compare equal to 0 and stays chosen.
void GLayerInventory::refreshChoice() {
    grid_.refresh(*chosen_);
    if (quantityOf(*chosen_) == 0)
        forgetChoice();
}

void GLayerInventory::sellChosen() {
    if (!chosen_ || !sell(*chosen_))
        return;
    // Must come before forgetChoice, which clears chosen_.
    grid_.remove(*chosen_);
    forgetChoice();
}

void GLayerInventory::useChosen() {
    if (auto* good = chosenAs<MerchandiseData>(); good && useBooster(*good))
        refreshChoice();
}

void GLayerInventory::openChosen() {
    auto* chest = chosenAs<TreasureData>();
    if (!chest || chestShow_.isOpening())
        return;
    OpenedChest opened = openChest(*chest);
    if (opened.outcome == ChestOutcome::NoKeys)
        showNotice(localized("title_noti_nokey"));
    if (opened.outcome != ChestOutcome::Opened)
        return;

    // Opening can use up keys, and the key stack may have a square of its own in this tab.
    if (const CommonItemData* key = BrindorGame::instance().getCommonItem(CommonItemData::kChestKeyId))
        grid_.refresh(*key);
    showKeys(chest);
    // May clear chosen_ when the stack is used up; `chest` still holds the record for play below.
    refreshChoice();
    // Read after the opening, so that new prizes are included. A prize outside the tab is not
    // added: a material won on the Consumables tab, for instance.
    const std::vector<InventoryData*> ofThisTab = itemsOf(tabs_.selected());
    for (const Prize& prize : opened.prizes) {
        if (std::ranges::count(ofThisTab, prize.item) > 0)
            grid_.addData(*prize.item);
    }
    // Comes last because it moves away the prizes that the loop reads.
    chestShow_.play(*chest, std::move(opened.prizes));
}

void GLayerInventory::equipChosen() {
    auto* item = chosenAs<CraftedEquipmentData>();
    if (!item)
        return;
    if (item->getEquipmentData()->getIsWeapon() != isWeaponTray_)
        return showNotice(localized(isWeaponTray_ ? "title_noti_slot_weapon" : "title_noti_slot_no_weapon"));

    forgetChoice();
    // Emptied before the callback runs, so that a piece coming off the hero can take a free square
    // through addInventoryItem.
    grid_.remove(*item);
    if (equipCallback)
        equipCallback(*item);
    // The fitting may have been refused.
    if (item->getCharacterId().empty())
        grid_.addData(*item);
}

void GLayerInventory::takeOffChosen() {
    auto* item = chosenAs<CraftedEquipmentData>();
    if (!item)
        return;
    forgetChoice();
    if (takeOffCallback)
        takeOffCallback(*item);
    // Redraws the item if it is still listed or the callback has listed it already, so it does not
    // appear twice.
    grid_.addData(*item);
}

} // namespace ferrowick
