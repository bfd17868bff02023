# The keys of the shipped files. The game and the content compiler both read them through core/build_keys.h.
# Saves are encrypted with the database key: a build with another one cannot open them.

set(FERROWICK_DATA_FILE_KEY "plomvatiberuxo" CACHE STRING "Key of the encrypted data files")
set(FERROWICK_DATABASE_KEY "tofvembauk3x" CACHE STRING "Key of the game-data database and the save")
set(FERROWICK_TEXTURE_ARCHIVE_KEY "0x5c1e7a93, 0xd40b6f28, 0x8e72c5b1, 0x37a9e04d"
    CACHE STRING "Key of the texture archives: four 32-bit numbers")

# A generated header rather than compiler options, which would show in build logs.
set(FERROWICK_KEY_DIR ${PROJECT_BINARY_DIR}/keys)
file(CONFIGURE OUTPUT ${FERROWICK_KEY_DIR}/build_key_values.h @ONLY CONTENT [[
#define FERROWICK_DATA_FILE_KEY R"key(@FERROWICK_DATA_FILE_KEY@)key"
#define FERROWICK_DATABASE_KEY R"key(@FERROWICK_DATABASE_KEY@)key"
#define FERROWICK_TEXTURE_ARCHIVE_KEY @FERROWICK_TEXTURE_ARCHIVE_KEY@
]])
