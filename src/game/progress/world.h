#pragma once

#include <vector>

#include "game/records/guidance.h"
#include "game/records/map.h"
#include "game/records/reward.h"

namespace ferrowick {

/// The game root's records of what lies beyond the battlefield: the world map, the town's wheel and tips, and the waves
/// at which the ways there open.
class World {
public:
    std::vector<MapData> maps;
    std::vector<LuckyWheelRewardData> luckyWheelRewards;
    std::vector<TipData> tips;
    /// The earliest wave first.
    std::vector<UnlockFeatureData> unlockFeatures;

    /// The place chosen on the world map, if any.
    MapData* currentMap = nullptr;

    MapData* getMap(int id);
    LuckyWheelRewardData* getLuckyWheelReward(int id);

    /// Stores a first capture; fails for a map that has a row.
    bool insertMap(const MapData& map);
    /// Changes nothing for a map that was never inserted.
    bool updateMap(const MapData& map);

protected:
    void loadWorld();
    void restoreWorld();
};

} // namespace ferrowick
