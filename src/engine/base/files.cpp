/*
 * Locates assets and saves on disk and reads or writes whole files, telling of failure by an empty
 * result or false. One function-local object holds both folders; asset paths are built from its
 * current value at every call, so a new folder takes effect at once. Writing goes through a synced
 * draft that is then renamed over the target.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

struct Folders {
    // A program at /opt/game/bin/run has /opt/game/bin as its folder, so its assets are in
    // /opt/game/assets.
    fs::path assets = programFolder().parent_path() / "assets";
    std::string writable = "./";
};

Folders& folders() {
    static Folders instance;
    return instance;
}

bool writeDurably(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // Writing zero bytes would make fwrite return 0, so empty text skips it. The flush must come
    // before fsync, which sees only what has left the stdio buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

const fs::path& assetFolder() { return folders().assets; }

void setAssetFolder(fs::path folder) { folders().assets = std::move(folder); }

fs::path assetPath(std::string_view name) { return assetFolder() / name; }

bool assetExists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(assetPath(name), error);
}

std::string readAsset(std::string_view name) { return read(assetPath(name)); }

const std::string& writableFolder() { return folders().writable; }

bool setWritableFolder(const fs::path& folder) {
    // Joining with an empty name adds the closing slash: "saves" becomes "saves/", and "saves/"
    // stays as it is. The folder is kept even when creating it fails.
    folders().writable = (folder / "").string();
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

bool canCreateFilesIn(const fs::path& folder) {
    // Only trying tells: modes, ownership, read-only mounts and the rights of the process all have their say.
    std::string probe = (folder / ".probe-XXXXXX").string();
    // mkstemp writes the name it chose into the buffer, which unlink needs below.
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return false;
    close(descriptor);
    unlink(probe.c_str());
    return true;
}

std::string read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file)
        return {};
    std::string bytes(size, '\0');
    // Drops the zeros at the end if fewer bytes arrive than the size promised.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

bool writeAtomically(const fs::path& path, std::string_view bytes) {
    // The draft sits beside the target because a rename replaces a file atomically only within one
    // file system.
    const fs::path draft = fs::path(path) += ".new";
    if (writeDurably(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

} // namespace engine::files
