/*
 * Builds one SQLite file from the CSV tables and the text files. The sources become Table objects,
 * each table becomes a script of CREATE and INSERT statements, and the scripts run in one
 * transaction on a keyed database in a scratch folder. The bytes of that file are then read back
 * and written as the output.
 */
#include "content/data/database.h"

#include "content/data/table_rules.h"
#include "content/data/tables.h"
#include "content/data/texts.h"
#include "content/disk.h"
#include "content/yaml.h"
#include "core/build_keys.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

namespace ferrowick::content {

namespace {

const std::string kDatabaseFile = "gamedata";

// Doubles the mark inside the text, as SQL asks: it's becomes 'it''s'. The same function serves
// names with double quotes and values with single ones.
std::string quote(std::string_view text, char mark) {
    std::string quoted(1, mark);
    for (const char letter : text)
        quoted.append(letter == mark ? 2 : 1, letter);
    return quoted + mark;
}

/// The columns have no declared types, so each cell keeps the type of its literal.
std::string literalOf(const Table::Cell& cell) {
    if (!cell.isText && cell.text.empty())
        return "NULL";
    // A cell marked as text is quoted even if it looks like a number, so a text 12 is stored as
    // '12' and a plain 12 as a number. An empty text cell becomes '' and not NULL.
    return !cell.isText && parseNumber(cell.text) ? cell.text : quote(cell.text, '\'');
}

std::string scriptOf(const Table& table) {
    const std::string name = quote(table.name, '"');
    std::vector<std::string> parts;
    for (const std::string& column : table.columns)
        parts.push_back(quote(column, '"'));
    std::string script = fmt::format("CREATE TABLE {} ({});", name, fmt::join(parts, ","));
    for (const Table::Row& row : table.rows) {
        parts.clear();
        for (const Table::Cell& cell : row.cells)
            parts.push_back(literalOf(cell));
        script += fmt::format("INSERT INTO {} VALUES ({});", name, fmt::join(parts, ","));
    }
    return script;
}

std::string databaseOf(const std::vector<Table>& tables) {
    // Declared before the connection, so the folder is destroyed after the database is closed.
    const ScratchFolder folder;
    const std::filesystem::path path = folder.path() / kDatabaseFile;
    sqlite3* opened = nullptr;
    sqlite3_open(path.c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    const auto run = [&](const std::string& script, const Location& where) {
        if (sqlite3_exec(opened, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw SourceError(where, sqlite3_errmsg(opened));
    };
    // The key must be set before anything touches the database, and SQLite does not let
    // synchronous change inside a transaction, so BEGIN stands last.
    run(fmt::format("PRAGMA key = {}; PRAGMA synchronous = OFF; BEGIN;", quote(databaseKey(), '\'')), {"tables"});
    for (const Table& table : tables)
        run(scriptOf(table), table.where);
    run("COMMIT;", {"tables"});
    // Before the commit the rows may exist only in SQLite's cache, so the file is read after it.
    return readFile(path).value();
}

void compileDatabase(const SourceList& tableFiles, const SourceList& textFiles, Output& output) {
    std::vector<Table> tables;
    output.attempt([&] { tables.push_back(compileTexts(textFiles, output)); });
    for (const Source* file : tableFiles)
        output.attempt([&] { linkAndCheck(tables.emplace_back(readTable(*file)), output); });
    output.write(kDatabaseFile, databaseOf(tables), {"tables"});
}

} // namespace

// Everything goes into one file, so a change to any table or text rebuilds the whole. The key is
// part of the hash because the stored bytes depend on it too.
Jobs planDatabase(const Sources& sources) {
    const SourceList tables = sources.below("tables", ".csv");
    const SourceList texts = sources.below("text", ".txt");
    return {{"tables", hashOf(tables).add(hashOf(texts)).add(databaseKey()),
             [tables, texts](Output& output) { compileDatabase(tables, texts, output); }}};
}

} // namespace ferrowick::content
