/*
 * Turns the macros of build_key_values.h into typed values, so that callers need no macro.
 */
#include "core/build_keys.h"

#include "build_key_values.h"

namespace ferrowick {

std::string_view dataFileKey() { return FERROWICK_DATA_FILE_KEY; }

std::string_view databaseKey() { return FERROWICK_DATABASE_KEY; }

std::array<std::uint32_t, 4> textureArchiveKey() { return {FERROWICK_TEXTURE_ARCHIVE_KEY}; }

} // namespace ferrowick
