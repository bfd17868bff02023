#pragma once

#include <cstdint>
#include <optional>

#include "game/records/items.h"
#include "game/records/merchandise.h"

/// What the player does with the things in the inventory. Selling and using are one transaction each.
namespace ferrowick {

/// How many the player owns; nothing for a blueprint or a crafted item, which don't stack.
std::optional<int> quantityOf(const InventoryData& item);

/// Changes the quantity of an item that stacks, and saves it.
void addToStock(InventoryData& item, std::int64_t amount);

/// The coins for a whole stack of materials or billets, or for an item that nobody wears; nothing for anything else.
std::optional<std::int64_t> sellPriceOf(const InventoryData& item);
bool sell(InventoryData& item);

/// Adds a good's time to its booster and saves that. False, and nothing changes, when it has no booster.
bool addBoosterTime(const MerchandiseData& good);
/// The same, for one good out of the player's stock.
bool useBooster(MerchandiseData& good);

} // namespace ferrowick
