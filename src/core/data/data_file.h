#pragma once

#include "core/data/json.h"
#include "core/singleton.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace ferrowick {

/// The envelope of the encrypted data files: Base64 around XXTEA around the text and its length.
struct CoreUtils {
    /// Empty when the text holds no Base64; the text itself when it was not encrypted under this key.
    static std::string decrypt(std::string_view text, std::string_view key);
    static std::string encrypt(std::string_view text, std::string_view key);
};

/// Reads and parses a JSON asset, whether it is plain or encrypted under the data-file key.
/// A missing or malformed file is logged, unless `complaint` says otherwise, and gives a document whose root is
/// missing.
JsonDocument readDataFile(const std::string& path, engine::Complaint complaint = engine::Complaint::Logged);

/// Writes a data file for the authoring tools. An asset of a development build is redirected from the build's
/// output, which the next build overwrites, to the project's "Resources". False when it cannot be written.
bool writeAuthoredFile(const std::string& path, std::string_view text);
/// Whether the asset is found in a development build's output, from which `writeAuthoredFile` redirects it.
bool isInBuildOutput(const std::string& path);

/// Parsed data files by full path. All units of a kind share their files, and units are made all through a battle,
/// so each file is read once; so is a missing one. The values stay valid as long as the cache.
class DataFileCache {
public:
    JsonValue load(const std::string& path);

private:
    std::unordered_map<std::string, JsonDocument> byFullPath_;
    std::unordered_map<std::string, JsonValue> byGivenPath_; ///< Spares resolving a name again.
};

/// The skills' trigger files and component files.
class SkillManager : public Singleton<SkillManager, Lifetime::Application> {
public:
    JsonValue addSkill(const std::string& path) { return files_.load(path); }

private:
    DataFileCache files_;
};

/// The state-machine files.
class FSMManager : public Singleton<FSMManager, Lifetime::Application> {
public:
    JsonValue addFSMControler(const std::string& path) { return files_.load(path); }

private:
    DataFileCache files_;
};

} // namespace ferrowick
