#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "game/database/record_data.h"

namespace ferrowick {

class Connection;
class FileLock;

enum class Database { GameData = 0, Save = 1, OlderSave = 2 };

/// The design tables and texts: the name is the same among the assets and in the writable folder.
inline constexpr std::string_view kGameDataFile = "gamedata";
inline constexpr std::string_view kSaveFile = "newsavedata";

/// A database that the game cannot do without is unusable. The message names the file and is meant for the player.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The only path from the game to its databases.
///
/// Statements are fixed texts; values are always bound. A file is opened at its first use and stays open. A write
/// outside a transaction is committed when the call returns. While a transaction is open, every write to the save and
/// every look-up in it is a part of it: after one failure no further write runs, and nothing is committed. Failures are
/// logged.
///
/// Game code opens transactions through `Transaction`.
class SQLiteManager : public Singleton<SQLiteManager, Lifetime::Application> {
public:
    SQLiteManager();
    ~SQLiteManager();

    /// Replaces the writable copy of the game data with the asset, in one step. When that fails, a usable older copy
    /// serves; with none, or when the copy is damaged, throws `DatabaseError`.
    void installGameData();

    /// Makes sure that the save's folder can be written, that the game holds the save's lock, that the save is not
    /// damaged, and that it can be read and written. Throws `DatabaseError`, leaving the file byte for byte as it is,
    /// when not; every write then fails until a later claim succeeds.
    void claimSave();

    /// Closes every file, dropping an unfinished transaction.
    void close();

    /// Runs a statement that writes.
    bool excute(Database kind, std::string_view statement, const SqlValues& values = {});

    /// The rows of a look-up; nothing when it failed, as opposed to no rows.
    std::optional<Rows> tryQuery(Database kind, std::string_view statement, const SqlValues& values = {});

    /// The rows of a look-up; none when it failed. Never let a write depend on this.
    Rows query(Database kind, std::string_view statement, const SqlValues& values = {});

    /// The columns of all rows of `query`, row after row.
    std::vector<Field> querySingle(Database kind, std::string_view statement, const SqlValues& values = {});

    /// The rows of a look-up that loading depends on. Throws `DatabaseError` when it fails.
    Rows require(Database kind, std::string_view statement, const SqlValues& values = {});

    /// Opens a transaction on the save, or joins the open one. Each call is matched by `commitTrans` or `rollBack`.
    void beginTrans();
    /// False when anything in the transaction has failed so far. Only the outermost call writes the file.
    bool commitTrans();
    /// Dooms the whole transaction; the outermost call undoes it.
    void rollBack();

    /// Calls `confirm` once what has been written so far is in the file: now, or when the open transaction commits.
    /// A transaction that fails drops it.
    void whenCommitted(std::function<void()> confirm);
    bool isInTransaction() const { return depth_ > 0; }

    /// How many writes have been asked for, whatever became of them.
    std::size_t getWriteCount() const { return writeCount_; }

    /// While blocked, every write fails. Claiming the save anew lifts the block.
    void setWritesBlocked(bool isBlocked) { areWritesBlocked_ = isBlocked; }

    /// Is asked before every statement on the save, a transaction's "COMMIT" included, and makes it fail by answering
    /// true.
    using FaultInjector = std::function<bool(std::string_view statement, bool isWrite)>;
    void setFaultInjector(FaultInjector injector) { faultInjector_ = std::move(injector); }

    /// An error that names the file of `kind`.
    static DatabaseError errorIn(Database kind, std::string_view reason);

private:
    static constexpr std::size_t kKindCount = 3;

    Connection* open(Database kind);
    bool copyGameData();
    void takeSave();
    void refuseIfDamaged(Database kind);
    std::optional<Rows> run(Database kind, std::string_view statement, const SqlValues& values, bool isWrite);
    bool isSaveMidTransaction() const;
    void endTrans();

    std::unique_ptr<FileLock> saveLock_;
    std::array<std::unique_ptr<Connection>, kKindCount> connections_;
    FaultInjector faultInjector_;
    std::vector<std::function<void()>> confirmations_;
    std::string lastError_;
    std::size_t writeCount_ = 0;
    int depth_ = 0;
    bool hasFailed_ = false;
    bool areWritesBlocked_ = false;
    bool isGameDataCopied_ = false;
};

} // namespace ferrowick
