#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::content {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folders on the way, and lets no reader in any process see a half-written file. Throws on failure.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The relative paths of all files below a folder, without hidden files and editors' backups.
std::vector<std::string> listFiles(const std::filesystem::path& folder);

/// A folder of its own for tools that work only on files; it goes away with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace ferrowick::content
