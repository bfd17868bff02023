#pragma once

#include <cstdint>
#include <vector>

#include "core/battle_types.h"
#include "game/records/map.h"

/// The rules of the world map: which places show, what a victory does to one, and the taxes of the castles.
namespace ferrowick {

/// Whether the place that leads to this one has been captured, or there is none.
bool isRevealed(const MapData& map);

BattleMode battleModeOf(const MapData& map);
bool isOnWorldMap(BattleMode mode);

/// Raises a map by one level and saves it. A castle's first tax is ready at once; a dungeon closes for its time.
bool captureMap(MapData& map);

/// Marks the timers of the zone's captured castles and shown dungeons as run out, or as running again after the
/// clock has gone back.
void followPeriods(int zone);

bool isTaxReady(const MapData& map);
/// The castles whose tax is ready.
std::vector<MapData*> readyCastles();
std::int64_t totalTax(const std::vector<MapData*>& castles);

/// Pays the taxes of castles that are ready and starts their next periods, all in one transaction.
bool collectTaxes(const std::vector<MapData*>& castles);

} // namespace ferrowick
