#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/records/equipment.h"
#include "game/rules/laid_stones.h"

/// The work of the forge. Each piece of work checks first, spends nothing when it is refused, and is one transaction.
/// Laid stones are gone after work that was done, and stay laid after a refusal.
namespace ferrowick {

enum class ForgeOutcome {
    Success,
    /// The price is paid, and the roll has failed.
    Miss,
    NoMaterials,
    NoGems,
    NoCoins,
    NoStones,
    /// The work makes no sense, or could not be saved.
    Failed,
};

// Crafting

inline constexpr std::size_t kLuckyStoneSlots = 3;

/// A value between `min` and `max`, cut to one decimal. The more `luck`, up to 100, the nearer to `max`.
float getPowerValue(float min, float max, float luck);

/// One of the abilities that may fill that line of the item and that it lacks so far; null when there is none.
EquipmentAbilityData* pickEquipmentAbility(const CraftedEquipmentData& item, int lineNumber);

struct CraftResult {
    ForgeOutcome outcome;
    CraftedEquipmentData* item = nullptr;
};

CraftResult craft(BilletData& billet, LaidStones& luckyStones);

// Dismantling

struct Salvage {
    InventoryData* item;
    int count;
};

/// A third of the billet's materials, then up to two kinds of strength stone worth a fifth of the item's power.
std::vector<Salvage> salvageOf(const CraftedEquipmentData& item);
bool dismantle(const CraftedEquipmentData& item);

// Strengthening

/// What the item's next level is measured against.
float getItemPower(const CraftedEquipmentData& item);
std::int64_t strengtheningCost(const CraftedEquipmentData& item);
/// The percent, at most 100, that stones of that power give.
float strengtheningChance(const CraftedEquipmentData& item, float stonePower);
ForgeOutcome strengthen(CraftedEquipmentData& item, LaidStones& stones);

// Upgrading stones

/// Whether it is a strength stone with a level above it.
bool canUpgrade(const CommonItemData& stone);
/// The stone above the highest that is laid; null when the design has no strength stones.
CommonItemData* upgradeTargetOf(const LaidStones& stones);
float upgradeChance(const CommonItemData& target, float stonePower);
ForgeOutcome upgradeStones(LaidStones& stones);

} // namespace ferrowick
