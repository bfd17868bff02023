#pragma once

#include <string>
#include <vector>

#include "core/property.h"
#include "game/database/columns.h"
#include "game/records/reward.h"

namespace ferrowick {

class CharacterData;

enum class InventoryType {
    Blueprint = 0,
    Material = 1,
    Merchandise = 3,
    Treasure = 4,
    CommonItem = 5,
    Billet = 7,
    CraftedEquipment = 8,
    EquipmentDesign = 9,
};

/// Anything that can lie in a list of mixed items.
class InventoryData {
public:
    InventoryType getType() const { return type_; }

    /// This item as a `Record`; null when it is of another kind.
    template <class Record>
    Record* as() {
        return type_ == Record::kType ? static_cast<Record*>(this) : nullptr;
    }

    template <class Record>
    const Record* as() const {
        return type_ == Record::kType ? static_cast<const Record*>(this) : nullptr;
    }

protected:
    explicit InventoryData(InventoryType type) : type_(type) {}
    ~InventoryData() = default;

private:
    InventoryType type_;
};

/// The base of the items of one kind.
template <InventoryType Type>
class InventoryItem : public InventoryData {
public:
    static constexpr InventoryType kType = Type;

protected:
    InventoryItem() : InventoryData(Type) {}
    ~InventoryItem() = default;
};

/// A material for research and crafting.
class MaterialsData : public InventoryItem<InventoryType::Material> {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(int, SellCoin);
    PROPERTY(std::string, Avatar);
    /// How many the player owns; in the list of a blueprint or billet, how many it takes.
    PROPERTY(int, Quantity);

    DESIGN_TABLE("Material", COLUMN(Id), COLUMN(Name), COLUMN(SellCoin), COLUMN(Avatar));
    SAVE_TABLE("Material", COLUMN(Id), COLUMN(Quantity));
};

enum class CommonItemType { None = 0, Key = 1, Ticket = 2, LuckyStone = 3, StrengthStone = 4 };

/// A key, a ticket for the wheel or a stone for the forge.
class CommonItemData : public InventoryItem<InventoryType::CommonItem> {
public:
    static constexpr int kChestKeyId = 1;
    static constexpr int kWheelTicketId = 2;

    PROPERTY(int, Id);
    PROPERTY(CommonItemType, CommonItemType, CommonItemType::None);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, Avatar);
    PROPERTY(int, Level);
    PROPERTY(int, Power);
    PROPERTY(bool, IsLoot);
    PROPERTY(int, WaveUnlockLoot);
    PROPERTY(int, Quantity);

    DESIGN_TABLE("CommonItem", COLUMN(Id), COLUMN_AS(CommonItemType, "Type"), COLUMN(Name), COLUMN(Description),
                 COLUMN(Avatar), COLUMN(Level), COLUMN(Power), COLUMN(IsLoot), COLUMN(WaveUnlockLoot));
    SAVE_TABLE("CommonItem", COLUMN(Id), COLUMN(Quantity));
};

/// A kind of chest, with all that it may hold.
class TreasureData : public InventoryItem<InventoryType::Treasure> {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Avatar);
    PROPERTY(int, KeyRequire);
    PROPERTY(int, Quantity);

    std::vector<RewardData> rewards;

    /// Draws the contents of one chest, in the order of the groups: one reward of group 0 by weight, and at most one of
    /// each later group, whose weights are chances in a thousand.
    std::vector<const RewardData*> getRewardData() const;

    DESIGN_TABLE("Treasure", COLUMN(Id), COLUMN(Name), COLUMN(Avatar), COLUMN(KeyRequire));
    SAVE_TABLE("Treasure", COLUMN(Id), COLUMN(Quantity));
};

enum class BlueprintStatus { Received = 0, Researching = 1, Finished = 2, Taken = 3 };

/// The plan from which a character is researched; it has that character's id.
class BlueprintData : public InventoryItem<InventoryType::Blueprint> {
public:
    PROPERTY(std::string, Id);
    PROPERTY(int, RequireGem);
    PROPERTY(int, BoostUpGem);
    /// In seconds.
    PROPERTY(int, RequireTime);
    /// The player has it, which is to say that it has a row in the save.
    PROPERTY(bool, IsCollected);
    PROPERTY(BlueprintStatus, Status, BlueprintStatus::Received);
    PROPERTY(std::string, StartTime);

    /// Null when no character has the id.
    CharacterData* characterData = nullptr;
    std::vector<MaterialsData> materials;

    DESIGN_TABLE("Blueprint", COLUMN(Id), COLUMN(RequireGem), COLUMN(BoostUpGem), COLUMN(RequireTime));
    SAVE_TABLE("Blueprint", COLUMN(Id), COLUMN(Status), COLUMN(StartTime));
};

} // namespace ferrowick
