#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/database/record_data.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ferrowick {

/// One open database file and its prepared statements.
///
/// Opening and keying a file costs hundreds of times more than a write, so a connection is kept, and each statement
/// text is compiled once.
class Connection {
public:
    /// Creates the file when it is missing. An empty key means a plain file. A wrong key shows at the first statement.
    Connection(const std::string& path, std::string_view key);

    /// Runs one statement and gives its rows; nothing when it fails.
    std::optional<Rows> run(std::string_view statement, const SqlValues& values = {});

    bool isInTransaction() const;

    /// Why the last failed statement failed.
    const std::string& getError() const { return error_; }

    /// Whether the last failed statement failed because the file is damaged or is no database under this key.
    bool hasFoundDamage() const { return hasFoundDamage_; }

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(std::string_view statement);

    std::unique_ptr<sqlite3, Release> database_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> statements_;
    std::string error_;
    bool hasFoundDamage_ = false;
};

} // namespace ferrowick
