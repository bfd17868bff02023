#pragma once

#include "core/ecs/fwd.h"
#include "ui/framework/gui_layer.h"

#include <functional>

namespace ferrowick {

class CharacterData;
class CraftedEquipmentData;
class GLayerInventory;

/// A hero's four equipment trays. A tap on one opens the inventory, from which the player fits an item to it.
class EquipmentTrays {
public:
    /// `wearerObject` gives the hero's game object; `onChanged` is called after an item has been fitted or removed.
    EquipmentTrays(View panel, std::function<GameObjectPtr()> wearerObject, std::function<void()> onChanged);
    ~EquipmentTrays();
    EquipmentTrays(const EquipmentTrays&) = delete;
    EquipmentTrays& operator=(const EquipmentTrays&) = delete;

    /// Shows what the hero wears; null hides the trays.
    void show(CharacterData* hero);
    /// To be called before the hero changes, because an open inventory acts on the hero that it was opened for.
    void closeInventory();

private:
    View tray(int index) const;
    void openTray(int index);
    /// Has that tray blink, and no other.
    void selectTray(int index);
    void onEquipEquipment(CraftedEquipmentData& item);
    void onTakeOffEquipment(CraftedEquipmentData& item);
    void afterChange();

    View panel_;
    std::function<GameObjectPtr()> wearerObject_;
    std::function<void()> onChanged_;
    CharacterData* hero_ = nullptr;
    int selectedTray_;
    ScreenRef<GLayerInventory> inventory_;
};

} // namespace ferrowick
