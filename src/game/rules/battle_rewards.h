#pragma once

#include <cstdint>

#include "core/battle_types.h"

/// What a finished battle gives besides its loot.
namespace ferrowick {

class BlueprintData;
class TreasureData;

/// What a victory on the world map has to announce.
struct MapPrize {
    /// A forest's blueprint, unless the player had it already or it researches nobody.
    const BlueprintData* blueprint = nullptr;
    /// The chest that a dungeon gives each time.
    const TreasureData* treasure = nullptr;
};

/// Captures the current map and awards its prize, in one transaction. Empty when that could not be saved.
MapPrize claimMapVictory();

/// What a video multiplies a battle's coins by: about 3 at first and 6 from wave 5000, with a little chance in it.
float getAdsMultiplier();

/// The coins to offer for a video after the last battle.
std::int64_t rollVideoReward(BattleEnd end);

/// Whether the player's wave has reached fame and its quests.
bool isFameDue();
/// Opens fame and hands out the first quests.
bool unlockFame();

} // namespace ferrowick
