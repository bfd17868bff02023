#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string encodeBase64(std::string_view bytes);

/// Skips every character outside the alphabet, so any text decodes to something.
std::string decodeBase64(std::string_view text);

/// XXTEA over the little-endian words of `bytes`, followed by one word that holds their length.
/// The key is cut or zero-padded to 16 bytes. No bytes give no bytes.
std::string encryptXxtea(std::string_view bytes, std::string_view key);

/// Nothing when the length word does not fit the data: the key is wrong or the bytes were never encrypted.
std::optional<std::string> decryptXxtea(std::string_view bytes, std::string_view key);

} // namespace engine
