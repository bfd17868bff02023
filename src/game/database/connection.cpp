/*
 * Wraps SQLite so that a caller passes a statement with its values and gets all rows as text, or
 * nothing. The constructor opens and keys the file; `run` then fetches the compiled statement,
 * binds, steps through the rows, notes an error and resets the statement for its next use. After a
 * failed opening there is no database, and each `run` gives nothing while the error stays.
 */
#include "game/database/connection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <utility>

namespace ferrowick {
namespace {

int bind(sqlite3_stmt* statement, int position, std::int64_t integer) {
    return sqlite3_bind_int64(statement, position, integer);
}

int bind(sqlite3_stmt* statement, int position, double real) { return sqlite3_bind_double(statement, position, real); }

int bind(sqlite3_stmt* statement, int position, const std::string& text) {
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text must outlive the
    // stepping. `run` clears the bindings before its caller's values can go away.
    return sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

bool bindAll(sqlite3_stmt* statement, const SqlValues& values) {
    int position = 0;
    for (const SqlValue& value : values) {
        // SQLite counts placeholders from 1, hence the increment before use.
        const auto bindNext = [&](const auto& held) { return bind(statement, ++position, held); };
        if (std::visit(bindNext, value.value) != SQLITE_OK)
            return false;
    }
    return true;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // SQLite's own text for a large balance is "1.0e+15", which would read as 1.
    if (sqlite3_column_type(statement, column) == SQLITE_FLOAT) {
        // A whole 1e15 becomes "1000000000000000.0"; 2.5 keeps SQLite's own text.
        const double real = sqlite3_column_double(statement, column);
        if (std::isfinite(real) && real == std::trunc(real))
            return fmt::format("{:.1f}", real);
    }
    // The text has to be fetched before its length, because fetching may convert the value and
    // change the byte count. NULL gives a null pointer and so an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

RecordData currentRow(sqlite3_stmt* statement) {
    const int count = sqlite3_column_count(statement);
    std::vector<Field> fields;
    fields.reserve(count);
    for (int column = 0; column < count; ++column)
        fields.push_back({sqlite3_column_name(statement, column), columnText(statement, column)});
    return RecordData(std::move(fields));
}

} // namespace

void Connection::Release::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

void Connection::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Connection::Connection(const std::string& path, std::string_view key) {
    sqlite3* handle = nullptr;
    int status = sqlite3_open(path.c_str(), &handle);
    // SQLite usually hands out a handle even when opening fails, and that one must be closed too,
    // so it is owned before the status is looked at.
    database_.reset(handle);
    if (status == SQLITE_OK && !key.empty())
        status = sqlite3_key(handle, key.data(), static_cast<int>(key.size()));
    if (status != SQLITE_OK) {
        error_ = sqlite3_errstr(status);
        database_.reset();
        return;
    }
    // Saving happens between two frames, so it doesn't wait for the disk; a crash of the game still loses nothing.
    run("PRAGMA synchronous = off");
}

std::optional<Rows> Connection::run(std::string_view statement, const SqlValues& values) {
    if (!database_)
        return std::nullopt;

    Rows rows;
    // Starts as a failure, so a statement that cannot be compiled or bound ends like one that
    // fails while running.
    int status = SQLITE_ERROR;
    sqlite3_stmt* prepared = prepare(statement);
    if (prepared && bindAll(prepared, values)) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
            rows.push_back(currentRow(prepared));
    }
    if (status != SQLITE_DONE) {
        // The error must be read before the reset below, since a later call on the same database
        // can replace it.
        error_ = sqlite3_errmsg(database_.get());
        // The low byte is the primary code: the extended code 779, a corrupt index, becomes 11,
        // which is SQLITE_CORRUPT.
        const int primary = sqlite3_errcode(database_.get()) & 0xff;
        hasFoundDamage_ = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }
    if (prepared) {
        // Without the reset a cached statement could stay active and keep its lock on the file.
        sqlite3_reset(prepared);
        sqlite3_clear_bindings(prepared);
    }
    if (status != SQLITE_DONE)
        return std::nullopt;
    return rows;
}

bool Connection::isInTransaction() const { return database_ && sqlite3_get_autocommit(database_.get()) == 0; }

sqlite3_stmt* Connection::prepare(std::string_view statement) {
    if (const auto known = statements_.find(statement); known != statements_.end())
        return known->second.get();

    sqlite3_stmt* prepared = nullptr;
    // Compiles only the first statement in the text; anything after it is ignored. A failed
    // compilation is not kept, so the next call tries again.
    sqlite3_prepare_v2(database_.get(), statement.data(), static_cast<int>(statement.size()), &prepared, nullptr);
    if (prepared)
        statements_[std::string(statement)].reset(prepared);
    return prepared;
}

} // namespace ferrowick
