#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

/// The pieces between the delimiters. An empty delimiter gives the whole text as the only piece.
std::vector<std::string> split(std::string_view text, std::string_view delimiter, bool keepEmpty);

/// Replaces the first occurrence, and tells whether there was one.
bool replace(std::string& text, std::string_view search, std::string_view replacement);

/// These change ASCII letters only, which leaves UTF-8 intact.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

} // namespace ferrowick
