/*
 * Fills the world's records from the design tables, joining maps with their materials and wheel
 * sectors with their rewards, and then lays the player's progress over the maps. The progress
 * comes last because it needs the map records to be in place.
 */
#include "game/progress/world.h"

#include "game/database/tables.h"

namespace ferrowick {
namespace {

constexpr Link kMapMaterials{"MapMaterial", "MapId", "MaterialId"};

} // namespace

MapData* World::getMap(int id) { return findById(maps, id); }

LuckyWheelRewardData* World::getLuckyWheelReward(int id) { return findById(luckyWheelRewards, id); }

bool World::insertMap(const MapData& map) { return insertRow(map); }

bool World::updateMap(const MapData& map) { return updateRow(map); }

void World::loadWorld() {
    maps = loadDesign<MapData>();
    for (MapData& map : maps)
        map.materials = loadLinked<MaterialsData>(kMapMaterials, map.getId());

    auto rewards = loadDesign<RewardData>();
    luckyWheelRewards = loadDesign<LuckyWheelRewardData>();
    for (LuckyWheelRewardData& sector : luckyWheelRewards) {
        if (RewardData* reward = findById(rewards, sector.getRewardId())) {
            // Sectors with the same reward id write to one row, so the value must be set right
            // before that sector takes the reward.
            reward->setFixedValue(sector.getValue());
            sector.setReward(*reward);
        }
    }

    tips = loadDesign<TipData>();
    unlockFeatures = loadDesign<UnlockFeatureData>("ORDER BY Wave, rowid");
    restoreWorld();
}

void World::restoreWorld() { layOverProgress(maps); }

} // namespace ferrowick
