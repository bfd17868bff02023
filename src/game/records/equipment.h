#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/battle_types.h"
#include "core/property.h"
#include "game/database/columns.h"
#include "game/records/items.h"

namespace ferrowick {

/// How often an item of that level has gained its acceleration: from level 3 on, every step is larger than the last.
constexpr std::int64_t accelerationsAt(int level) {
    const std::int64_t steps = level > 2 ? level - 2 : 0;
    return steps * (steps + 1) / 2;
}

/// The design of a piece of equipment.
class EquipmentData : public InventoryItem<InventoryType::EquipmentDesign> {
public:
    static constexpr int kMaxLines = 4;

    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(int, Quality);
    PROPERTY(std::string, Avatar);
    PROPERTY(int, RequirePower);
    PROPERTY(int, RequirePowerPerLevel);
    PROPERTY(int, RequirePowerAcceleration);
    PROPERTY(int, SellCoin);
    /// Coins per point of power for one attempt at strengthening.
    PROPERTY(int, RequireGold);
    PROPERTY(bool, IsWeapon);
    /// In a billet's list: its weight among what the billet can yield.
    PROPERTY(int, CraftedPercent);

    /// How many ability lines an item of this design has.
    int getNumLine() const { return getQuality() >= 1 && getQuality() <= kMaxLines ? getQuality() : 0; }

    DESIGN_TABLE("Equipment", COLUMN(Id), COLUMN(Name), COLUMN(Quality), COLUMN(Avatar), COLUMN(RequirePower),
                 COLUMN(RequirePowerPerLevel), COLUMN(RequirePowerAcceleration), COLUMN(SellCoin), COLUMN(RequireGold),
                 COLUMN(IsWeapon));
};

/// An ability that a line of an item can roll, with the ranges of its values.
class EquipmentAbilityData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(float, MinValue);
    PROPERTY(float, MaxValue);
    PROPERTY(float, MinValuePerLevel);
    PROPERTY(float, MaxValuePerLevel);
    PROPERTY(float, MinValueAcceleration);
    PROPERTY(float, MaxValueAcceleration);
    /// 1 for the odd lines, 2 or 4 for that line.
    PROPERTY(int, Line);
    /// The component-data file whose components the wearer gains.
    PROPERTY(std::string, AbilityUrl);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, CompName);
    PROPERTY(std::string, DataName);
    PROPERTY(bool, IsOnlyWeapon);

    DESIGN_TABLE("EquipmentAbility", COLUMN(Id), COLUMN(Name), COLUMN(MinValue), COLUMN(MaxValue),
                 COLUMN(MinValuePerLevel), COLUMN(MaxValuePerLevel), COLUMN(MinValueAcceleration),
                 COLUMN(MaxValueAcceleration), COLUMN(Line), COLUMN(AbilityUrl), COLUMN(Description), COLUMN(CompName),
                 COLUMN(DataName), COLUMN(IsOnlyWeapon));
};

/// A blank from which the forge crafts one item.
class BilletData : public InventoryItem<InventoryType::Billet> {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(int, Quality);
    PROPERTY(std::string, Avatar);
    PROPERTY(int, SellCoin);
    PROPERTY(int, RequireGem);
    PROPERTY(bool, IsWeapon);
    PROPERTY(int, Quantity);

    /// What one craft takes, and what it can yield.
    std::vector<MaterialsData> materials;
    std::vector<EquipmentData> equipments;

    DESIGN_TABLE("Billet", COLUMN(Id), COLUMN(Name), COLUMN(Quality), COLUMN(Avatar), COLUMN(SellCoin),
                 COLUMN(RequireGem), COLUMN(IsWeapon));
    SAVE_TABLE("Billet", COLUMN(Id), COLUMN(Quantity));
};

/// Whose element an even line asks about.
enum class UnlockRule { None = 0, WearerElement = 1, WornItemElement = 2 };

/// One ability line of a crafted item. It never changes once it is stored.
class CraftedEquipmentAbilityData {
public:
    PROPERTY(int, CraftedEquipmentId);
    PROPERTY(int, EquipmentAbilityId);
    PROPERTY(UnlockRule, RequireTypeUnlock, UnlockRule::None);
    PROPERTY(ElementType, RequireElementUnlock, ElementType::None);
    /// Counted from 1. Odd lines always work.
    PROPERTY(int, LineIndex);
    /// Null when the design is gone.
    PROPERTY(EquipmentAbilityData*, EquipmentAbilityData);
    PROPERTY(float, Value);
    PROPERTY(float, ValuePerLevel);
    PROPERTY(float, ValueAcceleration);

    /// The line's number on an item of that level.
    float valueAt(int level) const {
        return Value_ + ValuePerLevel_ * static_cast<float>(level - 1) +
               ValueAcceleration_ * static_cast<float>(accelerationsAt(level));
    }

    SAVE_TABLE("CraftedEquipmentAbility", COLUMN(CraftedEquipmentId), COLUMN(EquipmentAbilityId),
               COLUMN(RequireTypeUnlock), COLUMN(RequireElementUnlock), COLUMN(LineIndex), COLUMN(Value),
               COLUMN(ValuePerLevel), COLUMN(ValueAcceleration));
};

/// A piece of equipment that the player owns.
class CraftedEquipmentData : public InventoryItem<InventoryType::CraftedEquipment> {
public:
    static constexpr int kNoTray = -1;

    PROPERTY(int, Id);
    PROPERTY(int, EquipmentId);
    PROPERTY(int, BilletId);
    PROPERTY(bool, IsNew, true);
    /// Its wearer; empty when it has none.
    PROPERTY(std::string, CharacterId);
    PROPERTY(int, TrayIndex, kNoTray);
    PROPERTY(ElementType, ElementType, ElementType::Thunder);
    /// Null when the design is gone.
    PROPERTY(EquipmentData*, EquipmentData);
    PROPERTY(int, Level, 1);

    std::vector<CraftedEquipmentAbilityData> abilities;

    SAVE_TABLE("CraftedEquipment", COLUMN(Id), COLUMN(EquipmentId), COLUMN(BilletId), COLUMN(Level), COLUMN(IsNew),
               COLUMN(CharacterId), COLUMN(TrayIndex), COLUMN(ElementType));
};

} // namespace ferrowick
