#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where the game's files are, and whole-file access to them. Nothing here throws.
namespace engine::files {

/// The folder of the running program.
std::filesystem::path programFolder();

/// Where assets are looked for: "assets" beside the program's folder, unless it is set.
const std::filesystem::path& assetFolder();
void setAssetFolder(std::filesystem::path folder);

/// The full path of an asset; an absolute `name` is taken as it is.
std::filesystem::path assetPath(std::string_view name);
bool assetExists(std::string_view name);
std::string readAsset(std::string_view name);

/// The folder for saves. It ends in "/".
const std::string& writableFolder();
/// Creates the folder when it is missing; false when that fails.
bool setWritableFolder(const std::filesystem::path& folder);

/// Whether a new file can be made in the folder: it exists, is a folder, and may be written.
bool canCreateFilesIn(const std::filesystem::path& folder);

/// The file's bytes; empty when it is missing or unreadable.
std::string read(const std::filesystem::path& path);

/// Replaces the file so that, whenever the process or the machine stops, it holds all the old bytes or all the new.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine::files
