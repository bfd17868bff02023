#pragma once

#include "content/hash.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::content {

/// One file of the content folder, read whole.
struct Source {
    std::string path; ///< Relative to the content folder, with forward slashes: "art/res/hud/dock.svg".
    std::string text;
    Hash hash; ///< Of the path and the text.

    /// The path without the leading folder and the extension: "res/hud/dock" below "art".
    std::string nameBelow(std::string_view folder) const;
    /// The file's name without any folder or extension: "dock".
    std::string baseName() const;
};

using SourceList = std::vector<const Source*>;

Hash hashOf(const SourceList& sources);

/// Every file below a folder, read once. Its sources keep their addresses and may be read from any thread.
class Sources {
public:
    /// Hidden files and editors' backups are left out; a folder that does not exist is empty.
    explicit Sources(const std::filesystem::path& folder);

    const Source* find(std::string_view path) const;
    /// The files at any depth below a folder ("" for all) whose names end in `ending`, sorted by path.
    SourceList below(std::string_view folder, std::string_view ending = {}) const;

private:
    std::map<std::string, Source, std::less<>> files_;
};

} // namespace ferrowick::content
