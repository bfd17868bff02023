#pragma once

#include <string>
#include <string_view>

/// A few flags and texts that outlive the process, kept in one file of the writable folder. Any text is a safe key.
/// Every call goes to the file, so it suits what is asked rarely; a setter tells whether the value is stored.
namespace engine::store {

bool getBool(std::string_view key, bool fallback = false);
bool setBool(std::string_view key, bool value);

std::string getString(std::string_view key, std::string_view fallback = {});
bool setString(std::string_view key, std::string_view value);

} // namespace engine::store
