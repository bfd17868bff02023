/*
 * Reads the content folder into a map sorted by path, from which find() and below() hand out
 * pointers that stay valid as long as the map does.
 */
#include "content/sources.h"

#include "content/disk.h"

namespace ferrowick::content {

namespace fs = std::filesystem;

std::string Source::nameBelow(std::string_view folder) const {
    // The extra 1 skips the slash after the folder: "art" drops four characters of
    // "art/res/hud/dock.svg". The path must lie below the folder.
    return fs::path(path.substr(folder.empty() ? 0 : folder.size() + 1)).replace_extension().generic_string();
}

std::string Source::baseName() const { return fs::path(path).stem().string(); }

Hash hashOf(const SourceList& sources) {
    Hash hash;
    for (const Source* source : sources)
        hash.add(source->hash);
    return hash;
}

Sources::Sources(const fs::path& folder) {
    for (const std::string& path : listFiles(folder)) {
        Source source{path, readFile(folder / path).value_or(""), {}};
        source.hash.add(source.path).add(source.text);
        files_.emplace(path, std::move(source));
    }
}

const Source* Sources::find(std::string_view path) const {
    const auto found = files_.find(path);
    return found == files_.end() ? nullptr : &found->second;
}

SourceList Sources::below(std::string_view folder, std::string_view ending) const {
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + '/';
    SourceList found;
    // Paths with a common prefix are neighbours in the sorted map, so the scan can stop at the
    // first mismatch.
    for (auto file = files_.lower_bound(prefix); file != files_.end() && file->first.starts_with(prefix); ++file)
        if (file->first.ends_with(ending))
            found.push_back(&file->second);
    return found;
}

} // namespace ferrowick::content
