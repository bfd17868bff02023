#include "game/cloud/cloud_tables.h"

namespace ferrowick {
namespace {

CloudColumn int32(std::string_view name, int fallback = 0) { return {name, CloudType::Int, fallback}; }
CloudColumn int64(std::string_view name) { return {name, CloudType::Int64, 0}; }
CloudColumn real(std::string_view name) { return {name, CloudType::Float, 0.0}; }
CloudColumn flag(std::string_view name, bool fallback = false) { return {name, CloudType::Bool, fallback}; }
CloudColumn text(std::string_view name, const char* fallback = "") { return {name, CloudType::Text, fallback}; }

CloudTable stock(std::string_view name) { return {name, CloudRestore::Replace, {int32("Id"), int32("Quantity")}}; }

} // namespace

std::span<const CloudTable> cloudTables() {
    using enum CloudRestore;
    // clang-format off
    static const CloudTable kTables[] = {
        {"Account", Update,
         {int32("Id", 1), int64("Coin"), int64("Gem"), int32("Level", 1), int32("Wave", 1), int64("CurrentExp"),
          int32("RobotLevel", 1), int32("ArcherLevel", 1), int64("CurrentFamePoint"), int32("Fame", 1),
          int32("CurrentSkillPoint"), int32("CurrentDeck", 1), flag("IsUnlockedFame"), flag("IsAlreadyInitital"),
          int32("CurrentIndexEntryQuest"), text("FameBeast", "Fame_Peasant"), int32("FameBeastLevel", 1),
          text("ClaimRewardTime"), flag("IsRatedGame"), int32("NumberDenyRateGame"), text("BonusDailyRewardTime")}},
        {"AutoConfig", UpdateOrDelete,
         {int32("Id"), flag("IsSkipWave", true), flag("IsUseSkill", true), flag("IsUseSkillBetter", true),
          flag("IsCollectMaterial", true)}},
        stock("Billet"),
        {"Blueprint", Replace, {text("Id"), int32("Status"), text("StartTime")}},
        {"Character", Replace, {text("Id"), text("CurrentCharacter"), int32("Level", 1)}},
        {"CharacterUnlock", Replace, {text("Id"), flag("IsNew")}},
        stock("CommonItem"),
        {"CraftedEquipment", Replace,
         {int32("Id"), int32("EquipmentId"), int32("BilletId"), int32("Level", 1), flag("IsNew", true),
          text("CharacterId"), int32("TrayIndex", -1), int32("ElementType", 1)}},
        {"CraftedEquipmentAbility", Replace,
         {int32("CraftedEquipmentId"), int32("EquipmentAbilityId"), int32("RequireTypeUnlock"),
          int32("RequireElementUnlock"), int32("LineIndex"), real("Value"), real("ValuePerLevel"),
          real("ValueAcceleration")}},
        {"Deck", Replace, {int32("Id"), text("Name")}},
        {"DeckCharacter", Replace, {int32("Deck", 1), text("Character"), int32("CharacterType"), int32("StayIndex")}},
        {"Map", Replace, {int32("Id"), int32("Level"), text("StartTime")}},
        stock("Material"),
        stock("Merchandise"),
        {"MerchandiseType", Replace, {int32("Id"), real("RemainingTime"), real("BaseTime"), flag("IsActive")}},
        {"NoelEvent", Absent},
        {"NoelGift", Absent},
        {"NoelMaterial", Absent},
        {"Quest", Replace,
         {int32("Id"), int32("QuestIndex", 1), flag("IsComplete"), int64("Coin"), int32("FamePoint")}},
        {"QuestCondition", Replace,
         {int32("Id"), int32("QuestId"), text("ConditionObject"), int64("ParamValue"), int64("CurrentValue")}},
        {"Setting", Update,
         {int32("Id"), int32("SoundVolume", 100), int32("MusicVolume", 100), flag("IsX2Speed"), int32("Language")}},
        {"SkillPoint", Replace, {int32("Id"), int32("Level")}},
        stock("Treasure"),
        {"Tutorial", Replace, {int32("Id")}},
    };
    // clang-format on
    return kTables;
}

} // namespace ferrowick
