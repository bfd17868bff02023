/*
 * Loads the equipment designs and billets, lays the player's progress over them and rebuilds the
 * crafted items from the save. Each crafted item is owned by a private list that only grows, while
 * the public list and the characters' own lists hold plain pointers into it. Removing an item
 * therefore drops pointers and save rows but not the object. Loading runs in a fixed order:
 * designs first, then billets, then the saved items, which are linked to designs and wearers by
 * id.
 */
#include "game/progress/armory.h"

#include <algorithm>
#include <utility>

#include "core/data/component_data_handler.h"
#include "core/ecs/game_object.h"
#include "game/database/tables.h"
#include "game/database/transaction.h"
#include "game/progress/inventory.h"
#include "game/progress/roster.h"

namespace ferrowick {
namespace {

constexpr Link kCraftingMaterials{"Crafting", "BilletId", "MaterialId"};
constexpr Link kBilletYields{"BilletEquipment", "BilletId", "EquipmentId"};

/// The element component's class stands above the game's records, so its field is read by name.
std::optional<ElementType> elementOf(const GameObject& object) {
    const GameComponent* component = object.getComponent(ComponentType::Element);
    if (!component)
        return std::nullopt;
    for (const ComponentDataHandler& field : component->getData()) {
        if (field.getName() == "ElementType")
            return static_cast<ElementType>(field.get_int());
    }
    // No component means no value, which differs from an element of none: a comparison with any
    // element then fails.
    return std::nullopt;
}

std::vector<CraftedEquipmentData> loadCraftedEquipments() {
    auto items = loadSaved<CraftedEquipmentData>();
    // Lines are read in one pass and handed to their items by id; a line whose item is not in the
    // save is left out.
    for (const auto& line : loadSaved<CraftedEquipmentAbilityData>()) {
        if (CraftedEquipmentData* item = findById(items, line.getCraftedEquipmentId()))
            item->abilities.push_back(line);
    }
    return items;
}

} // namespace

EquipmentData* Armory::getEquipment(int id) { return findById(equipments, id); }

EquipmentAbilityData* Armory::getEquipmentAbility(int id) { return findById(equipmentAbilities, id); }

BilletData* Armory::getBillet(int id) { return findById(billets, id); }

bool Armory::updateBillet(const BilletData& billet) { return storeRow(billet); }

std::optional<int> Armory::getLastestCraftedEquipmentId() const {
    const auto rows = SQLiteManager::instance().tryQuery(Database::Save, "SELECT MAX(Id) AS Id FROM CraftedEquipment");
    if (!rows)
        return std::nullopt;
    // MAX without grouping yields one row even for an empty table, so there is a front row to
    // read.
    return rows->front().get<int>("Id");
}

CraftedEquipmentData& Armory::addCraftedEquipment(CraftedEquipmentData item) {
    // Each item has its own allocation, so pointers to it stay valid when the owning list grows.
    CraftedEquipmentData& added = *items_.emplace_back(std::make_unique<CraftedEquipmentData>(std::move(item)));
    linkToDesigns(added);
    craftedEquipments.push_back(&added);
    return added;
}

bool Armory::updateCraftedEquipment(const CraftedEquipmentData& item) {
    Transaction write(Transaction::OnFailure::KeepMemory);
    const auto known = SQLiteManager::instance().tryQuery(
        Database::Save, "SELECT Id FROM CraftedEquipment WHERE Id = ?", {item.getId()});
    // Only a successful read that finds no row leads to an insert; a failed read takes the update
    // branch.
    if (known && known->empty()) {
        insertRow(item);
        for (const CraftedEquipmentAbilityData& line : item.abilities)
            insertRow(line);
    } else {
        updateRow(item);
    }
    return write.commit();
}

bool Armory::deleteCraftedEquipment(const CraftedEquipmentData& item) {
    // The id is captured by value, so the test does not depend on the item while the lists change.
    // The object itself stays in the owning list, which keeps its id readable for the deletes
    // below.
    const auto isItem = [id = item.getId()](const CraftedEquipmentData* other) { return other->getId() == id; };
    std::erase_if(craftedEquipments, isItem);
    for (CharacterData& character : roster_.characters)
        std::erase_if(character.craftedEquipments, isItem);

    Transaction write;
    // The lines refer to the item by its id, so they go before it, within the same transaction.
    writeSave("DELETE FROM CraftedEquipmentAbility WHERE CraftedEquipmentId = ?", {item.getId()});
    writeSave("DELETE FROM CraftedEquipment WHERE Id = ?", {item.getId()});
    return write.commit();
}

bool Armory::isUnlockAbility(const GameObject* object, const CharacterData* character,
                             const CraftedEquipmentAbilityData& line) {
    // Without an object on the field no line works, not even an odd one.
    if (!object)
        return false;
    if (line.getLineIndex() % 2 != 0)
        return true;

    const ElementType element = line.getRequireElementUnlock();
    switch (line.getRequireTypeUnlock()) {
    case UnlockRule::WearerElement: return elementOf(*object) == element;
    case UnlockRule::WornItemElement:
        // One worn item of the element is enough, and the item that carries the line counts if it
        // is worn. Without a character record the line stays locked.
        return character &&
               std::ranges::count(character->craftedEquipments, element, &CraftedEquipmentData::getElementType) > 0;
    default: return false;
    }
}

// The roster's characters must be in place before this runs, because the restore at the end looks
// up wearers among them.
void Armory::loadArmory() {
    equipments = loadDesign<EquipmentData>();
    equipmentAbilities = loadDesign<EquipmentAbilityData>();
    billets = loadDesign<BilletData>();
    for (BilletData& billet : billets) {
        billet.materials = loadRequiredMaterials(kCraftingMaterials, billet.getId());
        billet.equipments = loadLinked<EquipmentData>(
            kBilletYields, billet.getId(),
            [](EquipmentData& design, const RecordData& row) { design.setCraftedPercent(row.get<int>("Percent")); });
    }
    // Comes last because it needs the billets to lay progress over and the designs to link items
    // to.
    restoreArmory();
}

void Armory::restoreArmory() {
    layOverProgress(billets);
    std::vector<CraftedEquipmentData> savedItems = loadCraftedEquipments();

    // Only the pointer lists are emptied. The objects stay owned, so the loop below can reuse them
    // and pointers held elsewhere remain valid.
    craftedEquipments.clear();
    for (CharacterData& character : roster_.characters)
        character.craftedEquipments.clear();

    for (CraftedEquipmentData& saved : savedItems) {
        // Ids are handed out again, so the newest record of an id is the one that screens hold.
        const auto known = std::find_if(items_.rbegin(), items_.rend(),
                                        [&](const auto& item) { return item->getId() == saved.getId(); });
        if (known == items_.rend()) {
            addCraftedEquipment(std::move(saved));
        } else {
            // Assigning into the existing object keeps its address, so whoever holds it sees the
            // restored values. The assignment replaces the whole record and its lines, which is
            // why the design links are set again.
            linkToDesigns(** known = std::move(saved));
            craftedEquipments.push_back(known->get());
        }

        // Both branches have just appended their item, so the last entry is the one to give to its
        // wearer. An item whose character id matches nobody stays in the armory unworn.
        CraftedEquipmentData* item = craftedEquipments.back();
        if (CharacterData* wearer = roster_.getCharacterData(item->getCharacterId()))
            wearer->craftedEquipments.push_back(item);
    }
}

void Armory::linkToDesigns(CraftedEquipmentData& item) {
    item.setEquipmentData(getEquipment(item.getEquipmentId()));
    for (CraftedEquipmentAbilityData& line : item.abilities)
        line.setEquipmentAbilityData(getEquipmentAbility(line.getEquipmentAbilityId()));
}

} // namespace ferrowick
