#pragma once

#include <functional>

#include "core/ecs/game_object.h"
#include "core/property.h"
#include "ui/framework/gui_layer.h"
#include "ui/framework/tab_strip.h"
#include "ui/hero/inventory/chest_show.h"
#include "ui/hero/inventory/item_grid.h"

namespace ferrowick {

class CharacterData;
class CraftedEquipmentData;

/// Everything that the player owns, and what can be done with it: sell, use, open. Opened for a hero, it offers the
/// equipment for one of the hero's trays instead, and leaves the fitting to its opener.
class GLayerInventory : public GUILayer {
public:
    GLayerInventory();
    explicit GLayerInventory(const CharacterData& hero);

    std::function<void(CraftedEquipmentData&)> equipCallback;
    std::function<void(CraftedEquipmentData&)> takeOffCallback;

    /// The hero's preview, whose element decides which lines of an item work.
    PROPERTY(GameObjectPtr, GameObject);

    /// Lists the equipment that nobody wears together with the tray's own item, if it has one, and chooses that.
    void showTray(CraftedEquipmentData* worn);
    /// Whether the tray that is being fitted takes only weapons.
    void setIsChoosingSlotWeapon(bool isWeaponTray) { isWeaponTray_ = isWeaponTray; }
    /// Lists an item that has come off the hero.
    void addInventoryItem(InventoryData& item) { grid_.addData(item); }
    /// Forgets the chosen item and hides the grid's highlight, but leaves its card in view.
    void resetCurrentInventory();
    /// Shows an item's card with what can be done with it, whether or not the grid lists it.
    void onChooseInventory(InventoryData& item);

    bool backkey() override;

private:
    enum class Tab { All, Consumables, Equipment, Materials };

    explicit GLayerInventory(std::string_view layoutName);

    static std::vector<InventoryData*> itemsOf(Tab tab);

    void changeTab(Tab tab);
    void showActions(const InventoryData& item);
    void showKeys(const TreasureData* chest);
    void forgetChoice();
    /// Redraws the chosen stack, and lets go of it once it is used up.
    void refreshChoice();

    template <class Record>
    Record* chosenAs() const {
        return chosen_ ? chosen_->as<Record>() : nullptr;
    }

    void sellChosen();
    void useChosen();
    void openChosen();
    void equipChosen();
    void takeOffChosen();

    View info_ = view("Panel_Info");
    View shelf_ = view("Panel_ListInventory");
    ListInventory& grid_ = ListInventory::addTo(shelf_);
    TabStrip<Tab> tabs_;
    ChestShow chestShow_{view("Panel_TakeReward")};

    InventoryData* chosen_ = nullptr;
    /// Null unless the screen is open for a hero.
    const CharacterData* hero_ = nullptr;
    bool isWeaponTray_ = false;
};

} // namespace ferrowick
