/*
 * Reads, writes and lists files, and makes temporary folders. writeFile prepares its bytes in a
 * hidden draft beside the target and then renames it, and listFiles passes over such drafts
 * because their names begin with a dot.
 */
#include "content/disk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace ferrowick::content {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    // Opened at its end, so that tellg gives the size to reserve.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> drafts = 0;
    fs::create_directories(path.parent_path());
    // The draft lies in the target's own folder, because a rename is atomic only within one file
    // system. The process id and the counter keep writers in other processes and threads apart.
    const fs::path draft = path.parent_path() / fmt::format(".draft-{}-{}", getpid(), drafts++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, since buffered bytes may reach the disk only now and fail there.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    fs::rename(draft, path);
}

std::vector<std::string> listFiles(const fs::path& folder) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder))
        return paths;
    // The empty part adds the closing slash, so the cut leaves "a/b.txt" and not "/a/b.txt".
    const std::size_t prefixLength = (folder / "").native().size();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string path = entry.path().generic_string().substr(prefixLength);
        // The second test catches files inside hidden folders further down.
        const bool hidden = path.starts_with('.') || path.find("/.") != std::string::npos;
        if (entry.is_regular_file() && !hidden && !path.ends_with('~'))
            paths.push_back(std::move(path));
    }
    return paths;
}

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real name
    // afterwards.
    std::string pattern = (fs::temp_directory_path() / "ferrowick-content-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace ferrowick::content
