#pragma once

#include <cstdint>

#include "core/battle_types.h"

/// What a finished battle gives besides its loot.
namespace ferrowick {

class CharacterData;
class TreasureData;

/// Awards the blueprint of the current map, unless the player has it. Gives the character that it researches; null when
/// there is nothing to announce.
const CharacterData* awardMapBlueprint();

/// Adds one of the current map's treasure to the stock. Null when the map has none, or it could not be saved.
const TreasureData* awardMapTreasure();

/// What a video multiplies a battle's coins by: about 3 at first and 6 from wave 5000, with a little chance in it.
float getAdsMultiplier();

/// The coins to offer for a video after the last battle.
std::int64_t rollVideoReward(BattleEnd end);

/// Whether the player's wave has reached fame and its quests.
bool isFameDue();
/// Opens fame and hands out the first quests.
bool unlockFame();

} // namespace ferrowick
