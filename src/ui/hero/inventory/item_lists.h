#pragma once

#include <initializer_list>
#include <vector>

#include "game/records/items.h"

namespace ferrowick {

/// The kinds of belongings from which the tabs of the inventory and the forge are put together.
enum class ItemGroup {
    /// Those that have been found and not yet researched.
    Blueprints,
    Chests,
    Boosters,
    CommonItems,
    KeysAndTickets,
    Stones,
    StrengthStones,
    LuckyStones,
    Billets,
    /// Newest first.
    Equipment,
    Materials,
};

/// What the player owns of these groups, one group after the other.
std::vector<InventoryData*> ownedItems(std::initializer_list<ItemGroup> groups);

} // namespace ferrowick
