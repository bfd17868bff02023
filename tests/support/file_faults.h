#pragma once

#include <filesystem>
#include <functional>

namespace ferrowick::test {

/// A file layer under every database connection of the tests, over the system's own. It passes everything through,
/// except that, when armed, it counts the writes, truncations and syncs of one database file and of its journal, and
/// the journal's deletion, which commits, and makes the Nth fail, as a full or failing disk would. The database
/// itself then meets the fault in the middle of its page and journal writes, where no statement-level fault reaches.
///
/// It is installed before the first test, so that every connection runs over it.
class FileFaults {
public:
    static void install();

    /// Counts the operations on `database` and its journal from now on. At the `ordinal`th, counted from 1, it calls
    /// `reached`, which may end the process, and fails the operation.
    static void arm(const std::filesystem::path& database, int ordinal, std::function<void()> reached = {});
    static void disarm();

    /// Whether an operation has failed since it was armed.
    static bool hasFailed();
};

} // namespace ferrowick::test
