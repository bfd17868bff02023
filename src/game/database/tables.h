#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/database/record_data.h"
#include "game/database/sqlite_manager.h"

/// Loads and stores any record from its column lists (columns.h).
///
/// The loaders throw `DatabaseError` when a table cannot be read, so a failure is never taken for "no row". The writers
/// join the open transaction.
namespace ferrowick {

inline constexpr std::string_view kKeyColumn = "Id";

/// The statements that write one row of a save table. All three take the row's values in the order of its columns.
struct RowStatements {
    RowStatements(std::string_view table, const std::vector<std::string_view>& columns);

    std::string insert;
    std::string update; ///< Of the row with the same key; of every row when the record has no key.
    std::string store;  ///< Inserts or updates.
};

/// The rows of a table; `clause` is a fixed text that follows its name.
Rows loadRows(Database kind, std::string_view table, std::string_view clause = "ORDER BY rowid",
              const SqlValues& values = {});

/// A design table that lists, for each owner, rows of another table.
struct Link {
    std::string_view table;
    std::string_view ownerColumn;
    std::string_view targetColumn;
};

/// The rows of `targetTable` that `link` lists for `owner`, in the link's order, each followed by the link's own
/// columns.
Rows loadLinkedRows(std::string_view targetTable, const Link& link, const SqlValue& owner);

template <class Table, class Record>
std::vector<std::string_view> columnNames() {
    std::vector<std::string_view> names;
    Table::template forEachColumn<Record>([&](std::string_view name, auto, auto) { names.push_back(name); });
    return names;
}

/// Sets the fields whose columns the row has.
template <class Table, class Record>
void readColumns(Record& record, const RecordData& row) {
    Table::template forEachColumn<Record>([&](std::string_view name, auto getter, auto setter) {
        using Type = std::remove_cvref_t<decltype((record.*getter)())>;
        if (row.isHasMember(name))
            (record.*setter)(row.get<Type>(name));
    });
}

template <class Record, class Table = typename Record::DesignTable>
Record recordFrom(const RecordData& row) {
    Record record;
    readColumns<Table>(record, row);
    return record;
}

template <class Record, class Table = typename Record::DesignTable>
std::vector<Record> recordsFrom(const Rows& rows) {
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const RecordData& row : rows)
        records.push_back(recordFrom<Record, Table>(row));
    return records;
}

template <class Record>
std::vector<Record> loadDesign(std::string_view clause = "ORDER BY rowid", const SqlValues& values = {}) {
    return recordsFrom<Record>(loadRows(Database::GameData, Record::DesignTable::kName, clause, values));
}

template <class Record>
std::vector<Record> loadSaved(std::string_view clause = "ORDER BY rowid", const SqlValues& values = {}) {
    using Table = typename Record::SaveTable;
    return recordsFrom<Record, Table>(loadRows(Database::Save, Table::kName, clause, values));
}

/// The design records that `link` lists for `owner`; `finish(record, row)` takes over the link's own columns.
template <class Record, class Finish>
std::vector<Record> loadLinked(const Link& link, const SqlValue& owner, Finish finish) {
    std::vector<Record> records;
    for (const RecordData& row : loadLinkedRows(Record::DesignTable::kName, link, owner))
        finish(records.emplace_back(recordFrom<Record>(row)), row);
    return records;
}

template <class Record>
std::vector<Record> loadLinked(const Link& link, const SqlValue& owner) {
    return recordsFrom<Record>(loadLinkedRows(Record::DesignTable::kName, link, owner));
}

/// Gives the record's saved fields, its key aside, the values that they have in `source`.
template <class Record>
void copyProgress(const Record& source, Record& record) {
    Record::SaveTable::template forEachColumn<Record>([&](std::string_view name, auto getter, auto setter) {
        if (name != kKeyColumn)
            (record.*setter)((source.*getter)());
    });
}

/// The first record whose `getter` gives `wanted`; null when there is none.
template <class Record, class Getter, class Value>
Record* findBy(std::vector<Record>& records, Getter getter, const Value& wanted) {
    const auto found = std::ranges::find(records, wanted, getter);
    return found == records.end() ? nullptr : &*found;
}

template <class Record, class Id>
Record* findById(std::vector<Record>& records, const Id& id) {
    return findBy(records, &Record::getId, id);
}

/// Lays the save's rows over the design records with the same ids, in place. A record without a row gets the progress
/// of a new game, and a row without a record is left alone. `visit(record, hasRow)` follows each record.
template <class Record, class Visit>
void layOverProgress(std::vector<Record>& records, Visit visit) {
    std::vector<Record> saved = loadSaved<Record>();
    const Record untouched;
    for (Record& record : records) {
        const Record* progress = findById(saved, record.getId());
        copyProgress(progress ? *progress : untouched, record);
        visit(record, progress != nullptr);
    }
}

template <class Record>
void layOverProgress(std::vector<Record>& records) {
    layOverProgress(records, [](const Record&, bool) {});
}

template <class Record>
bool writeRow(std::string RowStatements::*statement, const Record& record) {
    using Table = typename Record::SaveTable;
    static const RowStatements kStatements(Table::kName, columnNames<Table, Record>());
    SqlValues values;
    Table::template forEachColumn<Record>(
        [&](std::string_view, auto getter, auto) { values.emplace_back((record.*getter)()); });
    return SQLiteManager::instance().excute(Database::Save, kStatements.*statement, values);
}

template <class Record>
bool insertRow(const Record& record) {
    return writeRow(&RowStatements::insert, record);
}

/// Changes nothing when the row is missing.
template <class Record>
bool updateRow(const Record& record) {
    return writeRow(&RowStatements::update, record);
}

template <class Record>
bool storeRow(const Record& record) {
    return writeRow(&RowStatements::store, record);
}

/// Runs a statement that writes to the save.
bool writeSave(std::string_view statement, const SqlValues& values = {});

} // namespace ferrowick
