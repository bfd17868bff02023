#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/property.h"
#include "game/database/columns.h"

namespace ferrowick {

class CraftedEquipmentData;

/// A character of any other type is known by its id but is in no list.
enum class CharacterType { None = 0, Gadget = 2, Monster = 5, Hero = 7, Pet = 12, FameBeast = 13 };

/// What unlocks a character.
enum class OriginType { Wave = 0, Research = 1, Gift = 2 };

/// How one skill of a character is presented.
class SkillData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, Avatar);

    DESIGN_TABLE("Skill", COLUMN(Id), COLUMN(Name), COLUMN(Description), COLUMN(Avatar));
};

/// One form of a unit that the player can own or meet, with the player's progress on it.
///
/// Its id is also the name of its prefab. Save rows and deck members go by the id of the base form.
class CharacterData {
public:
    static constexpr int kNoMaxLevel = -1;

    PROPERTY(std::string, Id);
    PROPERTY(CharacterType, CharacterType, CharacterType::None);
    PROPERTY(OriginType, OriginType, OriginType::Wave);
    PROPERTY(std::string, Name);
    PROPERTY(float, AnchorX);
    PROPERTY(float, AnchorY);
    PROPERTY(float, Scale);
    PROPERTY(std::string, BriefName);
    PROPERTY(bool, IsBase, true);
    PROPERTY(std::int64_t, BuyCoin);
    PROPERTY(std::int64_t, InitUpgradeCoin);
    PROPERTY(int, InitUpgradeLevel);
    PROPERTY(std::int64_t, UpgradeCoin);
    /// The name of a frame animation.
    PROPERTY(std::string, Avatar);
    /// A base form names itself.
    PROPERTY(std::string, BaseCharacter);
    PROPERTY(int, MaxLevel);
    PROPERTY(int, WaveUnlock, 1);
    PROPERTY(int, FameUnlock, 1);
    /// Unlocked and not yet looked at.
    PROPERTY(bool, IsNew);
    PROPERTY(bool, IsBought);
    PROPERTY(int, CurrentLevel, 1);

    std::vector<SkillData> skills;
    /// The items it wears, which the game root owns.
    std::vector<CraftedEquipmentData*> craftedEquipments;

    DESIGN_TABLE("Character", COLUMN(Id), COLUMN(CharacterType), COLUMN(OriginType), COLUMN(Name), COLUMN(AnchorX),
                 COLUMN(AnchorY), COLUMN(Scale), COLUMN(BriefName), COLUMN(IsBase), COLUMN(BuyCoin),
                 COLUMN(InitUpgradeCoin), COLUMN(InitUpgradeLevel), COLUMN(UpgradeCoin), COLUMN(Avatar),
                 COLUMN(BaseCharacter), COLUMN(MaxLevel), COLUMN(WaveUnlock), COLUMN(FameUnlock));
};

/// One edge of a character's promotion tree, and where the form it leads to stands in that tree.
class PromotionData {
public:
    PROPERTY(std::string, BaseCharacter);
    PROPERTY(std::string, OldCharacter);
    PROPERTY(std::string, Character);
    PROPERTY(int, FloorIndex);
    PROPERTY(int, StayIndex);
    PROPERTY(int, UpgradeGem);
    PROPERTY(int, RequireLevel);
    PROPERTY(std::string, Description);

    DESIGN_TABLE("Promotion", COLUMN(BaseCharacter), COLUMN(OldCharacter), COLUMN(Character), COLUMN(FloorIndex),
                 COLUMN(StayIndex), COLUMN(UpgradeGem), COLUMN(RequireLevel), COLUMN(Description));
};

} // namespace ferrowick
