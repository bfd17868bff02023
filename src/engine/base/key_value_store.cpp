/*
 * Keeps texts under keys in one property list, with the file as the only state: a getter parses it
 * anew, and a setter parses it, changes one entry and writes everything back. Flags are stored as
 * the texts "true" and "false".
 */
#include "engine/base/key_value_store.h"

#include "engine/base/cipher.h"
#include "engine/base/files.h"
#include "engine/base/value.h"

namespace engine::store {
namespace {

std::string storePath() { return files::writableFolder() + "preferences.plist"; }

Value load() { return parsePropertyList(files::read(storePath())); }

} // namespace

// The fallback serves only an absent key; a stored "1" reads as false even when the fallback is
// true.
bool getBool(std::string_view key, bool fallback) { return getString(key, fallback ? "true" : "false") == "true"; }

bool setBool(std::string_view key, bool value) { return setString(key, value ? "true" : "false"); }

// Keys and values are stored as Base64, because XML cannot carry every text.
std::string getString(std::string_view key, std::string_view fallback) {
    const Value stored = load()[encodeBase64(key)];
    return stored.isNull() ? std::string(fallback) : decodeBase64(stored.asString());
}

bool setString(std::string_view key, std::string_view value) {
    ValueMap entries = load().asMap();
    entries[encodeBase64(key)] = encodeBase64(value);
    return files::writeAtomically(storePath(), writePropertyList(std::move(entries)));
}

} // namespace engine::store
