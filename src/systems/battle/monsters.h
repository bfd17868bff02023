#pragma once

#include "core/battle_types.h"
#include "core/ecs/fwd.h"
#include "core/geometry.h"

#include <string_view>

// The steps by which a prefab becomes a monster of this battle: placed, grown to its level, and given its loot.

namespace ferrowick {

class MapData;

/// Where monsters enter, just out of sight.
inline constexpr float kMonsterEntryX = 1400;

enum class Height {
    AsGiven,
    Natural, ///< A flier's cruising height, or the ground.
};

/// Monsters gain a level every five waves, or points of a map's power.
int monsterLevelAt(int wave);

/// Puts a new monster on the field, headed into it. Empty when it cannot be made.
GameObjectPtr placeMonster(std::string_view prefabName, Vec3 position, Height height);

/// Raises a new monster's health and damage to the level. False, changing nothing, when it has no `LevelComp`.
bool growMonster(GameObject& monster, int level);

/// What decides a monster's loot.
struct LootRules {
    BattleMode mode = BattleMode::Wave;
    int wave = 1;
    int level = 1;
    const MapData* map = nullptr;
};

/// In waves loot grows with the level, and a rare monster carries an item. In castles monsters carry nothing, in
/// forests now and then a material, and in dungeons what their prefab says.
void setMonsterLoot(GameObject& monster, const LootRules& rules);

/// The coins that a monster of the prefab yields in a wave; 0 for an unknown prefab.
float coinsOfMonster(std::string_view prefabName, int level);

} // namespace ferrowick
