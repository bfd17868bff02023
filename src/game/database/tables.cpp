/*
 * Builds the SQL text for reading and writing rows and hands it to `SQLiteManager`, with names
 * formatted into the text and values bound.
 */
#include "game/database/tables.h"

#include <fmt/format.h>

namespace ferrowick {

// The numbered placeholders let all three statements take one value list, although the update
// moves the key to its end. Columns Id and Gem give "SET Gem = ?2 WHERE Id = ?1".
RowStatements::RowStatements(std::string_view table, const std::vector<std::string_view>& columns) {
    std::vector<std::string> placeholders;
    std::vector<std::string> assignments;
    std::string condition;
    for (const std::string_view column : columns) {
        placeholders.push_back(fmt::format("?{}", placeholders.size() + 1));
        const std::string equation = fmt::format("{} = {}", column, placeholders.back());
        if (column == kKeyColumn)
            condition = " WHERE " + equation;
        else
            assignments.push_back(equation);
    }
    const std::string row =
        fmt::format("{}({}) VALUES({})", table, fmt::join(columns, ", "), fmt::join(placeholders, ", "));
    insert = "INSERT INTO " + row;
    store = "INSERT OR REPLACE INTO " + row;
    update = fmt::format("UPDATE {} SET {}{}", table, fmt::join(assignments, ", "), condition);
}

Rows loadRows(Database kind, std::string_view table, std::string_view clause, const SqlValues& values) {
    return SQLiteManager::instance().require(kind, fmt::format("SELECT * FROM {} {}", table, clause), values);
}

// The inner join drops a link row whose target is missing, and a target that is linked twice comes
// back twice. The link's rowid, not the target's, sets the order.
Rows loadLinkedRows(std::string_view targetTable, const Link& link, const SqlValue& owner) {
    const std::string statement =
        fmt::format("SELECT {0}.*, {1}.* FROM {1} JOIN {0} ON {0}.Id = {1}.{2} WHERE {1}.{3} = ? ORDER BY {1}.rowid",
                    targetTable, link.table, link.targetColumn, link.ownerColumn);
    return SQLiteManager::instance().require(Database::GameData, statement, {owner});
}

bool writeSave(std::string_view statement, const SqlValues& values) {
    return SQLiteManager::instance().excute(Database::Save, statement, values);
}

} // namespace ferrowick
