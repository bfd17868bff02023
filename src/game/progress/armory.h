#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/records/equipment.h"

namespace ferrowick {

class CharacterData;
class GameObject;
class Roster;

/// The game root's equipment: the designs, the billets and the items that the player has crafted.
///
/// An item that leaves `craftedEquipments` stays readable for as long as the game root lives, so a screen that still
/// shows it is safe, and a failed action can put the very same item back.
class Armory {
public:
    std::vector<EquipmentData> equipments;
    std::vector<EquipmentAbilityData> equipmentAbilities;
    std::vector<BilletData> billets;
    std::vector<CraftedEquipmentData*> craftedEquipments;

    EquipmentData* getEquipment(int id);
    EquipmentAbilityData* getEquipmentAbility(int id);
    BilletData* getBillet(int id);

    bool updateBillet(const BilletData& billet);

    /// The greatest item id in the save, 0 when it has no items; nothing when it cannot be read.
    std::optional<int> getLastestCraftedEquipmentId() const;

    /// Takes a new item into `craftedEquipments` and links it and its lines to their designs. Stores nothing.
    CraftedEquipmentData& addCraftedEquipment(CraftedEquipmentData item);

    /// Stores a new item with its lines, and a known one without them.
    bool updateCraftedEquipment(const CraftedEquipmentData& item);

    /// Takes an item out of the save, out of `craftedEquipments` and off its wearer.
    bool deleteCraftedEquipment(const CraftedEquipmentData& item);

    /// Whether a line works for a wearer, given as its object on the field and its record.
    static bool isUnlockAbility(const GameObject* object, const CharacterData* character,
                                const CraftedEquipmentAbilityData& line);

protected:
    explicit Armory(Roster& roster) : roster_(roster) {}

    void loadArmory();
    void restoreArmory();

private:
    void linkToDesigns(CraftedEquipmentData& item);

    Roster& roster_;
    /// Every item of this run, oldest first.
    std::vector<std::unique_ptr<CraftedEquipmentData>> items_;
};

} // namespace ferrowick
