#pragma once

#include <string_view>
#include <vector>

#include "game/records/items.h"

namespace ferrowick {

class Roster;
struct Link;
struct SqlValue;

/// The materials that a recipe table asks of `owner`, each with the quantity that it takes.
std::vector<MaterialsData> loadRequiredMaterials(const Link& link, const SqlValue& owner);

/// The game root's blueprints, materials, chests and common items.
class Inventory {
public:
    std::vector<BlueprintData> blueprints;
    std::vector<MaterialsData> materials;
    std::vector<TreasureData> treasures;
    std::vector<CommonItemData> commonItems;
    /// Those of `commonItems` that are strength stones.
    std::vector<CommonItemData*> strengthStones;

    BlueprintData* getBlueprint(std::string_view id);
    MaterialsData* getMaterial(int id);
    TreasureData* getTreasure(int id);
    CommonItemData* getCommonItem(int id);
    CommonItemData* getStrengthStone(int level);
    /// The stone of the level above; the last stone when there is none.
    CommonItemData* getNextStrengthStone(int level);

    /// Stores a blueprint that the player has just received.
    bool insertBlueprint(const BlueprintData& blueprint);
    /// Changes nothing for a blueprint that was never inserted.
    bool updateBlueprint(const BlueprintData& blueprint);
    bool updateMaterial(const MaterialsData& material);
    bool updateTreasure(const TreasureData& treasure);
    bool updateCommonItem(const CommonItemData& item);

protected:
    void loadInventory(Roster& roster);
    void restoreInventory();
};

} // namespace ferrowick
