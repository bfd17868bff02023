#pragma once

#include <cstdint>
#include <vector>

#include "game/records/items.h"

namespace ferrowick {

/// One thing that a chest has given.
struct Prize {
    const RewardData* reward;
    std::int64_t amount;
    /// Null for coins, gems and fame.
    InventoryData* item = nullptr;
};

enum class ChestOutcome { Opened, NoKeys, Failed };

struct OpenedChest {
    ChestOutcome outcome;
    std::vector<Prize> prizes = {};
};

int chestKeyCount();

/// What a chest's coin reward is worth at the player's wave.
std::int64_t getRealCoin(int amount);

/// Spends one chest and its keys and credits all that it holds, in one transaction.
OpenedChest openChest(TreasureData& chest);

} // namespace ferrowick
