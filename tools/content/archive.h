#pragma once

#include "content/job.h"

#include <map>
#include <string>
#include <string_view>

namespace ferrowick::content {

/// What a build remembers of a job: the hash it ran with, and its output. An empty hash matches nothing.
struct JobRecord {
    std::string hash;
    Output output;
};

/// Records by job name. It is the stored form of both the asset folder's manifest and an entry of the shared cache.
using Archive = std::map<std::string, JobRecord>;

/// Faults are not kept: a job that failed runs again.
std::string pack(const Archive& archive);

/// Bytes that are damaged, or of another version of the format, give an empty archive.
Archive unpack(std::string_view bytes);

} // namespace ferrowick::content
