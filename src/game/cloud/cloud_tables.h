#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "game/database/record_data.h"

namespace ferrowick {

enum class CloudType { Int, Int64, Float, Bool, Text };

/// What a document's value does when it lies above the most that its column takes.
enum class CloudExcess {
    /// It refuses the document.
    Refuses,
    /// It comes in as that most: a balance that the save cannot hold exactly.
    IsCapped,
};

/// How many ids of the game data a value names.
enum class CloudIds {
    One,
    /// One, or none with an empty text.
    OneOrNone,
    /// Any number, with commas between them.
    List,
};

/// A column of the save that travels in the cloud document, under its own name.
struct CloudColumn {
    std::string_view name;
    CloudType type;
    /// What a row of the document that lacks the column stands for.
    SqlValue fallback;

    /// The numbers that the game can use, for a number; a document with any other is refused.
    std::int64_t least = std::numeric_limits<std::int64_t>::min();
    std::int64_t most = std::numeric_limits<std::int64_t>::max();
    CloudExcess excess = CloudExcess::Refuses;
    /// The table of the game data that must have a row with this value as its `Id`, if any.
    std::string_view names = {};
    CloudIds ids = CloudIds::One;

    CloudColumn within(std::int64_t low, std::int64_t high, CloudExcess above = CloudExcess::Refuses) const {
        CloudColumn column = *this;
        column.least = low;
        column.most = high;
        column.excess = above;
        return column;
    }
    CloudColumn naming(std::string_view table, CloudIds count = CloudIds::One) const {
        CloudColumn column = *this;
        column.names = table;
        column.ids = count;
        return column;
    }
};

/// How the rows of the document get back into a table.
enum class CloudRestore {
    /// They take the place of all the table's rows.
    Replace,
    /// They overwrite the table's one row, which keeps its id and the columns that do not travel.
    Update,
    /// The same, but an empty array deletes the row, so that the game starts it afresh.
    UpdateOrDelete,
    /// The save has no such table. The document keeps an empty array in its place.
    Absent,
};

struct CloudTable {
    std::string_view name;
    CloudRestore restore;
    std::vector<CloudColumn> columns = {};
    /// A row's "Level" may not pass the "MaxLevel" that the game data gives the row that its "Id" names.
    bool hasDesignedLevels = false;
};

/// The whole format of the cloud document: its members and theirs, in the order in which they are written.
std::span<const CloudTable> cloudTables();

} // namespace ferrowick
