#pragma once

#include "core/battle_types.h"
#include "core/events/event_bus.h"

#include <cstdint>

// The events of loot, money and the deeds that quests count.

namespace ferrowick {

class CharacterData;

/// Lets bonuses scale loot before it is given.
struct BuffLootEvent {
    LootType lootType = LootType::Coin;
    float value = 0;         ///< The base amount.
    float* amount = nullptr; ///< Starts at the base amount.
};

/// Loot is given.
struct TakeLootEvent {
    int lootId = 0; ///< Of a material or item.
    LootType lootType = LootType::Coin;
    float value = 0;
};

/// The account's coins or gems have changed. The amounts are the gains to show.
struct ChangeCoinGemEvent {
    bool isShowGain = false;
    std::int64_t coin = 0;
    std::int64_t gem = 0;
};

/// The tax of one map or of all was collected.
struct CollectTaxEvent {
    std::int64_t coin = 0;
};

/// A treasure was added to the stock.
struct CollectTreasureEvent {};

/// A quest has reached its goal.
struct QuestCompleteEvent {};

/// A character has gained a level.
struct UpgradeCharacterEvent {
    CharacterData* character = nullptr; ///< Owned by the game root.
};

/// The player has gained a level.
struct UpgradeLevelUserEvent {};

/// A skill point was spent.
struct UpgradeSkillPointEvent {};

/// A stone was upgraded at the forge.
struct UpgradeStoneEvent {};

/// The player has chosen to watch a video.
struct WatchAdsEvent {};

/// The player wants to see a newly obtained character.
struct ShowNewCharacterEvent {
    CharacterData* character = nullptr; ///< Owned by the game root.
};

} // namespace ferrowick
