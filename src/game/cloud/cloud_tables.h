#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/database/record_data.h"

namespace ferrowick {

enum class CloudType { Int, Int64, Float, Bool, Text };

/// A column of the save that travels in the cloud document, under its own name.
struct CloudColumn {
    std::string_view name;
    CloudType type;
    /// What a row of the document that lacks the column stands for.
    SqlValue fallback;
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
};

/// The whole format of the cloud document: its members and theirs, in the order in which they are written.
std::span<const CloudTable> cloudTables();

} // namespace ferrowick
