/*
 * Describes the tables of the game data and writes them to a database file for tests. Tables with
 * a record type take their name and columns from it, so the schema follows what the game reads;
 * the others are spelled out. The writer creates every table in the list and then runs the
 * caller's inserts, all in one transaction.
 */
#include "support/design_tables.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "core/build_keys.h"
#include "core/text/strings.h"
#include "game/brindor_game.h"
#include "game/database/connection.h"
#include "game/database/tables.h"
#include "game/quests/quest_data.h"

namespace ferrowick::test {
namespace {

/// A record's table; `extra` are the columns that only select or order its rows.
template <class Record>
DesignTable tableOf(const std::vector<std::string_view>& extra = {}) {
    using Table = typename Record::DesignTable;
    // A DesignTable holds views and owns no text, so the names passed in `extra` must outlive it,
    // as string literals do.
    DesignTable table{Table::kName, columnNames<Table, Record>()};
    table.columns.insert(table.columns.end(), extra.begin(), extra.end());
    return table;
}

} // namespace

std::vector<DesignTable> designTables() {
    return {
        tableOf<GeneralData>(),
        tableOf<CharacterData>({"IndexList", "IsHaveDamage", "IsHaveActiveSkill", "IsCanUpgradeLevel"}),
        tableOf<SkillData>(),
        tableOf<PromotionData>(),
        tableOf<SkillPointData>(),
        tableOf<FameData>(),
        tableOf<EffectData>({"FameId"}),
        tableOf<RobotUpgradeData>(),
        tableOf<MaterialsData>(),
        tableOf<CommonItemData>(),
        tableOf<TreasureData>(),
        tableOf<BlueprintData>(),
        tableOf<EquipmentData>(),
        tableOf<EquipmentAbilityData>(),
        tableOf<BilletData>(),
        tableOf<MapData>(),
        tableOf<MerchandiseData>({"StayIndex"}),
        tableOf<MerchandiseTypeData>(),
        tableOf<ShopData>(),
        tableOf<RewardData>(),
        tableOf<LuckyWheelRewardData>(),
        tableOf<TipData>(),
        tableOf<UnlockFeatureData>(),
        tableOf<QuestData>({"IsEntryQuest"}),
        tableOf<QuestCondition>(),
        {"CharacterSkill", {"Character", "Skill"}},
        {"FameReward", {"FameId", "RewardId", "Value"}},
        {"TreasureReward", {"TreasureId", "RewardId", "MinValue", "MaxValue", "RewardIndex", "Weight"}},
        {"Research", {"BlueprintId", "MaterialId", "Quantity"}},
        {"Crafting", {"BilletId", "MaterialId", "Quantity"}},
        {"BilletEquipment", {"BilletId", "EquipmentId", "Percent"}},
        {"MapMaterial", {"MapId", "MaterialId"}},
        {"Tutorial", {"Id", "Name", "StepUrl"}},
        {"GameLanguage", {"Id", "English", "VietNam", "Portugal", "Spain", "Russian", "French", "Germany", "Polish"}},
    };
}

void writeGameData(const std::filesystem::path& file, std::string_view inserts) {
    Connection database(file, databaseKey());
    const auto run = [&](const std::string& statement) {
        // The first statement that fails ends the write with an exception that carries the
        // database's message and the statement itself. COMMIT is then never reached.
        if (!database.run(statement))
            throw std::invalid_argument(database.getError() + " in: " + statement);
    };
    run("BEGIN");
    // The join puts quotes and commas between the columns and the format adds the outer quotes, so
    // MapMaterial becomes CREATE TABLE MapMaterial("MapId", "MaterialId"). The columns get no
    // types.
    for (const auto& [name, columns] : designTables())
        run(fmt::format("CREATE TABLE {}(\"{}\")", name, fmt::join(columns, "\", \"")));
    // The text is cut at semicolons without regard to SQL quoting, so no value in the inserts may
    // contain one.
    for (const std::string& statement : split(inserts, ";", false)) {
        // Skips pieces made only of spaces and newlines, such as the rest after the last
        // semicolon.
        if (statement.find_first_not_of(" \n") != std::string::npos)
            run(statement);
    }
    run("COMMIT");
}

} // namespace ferrowick::test
