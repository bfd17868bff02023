#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The keys of the shipped files. They are build settings (cmake/Keys.cmake) and must never be logged or shown.

namespace ferrowick {

/// The key of the encrypted JSON data files.
std::string_view dataFileKey();

/// The key of the game-data database and of the save.
std::string_view databaseKey();

/// The key of the texture archives.
std::array<std::uint32_t, 4> textureArchiveKey();

} // namespace ferrowick
