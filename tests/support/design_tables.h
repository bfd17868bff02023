#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace ferrowick::test {

struct DesignTable {
    std::string_view name;
    std::vector<std::string_view> columns;
};

/// Every table of the game data, with the columns that the game reads.
std::vector<DesignTable> designTables();

/// Writes a game-data file that has every table, and only the rows that `inserts`, statements ended by ";", put in.
void writeGameData(const std::filesystem::path& file, std::string_view inserts);

} // namespace ferrowick::test
