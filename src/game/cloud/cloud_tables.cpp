/*
 * Builds the one description of the cloud document: which tables and columns travel, in which
 * order, and which values a document may give. Small functions make a column with its type and
 * fallback, others return it with a range or a game-data table that its value must name, and
 * `cloudTables` puts the results together. Nothing here touches the save or a document; the list
 * is plain data. A new column therefore needs only an entry in it, with the narrowest range that
 * holds for each value the game stores.
 */
#include "game/cloud/cloud_tables.h"

#include "game/records/account.h"

namespace ferrowick {
namespace {

/// The highest wave, and level of anything but the player, that a document may give. No player comes near it, and
/// every formula that reads a wave or level holds far beyond it: the first to overflow is a map's power in 32 bits,
/// its level times an increase of up to 5, at about 429 million, and then the sums of a wave or level and the step
/// that it is about to take, just below 2^31.
constexpr std::int64_t kReachable = 1'000'000;
// Serves as both the fallback and the upper end of the two volumes, so a document without a volume
// gets full loudness, while one that gives 101 is refused.
constexpr int kLoudest = 100;
constexpr int kLastLanguage = 7;
constexpr int kLastBlueprintStatus = 3;
constexpr int kLastElement = 5;
// The lowest `TrayIndex` and also its fallback: -1 passes, -2 does not, and a row without the
// column lies in no tray.
constexpr int kNoTray = -1;

constexpr std::int64_t kInt32Most = std::numeric_limits<int>::max();

// The fallback has to lie in the column's own range. `level` sees to that itself; elsewhere a new
// range and its fallback must be checked together.
CloudColumn int32(std::string_view name, int fallback = 0) { return {name, CloudType::Int, fallback}; }
CloudColumn int64(std::string_view name) { return {name, CloudType::Int64, 0}; }
CloudColumn real(std::string_view name) { return {name, CloudType::Float, 0.0}; }
CloudColumn flag(std::string_view name, bool fallback = false) { return {name, CloudType::Bool, fallback}; }
CloudColumn text(std::string_view name, const char* fallback = "") { return {name, CloudType::Text, fallback}; }

// Takes the upper end from the column's type, so the type must be settled before the call:
// `count(int32("Quantity"))` allows 0 to 2147483647, and `count(int64("Coin"))` goes up to 2^63 -
// 1. Above that the document is refused, not capped.
CloudColumn count(CloudColumn column) {
    return column.within(0, column.type == CloudType::Int ? kInt32Most : std::numeric_limits<std::int64_t>::max());
}
// `least` is the lower end and the fallback at once. A missing `Wave` becomes 1, whereas
// `level("Level", 0)` lets a map or skill point stand at 0 and falls back to that.
CloudColumn level(std::string_view name, int least = 1) { return int32(name, least).within(least, kReachable); }
// The one kind of column here that is capped: a balance above `kMostBalance` comes in as that
// amount, but a negative one still refuses the document.
CloudColumn balance(std::string_view name) {
    return int64(name).within(0, AccountData::kMostBalance, CloudExcess::IsCapped);
}
CloudColumn character(CloudColumn column, CloudIds ids = CloudIds::One) { return column.naming("Character", ids); }

// One name does two jobs: it is the table in the save and the game-data table in which each `Id`
// must exist. A stock whose two tables had different names could not use this.
CloudTable stock(std::string_view name) {
    return {name, CloudRestore::Replace, {int32("Id").naming(name), count(int32("Quantity"))}};
}

} // namespace

// The list is built at the first call and lives until the program ends, so the returned span and
// the names in it stay valid.
std::span<const CloudTable> cloudTables() {
    using enum CloudRestore;
    // clang-format off
    static const CloudTable kTables[] = {
        {"Account", Update,
         {int32("Id", 1), balance("Coin"), balance("Gem"), int32("Level", 1).within(1, AccountData::kMaxLevel),
          level("Wave"), count(int64("CurrentExp")), level("RobotLevel"), level("ArcherLevel"),
          count(int64("CurrentFamePoint")), level("Fame"), count(int32("CurrentSkillPoint")), int32("CurrentDeck", 1),
          flag("IsUnlockedFame"), flag("IsAlreadyInitital"), count(int32("CurrentIndexEntryQuest")),
          character(text("FameBeast", "Fame_Peasant")), level("FameBeastLevel"), text("ClaimRewardTime"),
          flag("IsRatedGame"), count(int32("NumberDenyRateGame")), text("BonusDailyRewardTime")}},
        {"AutoConfig", UpdateOrDelete,
         {int32("Id"), flag("IsSkipWave", true), flag("IsUseSkill", true), flag("IsUseSkillBetter", true),
          flag("IsCollectMaterial", true)}},
        stock("Billet"),
        {"Blueprint", Replace,
         {text("Id").naming("Blueprint"), int32("Status").within(0, kLastBlueprintStatus), text("StartTime")}},
        {"Character", Replace, {character(text("Id")), character(text("CurrentCharacter")), level("Level")}},
        {"CharacterUnlock", Replace, {character(text("Id")), flag("IsNew")}},
        stock("CommonItem"),
        {"CraftedEquipment", Replace,
         {int32("Id"), int32("EquipmentId").naming("Equipment"), int32("BilletId"), level("Level"),
          flag("IsNew", true), character(text("CharacterId"), CloudIds::OneOrNone),
          int32("TrayIndex", kNoTray).within(kNoTray, kInt32Most), int32("ElementType", 1).within(0, kLastElement)}},
        {"CraftedEquipmentAbility", Replace,
         {int32("CraftedEquipmentId"), int32("EquipmentAbilityId").naming("EquipmentAbility"),
          int32("RequireTypeUnlock"), int32("RequireElementUnlock"), int32("LineIndex"), real("Value"),
          real("ValuePerLevel"), real("ValueAcceleration")}},
        {"Deck", Replace, {int32("Id"), text("Name")}},
        {"DeckCharacter", Replace,
         {int32("Deck", 1), character(text("Character")), int32("CharacterType"), count(int32("StayIndex"))}},
        {"Map", Replace, {int32("Id").naming("Map"), level("Level", 0), text("StartTime")}},
        stock("Material"),
        stock("Merchandise"),
        {"MerchandiseType", Replace,
         {int32("Id").naming("MerchandiseType"), real("RemainingTime"), real("BaseTime"), flag("IsActive")}},
        {"NoelEvent", Absent},
        {"NoelGift", Absent},
        {"NoelMaterial", Absent},
        {"Quest", Replace,
         {int32("Id").naming("Quest"), int32("QuestIndex", 1), flag("IsComplete"), count(int64("Coin")),
          count(int32("FamePoint"))}},
        {"QuestCondition", Replace,
         {int32("Id").naming("QuestCondition"), int32("QuestId").naming("Quest"),
          character(text("ConditionObject"), CloudIds::List), count(int64("ParamValue")),
          count(int64("CurrentValue"))}},
        {"Setting", Update,
         {int32("Id"), int32("SoundVolume", kLoudest).within(0, kLoudest),
          int32("MusicVolume", kLoudest).within(0, kLoudest), flag("IsX2Speed"),
          int32("Language").within(SettingData::kLanguageNotChosen, kLastLanguage)}},
        {"SkillPoint", Replace, {int32("Id").naming("SkillPoint"), level("Level", 0)}, true},
        stock("Treasure"),
        {"Tutorial", Replace, {int32("Id").naming("Tutorial")}},
    };
    // clang-format on
    return kTables;
}

} // namespace ferrowick
