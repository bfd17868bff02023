#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text. Each byte that belongs to no valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

/// The text in capitals, for the Latin (with Vietnamese) and Cyrillic alphabets, whatever the locale.
std::string toCapitals(std::string_view text);

} // namespace engine
