/*
 * Looks a piece up on disk under a key hashed from its inputs and code, and makes and stores it
 * only if nothing is read there.
 */
#include "content/memo.h"

#include "content/disk.h"

namespace ferrowick::content {

std::string Memo::recall(Hash inputs, const std::function<std::string()>& make) const {
    if (folder_.empty())
        return make();
    const std::filesystem::path entry = folder_ / "pieces" / inputs.add(code_).text();
    if (std::optional<std::string> kept = readFile(entry))
        return std::move(*kept);
    std::string made = make();
    writeFile(entry, made);
    return made;
}

} // namespace ferrowick::content
