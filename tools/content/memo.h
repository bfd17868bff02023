#pragma once

#include "content/hash.h"

#include <filesystem>
#include <functional>
#include <string>

namespace ferrowick::content {

/// Keeps the slow pieces of a job from one build to the next, so that a job with many sources redoes only the changed
/// ones. Any number of threads and builds may use it at once. Without a folder it keeps nothing.
class Memo {
public:
    Memo() = default;
    /// `code` covers the code that makes the pieces.
    Memo(std::filesystem::path folder, Hash code) : folder_(std::move(folder)), code_(code) {}

    /// What `make` gave when it last ran for these inputs, or else what it gives now.
    std::string recall(Hash inputs, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
    Hash code_;
};

} // namespace ferrowick::content
