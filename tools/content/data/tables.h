#pragma once

#include "content/job.h"

#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::content {

/// One table of the game-data database.
struct Table {
    struct Cell {
        std::string text;
        bool isText = false; ///< Stored as text even if it is empty or spells a number.
    };

    struct Row {
        Location where;
        std::vector<Cell> cells; ///< One for each column.
    };

    std::string name;
    Location where;
    std::vector<std::string> columns;
    std::vector<Row> rows;

    /// Empty if there is no such column.
    std::string_view text(const Row& row, std::string_view column) const;
    /// 0 unless the cell is a number.
    double number(const Row& row, std::string_view column) const;
};

/// Reads comma-separated values under a line of column names. Quotes follow RFC 4180; blank lines and those that begin
/// with # are skipped.
Table readTable(const Source& source);

} // namespace ferrowick::content
