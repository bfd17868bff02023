/*
 * Loads the design's blueprints, materials, chests and common items, links them to each other and
 * to the roster's characters, then lays saved progress over them. Several links are plain pointers
 * into vectors, so the roster must be loaded before the inventory, and neither side's vector may
 * be resized afterwards. A restore works on the same elements and therefore keeps those pointers
 * valid.
 */
#include "game/progress/inventory.h"

#include <algorithm>

#include "game/database/tables.h"
#include "game/progress/roster.h"

namespace ferrowick {
namespace {

constexpr Link kResearchMaterials{"Research", "BlueprintId", "MaterialId"};
constexpr Link kTreasureRewards{"TreasureReward", "TreasureId", "RewardId"};

void readOdds(RewardData& reward, const RecordData& row) {
    reward.setMinValue(row.get<int>("MinValue"));
    reward.setMaxValue(row.get<int>("MaxValue"));
    reward.setRewardIndex(row.get<int>("RewardIndex"));
    reward.setWeight(row.get<int>("Weight"));
}

} // namespace

std::vector<MaterialsData> loadRequiredMaterials(const Link& link, const SqlValue& owner) {
    // The quantity is set from the joined row, so it belongs to this recipe and isn't the player's
    // stock.
    return loadLinked<MaterialsData>(link, owner, [](MaterialsData& material, const RecordData& row) {
        material.setQuantity(row.get<int>("Quantity"));
    });
}

BlueprintData* Inventory::getBlueprint(std::string_view id) { return findById(blueprints, id); }

MaterialsData* Inventory::getMaterial(int id) { return findById(materials, id); }

TreasureData* Inventory::getTreasure(int id) { return findById(treasures, id); }

CommonItemData* Inventory::getCommonItem(int id) { return findById(commonItems, id); }

CommonItemData* Inventory::getStrengthStone(int level) {
    // The list holds pointers, and a level that no stone has gives null.
    const auto stone = std::ranges::find(strengthStones, level, &CommonItemData::getLevel);
    return stone == strengthStones.end() ? nullptr : *stone;
}

CommonItemData* Inventory::getNextStrengthStone(int level) {
    if (CommonItemData* next = getStrengthStone(level + 1))
        return next;
    // With stones of levels 1 to 5 in that order, level 3 gives stone 4, while level 5 finds no
    // stone 6 and gives stone 5. Null comes back only when there are no stones.
    return strengthStones.empty() ? nullptr : strengthStones.back();
}

bool Inventory::insertBlueprint(const BlueprintData& blueprint) { return insertRow(blueprint); }

bool Inventory::updateBlueprint(const BlueprintData& blueprint) { return updateRow(blueprint); }

bool Inventory::updateMaterial(const MaterialsData& material) { return storeRow(material); }

bool Inventory::updateTreasure(const TreasureData& treasure) { return storeRow(treasure); }

bool Inventory::updateCommonItem(const CommonItemData& item) { return storeRow(item); }

void Inventory::loadInventory(Roster& roster) {
    blueprints = loadDesign<BlueprintData>();
    for (BlueprintData& blueprint : blueprints) {
        blueprint.characterData = roster.getCharacterData(blueprint.getId());
        blueprint.materials = loadRequiredMaterials(kResearchMaterials, blueprint.getId());
    }

    materials = loadDesign<MaterialsData>();

    treasures = loadDesign<TreasureData>();
    for (TreasureData& treasure : treasures)
        treasure.rewards = loadLinked<RewardData>(kTreasureRewards, treasure.getId(), readOdds);

    commonItems = loadDesign<CommonItemData>();
    for (CommonItemData& item : commonItems) {
        // These are addresses of elements in commonItems, so progress laid over an item shows
        // through this list too.
        if (item.getCommonItemType() == CommonItemType::StrengthStone)
            strengthStones.push_back(&item);
    }
    restoreInventory();
}

void Inventory::restoreInventory() {
    // A blueprint counts as collected when the save has a row for it, whatever that row holds.
    layOverProgress(blueprints, [](BlueprintData& blueprint, bool hasRow) { blueprint.setIsCollected(hasRow); });
    layOverProgress(materials);
    layOverProgress(treasures);
    layOverProgress(commonItems);
}

} // namespace ferrowick
