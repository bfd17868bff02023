/*
 * Reads assets that may be plain JSON or wrapped in encryption, and keeps the parsed documents.
 * DataFileCache::load goes through readDataFile, which takes off envelopes with CoreUtils::decrypt
 * until the text looks like JSON. Writing does not touch the cache, so a file that was loaded
 * before keeps its old values there.
 */
#include "core/data/data_file.h"

#include "core/build_keys.h"
#include "core/text/strings.h"
#include "engine/base/cipher.h"
#include "engine/base/files.h"

namespace ferrowick {
namespace {

/// Wave files are encrypted twice.
constexpr int kMostEnvelopes = 2;

constexpr std::string_view kBuildOutput = "build/dev/assets";
constexpr std::string_view kSources = "Resources";

// Without a zero byte find gives npos, and substr then returns the whole text.
std::string_view upToZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

bool isPlainJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

} // namespace

std::string CoreUtils::decrypt(std::string_view text, std::string_view key) {
    const std::string bytes = engine::decodeBase64(upToZeroByte(text));
    if (bytes.empty())
        return {};
    const auto plain = engine::decryptXxtea(bytes, key);
    return std::string(plain ? upToZeroByte(*plain) : text);
}

std::string CoreUtils::encrypt(std::string_view text, std::string_view key) {
    return engine::encodeBase64(engine::encryptXxtea(text, key));
}

JsonDocument readDataFile(const std::string& path, engine::Complaint complaint) {
    std::string text = engine::files::readAsset(path);
    // A plain file takes no round and a file wrapped once takes one. What is still not JSON after
    // the last round goes to the parser as it stands.
    for (int envelope = 0; envelope < kMostEnvelopes && !isPlainJson(text); ++envelope)
        text = CoreUtils::decrypt(text, dataFileKey());
    return JsonDocument::parse(text, path, complaint);
}

bool writeAuthoredFile(const std::string& path, std::string_view text) {
    std::string target = engine::files::assetPath(path).string();
    // For example, "build/dev/assets/a.json" becomes "Resources/a.json".
    replace(target, kBuildOutput, kSources);
    return engine::files::writeAtomically(target, text);
}

bool isInBuildOutput(const std::string& path) {
    return engine::files::assetExists(path) &&
           engine::files::assetPath(path).string().find(kBuildOutput) != std::string::npos;
}

JsonValue DataFileCache::load(const std::string& path) {
    if (path.empty())
        return {};
    if (const auto known = byGivenPath_.find(path); known != byGivenPath_.end())
        return known->second;

    // lexically_normal folds spellings such as "a/../b.json" and "b.json" into one key, so they
    // share a document.
    const auto [entry, isNew] = byFullPath_.try_emplace(engine::files::assetPath(path).lexically_normal().string());
    if (isNew)
        entry->second = readDataFile(path);
    // The value points into the stored document, which unordered_map keeps in place when it grows.
    return byGivenPath_[path] = entry->second.root();
}

} // namespace ferrowick
