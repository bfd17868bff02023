/*
 * Ties the cells of a design table to what they name and holds its rows against a list of demands.
 * linkAndCheck goes through the columns first, where linkCell may replace a cell's text, and then
 * through the rows, so the declared ids, the references made of several cells and the rules all
 * work on the final text. The rules read a row through Numbers, in which an absent column and a
 * cell that is no number both count as 0.
 */
#include "content/data/table_rules.h"

#include "content/data/meanings.h"
#include "content/yaml.h"

#include <fmt/format.h>

namespace ferrowick::content {

namespace {

/// The numbers of one row, by column.
struct Numbers {
    // Both are borrowed, and the row must be an element of table.rows itself, since
    // hasIdOfItsPlace works with its address.
    const Table& table;
    const Table::Row& row;

    // An absent column reads as 0, so a rule such as Point above 0 also fails when the table has
    // no such column.
    double operator[](std::string_view column) const { return table.number(row, column); }
    bool isWithin(std::string_view column, double least, double most) const {
        return (*this)[column] >= least && (*this)[column] <= most;
    }
    // The distance from the first row gives the place: the third row lies 2 further on, so its Id
    // must be 2 + 1 = 3.
    bool hasIdOfItsPlace() const { return (*this)["Id"] == static_cast<double>(&row - table.rows.data() + 1); }
};

// The demand is the message reported when holds returns false. As holds is a plain function
// pointer, its lambdas can capture nothing and take all they need from the row.
struct RowRule {
    std::string_view table;
    std::string_view demand;
    bool (*holds)(Numbers row);
};

constexpr int kFameBeast = 13;
// The ends of the range of Type; linkRow and the Map rules both count on them.
constexpr int kCastle = 1;
constexpr int kDungeon = 3;
// Indexed by Type - kCastle, so the order must follow the numbers: Type 3 gives 3 - 1 = 2, the
// dungeon.
constexpr std::string_view kMapKinds[] = {"castle", "forest", "dungeon"};

// The numbers in each rule are those of its demand.
constexpr RowRule kRowRules[] = {
    {"Character", "Scale must be above 0.2", [](Numbers row) { return row["Scale"] > 0.2; }},
    {"Character", "a base form names itself in BaseCharacter",
     [](Numbers row) {
         // The names are compared as text, so 07 does not match 7. An empty IsBase counts as 0 and
         // passes.
         return row["IsBase"] == 0 || row.table.text(row.row, "BaseCharacter") == row.table.text(row.row, "Id");
     }},
    {"Character", "a fame beast needs OriginType 0, IsBase 1 and WaveUnlock 1, or it is unlocked anew at every start",
     [](Numbers row) {
         // Rows of other character types pass by the first half alone.
         return row["CharacterType"] != kFameBeast ||
                (row["OriginType"] == 0 && row["IsBase"] == 1 && row["WaveUnlock"] == 1);
     }},
    {"Promotion", "only floors 1 to 3 fit the tree", [](Numbers row) { return row.isWithin("FloorIndex", 1, 3); }},
    {"RobotUpgrade", "there are 3 to 9 gadget slots, up to 3 for heroes and up to 4 for pets",
     [](Numbers row) { return row.isWithin("GadgetSlot", 3, 9) && row["HeroSlot"] <= 3 && row["PetSlot"] <= 4; }},
    {"SkillPoint", "Group is 1 or 2", [](Numbers row) { return row.isWithin("Group", 1, 2); }},
    {"Fame", "the ids run from 1 in the order of the rows", [](Numbers row) { return row.hasIdOfItsPlace(); }},
    {"Fame", "Point must be above 0", [](Numbers row) { return row["Point"] > 0; }},
    {"Blueprint", "RequireTime must be above 0", [](Numbers row) { return row["RequireTime"] > 0; }},
    {"Equipment", "Quality is 1 to 4", [](Numbers row) { return row.isWithin("Quality", 1, 4); }},
    {"Equipment", "RequirePower must be above 0", [](Numbers row) { return row["RequirePower"] > 0; }},
    {"EquipmentAbility", "Line is 1, 2 or 4",
     [](Numbers row) { return row.isWithin("Line", 1, 2) || row["Line"] == 4; }},
    {"Billet", "Quality is 1 to 3", [](Numbers row) { return row.isWithin("Quality", 1, 3); }},
    {"TreasureReward", "MinValue must not exceed MaxValue",
     [](Numbers row) { return row["MinValue"] <= row["MaxValue"]; }},
    {"Map", "Id and TaxTime must be above 0", [](Numbers row) { return row["Id"] > 0 && row["TaxTime"] > 0; }},
    {"Map", "castles (Type 1) and forests (2) lie in zone 1, dungeons (3) in zone 2",
     [](Numbers row) {
         // The range is checked first, because the choice of zone treats whatever is not a dungeon
         // as zone 1.
         return row.isWithin("Type", kCastle, kDungeon) && row["Zone"] == (row["Type"] == kDungeon ? 2 : 1);
     }},
    {"Map", "a castle has at most 10 levels, and nothing else yields Coin",
     [](Numbers row) { return row["Type"] == kCastle ? row["MaxLevel"] <= 10 : row["Coin"] == 0; }},
    {"Shop", "Price must be above 0", [](Numbers row) { return row["Price"] > 0; }},
    {"Shop", "ids 1 to 5 are Type 1 and 6 to 10 Type 2, each with Index 1 to 5",
     [](Numbers row) { return row.isWithin("Index", 1, 5) && row["Id"] == (row["Type"] - 1) * 5 + row["Index"]; }},
    {"Shop", "the first coin pack needs a Value above 34725",
     [](Numbers row) { return row["Id"] != 1 || row["Value"] > 34725; }},
    {"LuckyWheelReward", "the ids run from 1 to 8 in the order of the rows",
     [](Numbers row) { return row.hasIdOfItsPlace() && row.table.rows.size() == 8; }},
    {"Quest", "Id must be above 0, and IsEntryQuest given",
     [](Numbers row) { return row["Id"] > 0 && !row.table.text(row.row, "IsEntryQuest").empty(); }},
    {"QuestCondition", "ParamNameType is 1 to 32, and never 5",
     [](Numbers row) { return row.isWithin("ParamNameType", 1, 32) && row["ParamNameType"] != 5; }},
};

// Declarations and references must both build the name here, or they would not meet: row 12 of
// Quest is "Quest/12".
std::string rowName(std::string_view table, std::string_view id) { return fmt::format("{}/{}", table, id); }

void linkCell(const FieldMeaning& column, Table::Cell& cell, const Location& where, Output& output) {
    // A reference to a row is only recorded, and the cell keeps its bare id. Empty cells and
    // numbers up to 0 name no row, so 0 and -1 pass unchecked. Text that is no number counts as 1
    // here and is therefore still looked up.
    if (column.meaning != Meaning::Row)
        cell.text = refer(column.meaning, cell.text, where, output);
    else if (!cell.text.empty() && parseNumber(cell.text).value_or(1) > 0)
        refer(Meaning::Row, rowName(column.table, cell.text), where, output);
}

/// What several cells of a row name together.
void linkRow(const Table& table, const Table::Row& row, Output& output) {
    const Numbers numbers{table, row};
    // The range check guards the index into kMapKinds; a Type outside it is left for the Map rules
    // to report. Type 2 with MapIndex 4 refers to "forest/4".
    if (table.name == "Map" && numbers.isWithin("Type", kCastle, kDungeon))
        output.refer(Kind::MapWave,
                     rowName(kMapKinds[static_cast<int>(numbers["Type"]) - kCastle], table.text(row, "MapIndex")),
                     row.where);
    // A table without this column reads as empty and is passed over.
    if (!table.text(row, "AbilityUrl").empty())
        output.refer(Kind::SkillValue,
                     fmt::format("{}/{}.{}", table.text(row, "AbilityUrl"), table.text(row, "CompName"),
                                 table.text(row, "DataName")),
                     row.where, "the field must be written in the self or target file of the ability's skill");
}

} // namespace

void linkAndCheck(Table& table, Output& output) {
    // The meaning belongs to the column, so it is looked up once for all rows. Indexing the cells
    // by i needs every row to have a cell for each column.
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (const FieldMeaning column = meaningOf(table.name, table.columns[i]); column.meaning != Meaning::Plain)
            for (Table::Row& row : table.rows)
                linkCell(column, row.cells[i], row.where, output);

    for (const Table::Row& row : table.rows) {
        // A row without an Id declares nothing, so no reference to a row can reach it.
        if (const std::string_view id = table.text(row, "Id"); !id.empty())
            output.declare(Kind::Row, rowName(table.name, id), row.where);
        linkRow(table, row, output);
        // The search does not end at the first broken rule, as one row can break several.
        for (const RowRule& rule : kRowRules)
            if (rule.table == table.name && !rule.holds({table, row}))
                output.fail(row.where, std::string(rule.demand));
    }
}

} // namespace ferrowick::content
