/*
 * Writes the save's tables as one JSON object, with an array of rows per table, and restores the
 * save from such a text. `cloudTables` drives both ways: it gives the columns, their types and
 * limits, and how each table is restored. A restore first validates the whole document and only
 * then writes, inside one transaction. Both passes read members through `readValue`, so what was
 * checked is what gets written. After a successful restore the save is closed to further writes,
 * because the records in memory are still the old ones.
 */
#include "game/cloud/cloud_document.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/data/json.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "game/cloud/cloud_tables.h"
#include "game/database/sqlite_manager.h"
#include "game/database/tables.h"
#include "game/database/transaction.h"
#include "game/records/account.h"

namespace ferrowick {
namespace {

// Writing

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(JsonWriter& json, std::string_view text) {
    json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// JSON has no infinity or NaN; rapidjson would by default write nothing for them and leave the key
// without a value.
double finiteOrZero(float number) { return std::isfinite(number) ? number : 0; }

void writeValue(JsonWriter& json, CloudType type, const std::string& stored) {
    switch (type) {
    case CloudType::Int: json.Int(StringToInt(stored)); break;
    case CloudType::Int64: json.Int64(StringToInt64(stored)); break;
    case CloudType::Float: json.Double(finiteOrZero(StringToFloat(stored))); break;
    case CloudType::Bool: json.Bool(StringToInt(stored) != 0); break;
    case CloudType::Text: writeText(json, stored); break;
    }
}

void writeRow(JsonWriter& json, const CloudTable& table, const RecordData& row) {
    json.StartObject();
    for (const CloudColumn& column : table.columns) {
        // A column that the row lacks is left out, and reading the document later puts the
        // column's fallback in its place.
        if (!row.isHasMember(column.name))
            continue;
        writeText(json, column.name);
        writeValue(json, column.type, row.getValueMember(column.name));
    }
    json.EndObject();
}

std::optional<Rows> savedRows(const CloudTable& table) {
    // Gives an empty list, not nothing: nothing means that the query failed, which makes the
    // caller give up.
    if (table.restore == CloudRestore::Absent)
        return Rows();
    return SQLiteManager::instance().tryQuery(Database::Save, fmt::format("SELECT * FROM {}", table.name));
}

// Validating

/// `id` is bound as what it is, a number or a text, since a design column may hold either without conversion.
bool namesRow(std::string_view table, const SqlValue& id) {
    const auto rows = SQLiteManager::instance().tryQuery(
        Database::GameData, fmt::format("SELECT 1 FROM {} WHERE Id = ? LIMIT 1", table), {id});
    // A failed query counts as no match, so a reference that cannot be checked is refused.
    return rows && !rows->empty();
}

bool namesRows(const CloudColumn& column, std::string_view text) {
    // Empty text passes as no reference at all, except in a column that must hold exactly one id.
    if (column.names.empty() || (text.empty() && column.ids != CloudIds::One))
        return true;
    if (column.ids != CloudIds::List)
        return namesRow(column.names, std::string(text));
    return std::ranges::all_of(split(text, ",", false),
                               [&](const std::string& id) { return namesRow(column.names, id); });
}

/// Nothing when the value is one that the game cannot use.
std::optional<SqlValue> usable(const CloudColumn& column, SqlValue value) {
    if (const auto* text = std::get_if<std::string>(&value.value))
        return namesRows(column, *text) ? std::optional(std::move(value)) : std::nullopt;
    const auto* number = std::get_if<std::int64_t>(&value.value);
    if (!number || column.type == CloudType::Bool)
        return value;
    // Capping comes before the range check: with a `most` of 100, 150 becomes 100 in a capped
    // column and is refused in another. A value below `least` is refused in both.
    if (*number > column.most && column.excess == CloudExcess::IsCapped)
        return column.most;
    if (*number < column.least || *number > column.most)
        return std::nullopt;
    if (!column.names.empty() && !namesRow(column.names, *number))
        return std::nullopt;
    return value;
}

/// Nothing when the member is of another type than its column.
std::optional<SqlValue> readMember(const CloudColumn& column, JsonValue member) {
    // A missing member differs from a wrong one: the first takes the fallback, the second ends in
    // a refusal of the document.
    if (!member.exists())
        return column.fallback;
    switch (column.type) {
    case CloudType::Int: return member.toInt();
    case CloudType::Int64: return member.toInt64();
    case CloudType::Bool:
        // Only true is true: another client may give a flag as a number.
        if (member.toDouble())
            return false;
        return member.toBool();
    case CloudType::Float:
        if (const auto number = member.toFloat(); number && std::isfinite(*number))
            return static_cast<double>(*number);
        break;
    case CloudType::Text:
        if (const auto text = member.toString())
            return std::string(*text);
        break;
    }
    return std::nullopt;
}

/// Nothing when the member is of another type than its column, or has a value that the game cannot use.
std::optional<SqlValue> readValue(const CloudColumn& column, JsonValue member) {
    // A fallback goes through the same check as a value that was given.
    auto value = readMember(column, member);
    return value ? usable(column, std::move(*value)) : std::nullopt;
}

/// For a row whose values are all usable.
bool isWithinDesignedLevel(const CloudTable& table, JsonValue row) {
    if (!table.hasDesignedLevels)
        return true;
    // A table with designed levels must have the columns `Id` and `Level`, as both results are
    // dereferenced, and its `Id` column must name the design table that holds `MaxLevel`. A
    // `MaxLevel` of 20 admits level 20 and refuses 21.
    const CloudColumn& id = *std::ranges::find(table.columns, "Id", &CloudColumn::name);
    const CloudColumn& level = *std::ranges::find(table.columns, "Level", &CloudColumn::name);
    const auto designs = SQLiteManager::instance().tryQuery(
        Database::GameData, fmt::format("SELECT MaxLevel FROM {} WHERE Id = ?", id.names),
        {readValue(id, row[id.name]).value()});
    if (!designs || designs->empty())
        return false;
    return std::get<std::int64_t>(readValue(level, row[level.name])->value) <=
           designs->front().get<std::int64_t>("MaxLevel");
}

bool isUsable(const CloudTable& table, JsonValue rows) {
    if (table.restore == CloudRestore::Absent || !rows.exists())
        return true;
    for (const JsonValue row : rows) {
        const auto isReadable = [&](const CloudColumn& column) {
            return readValue(column, row[column.name]).has_value();
        };
        // The order matters: `isWithinDesignedLevel` unwraps values that the check of the columns
        // must first have found usable.
        if (!row.isObject() || !std::ranges::all_of(table.columns, isReadable) || !isWithinDesignedLevel(table, row))
            return false;
    }
    // Refuses a member that is present but no array; an empty array is accepted.
    return rows.isArray();
}

// Demands exactly one account, with the id of a fresh one, and the deck that it has in use. A
// missing `Id` or `CurrentDeck` counts as the fresh account's, but a missing deck list fails.
bool hasAccountAndItsDeck(const JsonDocument& document) {
    const AccountData fresh;
    const JsonValue accounts = document["Account"];
    if (accounts.size() != 1 || accounts.at(0)["Id"].asInt(fresh.getId()) != fresh.getId())
        return false;
    const int currentDeck = accounts.at(0)["CurrentDeck"].asInt(fresh.getCurrentDeck());
    for (const JsonValue deck : document["Deck"])
        if (deck["Id"].toInt() == currentDeck)
            return true;
    return false;
}

/// Repeated keys are left to the save's own constraints, which fail the transaction.
bool isValid(const JsonDocument& document) {
    return hasAccountAndItsDeck(document) && std::ranges::all_of(cloudTables(), [&](const CloudTable& table) {
               return isUsable(table, document[table.name]);
           });
}

// Restoring

void restoreRow(const CloudTable& table, JsonValue row) {
    const bool isInsert = table.restore == CloudRestore::Replace;
    std::vector<std::string_view> names;
    SqlValues values;
    for (const CloudColumn& column : table.columns) {
        if (!isInsert && column.name == "Id")
            continue;
        names.push_back(column.name);
        // `isValid` has already run the same `readValue` on this member, so a value is expected
        // here.
        values.push_back(readValue(column, row[column.name]).value());
    }
    const std::vector<char> marks(names.size(), '?');
    // The separator carries the marks: names A and B become `SET A = ?, B = ?`. The update has no
    // WHERE and reaches every row, so it suits a table that holds a single one.
    writeSave(isInsert ? fmt::format("INSERT INTO {}({}) VALUES({})", table.name, fmt::join(names, ", "),
                                     fmt::join(marks, ", "))
                       : fmt::format("UPDATE {} SET {} = ?", table.name, fmt::join(names, " = ?, ")),
              values);
}

void restoreTable(const CloudTable& table, JsonValue rows) {
    if (table.restore == CloudRestore::Absent)
        return;
    const bool isEmptyArray = rows.exists() && rows.size() == 0;
    // `Replace` empties the table even when the document lacks it. `UpdateOrDelete` does so only
    // for an empty array; a missing table leaves the saved rows as they are.
    if (table.restore == CloudRestore::Replace || (table.restore == CloudRestore::UpdateOrDelete && isEmptyArray))
        writeSave(fmt::format("DELETE FROM {}", table.name));
    for (const JsonValue row : rows)
        restoreRow(table, row);
}

} // namespace

std::optional<std::string> writeCloudDocument() {
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    for (const CloudTable& table : cloudTables()) {
        const auto rows = savedRows(table);
        // One unreadable table gives up the whole document, so a partial save is never returned as
        // a full one.
        if (!rows)
            return std::nullopt;
        writeText(json, table.name);
        json.StartArray();
        for (const RecordData& row : *rows)
            writeRow(json, table, row);
        json.EndArray();
    }
    json.EndObject();
    return text.GetString();
}

bool restoreCloudDocument(std::string_view text) {
    const JsonDocument document = JsonDocument::parse(text, "the cloud save");
    if (!isValid(document))
        return false;

    // Deletes and inserts of all tables stand or fall together; otherwise a failed insert could
    // leave a table emptied but not refilled.
    Transaction restore(Transaction::OnFailure::KeepMemory);
    for (const CloudTable& table : cloudTables())
        restoreTable(table, document[table.name]);
    if (!restore.commit())
        return false;
    // The old game may run for another frame, and a timer of its own may choose that one to save.
    SQLiteManager::instance().setWritesBlocked(true);
    return true;
}

} // namespace ferrowick
