#include "game/database/sqlite_manager.h"

#include <fmt/format.h>

#include <utility>

#include "core/build_keys.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "game/database/connection.h"
#include "game/database/file_lock.h"

namespace ferrowick {
namespace {

constexpr std::array<std::string_view, 3> kFileNames{kGameDataFile, kSaveFile, "savedata"};

std::size_t indexOf(Database kind) { return static_cast<std::size_t>(kind); }

std::string pathOf(Database kind) {
    return engine::files::writableFolder() + std::string(kFileNames.at(indexOf(kind)));
}

} // namespace

SQLiteManager::SQLiteManager() = default;

SQLiteManager::~SQLiteManager() = default;

DatabaseError SQLiteManager::errorIn(Database kind, std::string_view reason) {
    const char* what = kind == Database::GameData ? "game data" : "saved game";
    return DatabaseError(fmt::format("The {} \"{}\" cannot be used: {}.", what, pathOf(kind), reason));
}

void SQLiteManager::installGameData() {
    const bool isFresh = copyGameData();
    refuseIfDamaged(Database::GameData);
    if (require(Database::GameData, "SELECT name FROM sqlite_master LIMIT 1").empty())
        throw errorIn(Database::GameData, isFresh ? "it is empty" : "it could not be copied from the game's assets");
}

bool SQLiteManager::copyGameData() {
    connections_[indexOf(Database::GameData)].reset();
    isGameDataCopied_ = true;
    const std::string contents = engine::files::readAsset(kGameDataFile);
    if (!contents.empty() && engine::files::writeAtomically(pathOf(Database::GameData), contents))
        return true;
    engine::warn("Could not copy the game data to {}", pathOf(Database::GameData));
    return false;
}

void SQLiteManager::claimSave() {
    try {
        takeSave();
    } catch (const DatabaseError&) {
        // Whatever runs after a refusal, it writes nothing to a save that the game has not claimed.
        connections_[indexOf(Database::Save)].reset();
        saveLock_.reset();
        areWritesBlocked_ = true;
        throw;
    }
    areWritesBlocked_ = false;
}

void SQLiteManager::takeSave() {
    const std::string& folder = engine::files::writableFolder();
    // The journal of every write is a new file beside the save.
    if (!engine::files::canCreateFilesIn(folder))
        throw errorIn(Database::Save, fmt::format("its folder \"{}\" cannot be written to", folder));
    if (!saveLock_)
        saveLock_ = std::make_unique<FileLock>(pathOf(Database::Save) + ".lock");
    if (saveLock_->isHeldElsewhere())
        throw errorIn(Database::Save, "another copy of the game is using it");
    if (!saveLock_->isTaken()) {
        throw errorIn(Database::Save, fmt::format("its lock \"{}.lock\" cannot be taken ({})", pathOf(Database::Save),
                                                  saveLock_->getFailure()));
    }
    // Before anything writes: a write into a damaged file spreads the damage, and the player could no longer keep a
    // copy of it as it was.
    refuseIfDamaged(Database::Save);
    // Asking for the write lock proves the key, the file's mode and that no other program holds it, and changes
    // nothing.
    require(Database::Save, "BEGIN IMMEDIATE");
    require(Database::Save, "ROLLBACK");
}

void SQLiteManager::refuseIfDamaged(Database kind) {
    // One row of one column, whatever its name, for each problem found; "ok" alone for none.
    const auto report = tryQuery(kind, "PRAGMA quick_check");
    const auto textOf = [](const RecordData& row) {
        return row.getFields().empty() ? "" : row.getFields().front().value;
    };
    if (report && report->size() == 1 && textOf(report->front()) == "ok")
        return;
    const Connection* connection = connections_[indexOf(kind)].get();
    // A file that another program has locked, say, is not damaged.
    if (!report && !(connection && connection->hasFoundDamage()))
        throw errorIn(kind, lastError_);
    if (report) {
        for (const RecordData& problem : *report)
            engine::warn("{} is damaged: {}", pathOf(kind), textOf(problem));
    }
    const std::string damage = report ? "it is damaged" : fmt::format("it is damaged ({})", lastError_);
    throw errorIn(kind, damage + ". It has been left as it is, so that a copy can be kept");
}

void SQLiteManager::close() {
    for (auto& connection : connections_)
        connection.reset();
    saveLock_.reset();
    hasFailed_ = isInTransaction();
}

Connection* SQLiteManager::open(Database kind) {
    if (indexOf(kind) >= kKindCount)
        return nullptr;
    // Whoever reads first, it never reads a copy left by an older version of the game.
    if (kind == Database::GameData && !isGameDataCopied_)
        copyGameData();

    auto& connection = connections_[indexOf(kind)];
    if (!connection)
        connection = std::make_unique<Connection>(pathOf(kind), kind == Database::OlderSave ? "" : databaseKey());
    return connection.get();
}

std::optional<Rows> SQLiteManager::run(Database kind, std::string_view statement, const SqlValues& values,
                                       bool isWrite) {
    const bool isSave = kind == Database::Save;
    Connection* connection = open(kind);
    if (!connection) {
        lastError_ = "no such database";
    } else if (isSave && faultInjector_ && faultInjector_(statement, isWrite)) {
        lastError_ = "injected fault";
    } else if (auto rows = connection->run(statement, values)) {
        return rows;
    } else {
        lastError_ = connection->getError();
    }
    engine::warn("Database error ({}) in: {}", lastError_, statement);
    if (isSave && isInTransaction())
        hasFailed_ = true;
    return std::nullopt;
}

bool SQLiteManager::excute(Database kind, std::string_view statement, const SqlValues& values) {
    if (kind == Database::Save) {
        ++writeCount_;
        if (isInTransaction() && areWritesBlocked_)
            hasFailed_ = true;
        if (hasFailed_ || areWritesBlocked_)
            return false;
        // The file's transaction starts with the first write, so one that only looks costs nothing.
        if (isInTransaction() && !isSaveMidTransaction() && !run(kind, "BEGIN", {}, false))
            return false;
    }
    return run(kind, statement, values, true).has_value();
}

std::optional<Rows> SQLiteManager::tryQuery(Database kind, std::string_view statement, const SqlValues& values) {
    return run(kind, statement, values, false);
}

Rows SQLiteManager::query(Database kind, std::string_view statement, const SqlValues& values) {
    return tryQuery(kind, statement, values).value_or(Rows());
}

std::vector<Field> SQLiteManager::querySingle(Database kind, std::string_view statement, const SqlValues& values) {
    std::vector<Field> fields;
    for (const RecordData& row : query(kind, statement, values))
        fields.insert(fields.end(), row.getFields().begin(), row.getFields().end());
    return fields;
}

Rows SQLiteManager::require(Database kind, std::string_view statement, const SqlValues& values) {
    auto rows = tryQuery(kind, statement, values);
    if (!rows)
        throw errorIn(kind, lastError_);
    return std::move(*rows);
}

void SQLiteManager::beginTrans() { ++depth_; }

bool SQLiteManager::commitTrans() {
    if (depth_ == 1 && !hasFailed_ && isSaveMidTransaction())
        run(Database::Save, "COMMIT", {}, true);
    const bool isSound = !hasFailed_;
    endTrans();
    return isSound;
}

void SQLiteManager::rollBack() {
    hasFailed_ = true;
    endTrans();
}

void SQLiteManager::whenCommitted(std::function<void()> confirm) {
    if (isInTransaction())
        confirmations_.push_back(std::move(confirm));
    else
        confirm();
}

void SQLiteManager::endTrans() {
    if (--depth_ > 0)
        return;
    for (const auto& confirm : std::exchange(confirmations_, {})) {
        if (!hasFailed_)
            confirm();
    }
    hasFailed_ = false;
    auto& save = connections_[indexOf(Database::Save)];
    // Should even the roll-back fail, closing the file undoes the transaction.
    if (isSaveMidTransaction() && !save->run("ROLLBACK"))
        save.reset();
}

bool SQLiteManager::isSaveMidTransaction() const {
    const auto& save = connections_[indexOf(Database::Save)];
    return save && save->isInTransaction();
}

} // namespace ferrowick
