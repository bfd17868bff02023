/*
 * Implements an SQLite VFS on top of the system's default one that can make one chosen file
 * operation fail. Opening a file gives it this layer's method table, whose functions forward to
 * the lower layer's file. Writes, truncations, syncs and deletions first ask `strikes`, which
 * counts down in the one shared Arming. The layer must be installed before the connections it
 * should cover are opened.
 */
#include "support/file_faults.h"

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <utility>

namespace ferrowick::test {
namespace {

// The fault being waited for. A `remaining` of zero or less means that nothing is armed.
struct Arming {
    std::string database;
    int remaining = 0;
    std::function<void()> reached;
    bool hasFailed = false;
};

Arming& arming() {
    static Arming instance;
    return instance;
}

/// The layer below, which does the work.
sqlite3_vfs* below = nullptr;

/// What the layer keeps of an open file, followed in memory by the file of the layer below.
struct LayeredFile {
    // Must stay the first member: SQLite passes pointers to sqlite3_file, and the casts to
    // LayeredFile need both to share an address.
    sqlite3_file header;
    /// The database keeps the name alive until the file is closed; temporary files have none.
    const char* name;
};

// Steps over this layer's own part to the lower layer's file, which lies in the same block.
sqlite3_file* lower(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(LayeredFile));
}

const sqlite3_io_methods& methodsOf(sqlite3_file* file) { return *lower(file)->pMethods; }

/// Counts one operation on the named file and tells whether it is the one to fail.
bool strikes(const char* name) {
    Arming& armed = arming();
    // The name is compared by prefix, so arming "game.db" also covers "game.db-journal", along
    // with any other file whose path begins that way.
    if (armed.remaining <= 0 || !name || !std::string_view(name).starts_with(armed.database))
        return false;
    // With an ordinal of 3, the first two operations bring the count to 2 and 1 and pass, and the
    // third brings it to 0 and fails. From then on the check above lets everything through, so one
    // arming fails one operation.
    if (--armed.remaining > 0)
        return false;
    // Set before the callback, which may never return.
    armed.hasFailed = true;
    if (armed.reached)
        armed.reached();
    return true;
}

bool strikes(sqlite3_file* file) { return strikes(reinterpret_cast<LayeredFile*>(file)->name); }

int close(sqlite3_file* file) { return methodsOf(file).xClose(lower(file)); }

// Reads are not counted, so a fault arises only where a file is changed, flushed or deleted.
int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return methodsOf(file).xRead(lower(file), buffer, amount, offset);
}

int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // The fault takes the operation's place: nothing reaches the lower layer, so the file keeps
    // its former content.
    if (strikes(file))
        return SQLITE_IOERR_WRITE;
    return methodsOf(file).xWrite(lower(file), buffer, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (strikes(file))
        return SQLITE_IOERR_TRUNCATE;
    return methodsOf(file).xTruncate(lower(file), size);
}

int sync(sqlite3_file* file, int flags) {
    if (strikes(file))
        return SQLITE_IOERR_FSYNC;
    return methodsOf(file).xSync(lower(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) { return methodsOf(file).xFileSize(lower(file), size); }

int lock(sqlite3_file* file, int level) { return methodsOf(file).xLock(lower(file), level); }

int unlock(sqlite3_file* file, int level) { return methodsOf(file).xUnlock(lower(file), level); }

int checkReservedLock(sqlite3_file* file, int* isReserved) {
    return methodsOf(file).xCheckReservedLock(lower(file), isReserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return methodsOf(file).xFileControl(lower(file), operation, argument);
}

int sectorSize(sqlite3_file* file) { return methodsOf(file).xSectorSize(lower(file)); }

int deviceCharacteristics(sqlite3_file* file) { return methodsOf(file).xDeviceCharacteristics(lower(file)); }

// The shared-memory functions serve SQLite's write-ahead log. Changes made in the mapped memory do
// not pass through `write` and are not counted.
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return methodsOf(file).xShmMap(lower(file), region, size, extend, memory);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return methodsOf(file).xShmLock(lower(file), offset, count, flags);
}

void shmBarrier(sqlite3_file* file) { methodsOf(file).xShmBarrier(lower(file)); }

int shmUnmap(sqlite3_file* file, int deleting) { return methodsOf(file).xShmUnmap(lower(file), deleting); }

int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
    return methodsOf(file).xFetch(lower(file), offset, amount, memory);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return methodsOf(file).xUnfetch(lower(file), offset, memory);
}

// Version 3 forwards everything that the system's own layer offers.
constexpr sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = shmMap,
    .xShmLock = shmLock,
    .xShmBarrier = shmBarrier,
    .xShmUnmap = shmUnmap,
    .xFetch = fetch,
    .xUnfetch = unfetch,
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    reinterpret_cast<LayeredFile*>(file)->name = name;
    // The lower layer gets its own VFS and its own file, not this layer's.
    const int status = below->xOpen(below, name, lower(file), flags, outFlags);
    // SQLite closes a file after a failed open if pMethods is set. The table is therefore set only
    // when the lower layer set its own; otherwise `close` would follow a null pointer.
    file->pMethods = lower(file)->pMethods ? &kMethods : nullptr;
    return status;
}

int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    // Deleting the journal is what commits a transaction.
    if (strikes(name))
        return SQLITE_IOERR_DELETE;
    return below->xDelete(below, name, syncFolder);
}

sqlite3_vfs& layer() {
    static sqlite3_vfs instance = [] {
        // A null name asks for the default VFS, so this has to happen before the layer itself
        // becomes the default.
        below = sqlite3_vfs_find(nullptr);
        // The copy keeps the lower layer's other entries, so only opening and deleting need
        // replacing.
        sqlite3_vfs made = *below;
        // SQLite reserves this many bytes per open file, which makes room for both layers' parts.
        made.szOsFile = static_cast<int>(sizeof(LayeredFile)) + below->szOsFile;
        made.pNext = nullptr;
        made.zName = "file-faults";
        made.xOpen = open;
        made.xDelete = remove;
        return made;
    }();
    return instance;
}

} // namespace

// The 1 makes this the default VFS, which connections use when they name none.
void FileFaults::install() { sqlite3_vfs_register(&layer(), 1); }

void FileFaults::arm(const std::filesystem::path& database, int ordinal, std::function<void()> reached) {
    std::error_code error;
    // SQLite opens a database by its full path, so the armed path is made to match. The weak form
    // accepts a file that does not exist yet; on an error the path is used as given.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(database, error);
    arming() = {.database = (error ? database : canonical).string(),
                .remaining = ordinal,
                .reached = std::move(reached),
                .hasFailed = false};
}

// Clears only the count, so a test can disarm first and ask hasFailed afterwards.
void FileFaults::disarm() { arming().remaining = 0; }

bool FileFaults::hasFailed() { return arming().hasFailed; }

} // namespace ferrowick::test
