#pragma once

#include "content/yaml.h"

#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::content {

/// The text without the blanks around it.
std::string_view trim(std::string_view text);

/// The trimmed parts between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Rejects all but "#RRGGBB" and "#RRGGBBAA".
void checkColor(const Yaml& value);

/// The `name` of each row of a table, for Yaml::choice.
template <class Table>
std::vector<std::string> namesOf(const Table& table) {
    std::vector<std::string> names;
    names.reserve(std::size(table));
    for (const auto& row : table)
        names.emplace_back(row.name);
    return names;
}

/// The row of a table that the value names; `what` says what kind of name it is.
template <class Table>
const auto& rowNamed(const Table& table, const Yaml& name, std::string_view what) {
    return table[name.choice(namesOf(table), what)];
}

} // namespace ferrowick::content
