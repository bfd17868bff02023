#pragma once

#include "content/diagnostics.h"
#include "content/index.h"
#include "content/job.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ferrowick::content {

/// A step, and the folder of the compiler's own sources that holds its code; empty for all of them.
struct StepEntry {
    std::string name;
    Step plan = nullptr;
    std::string codeFolder;
};

/// What a build does.
struct Pipeline {
    std::vector<StepEntry> steps;
    /// Runs last, in every build, with all that the steps declared: for outputs and checks that span the content.
    void (*finish)(const Index& index, Output& output) = nullptr;
};

struct BuildFolders {
    std::filesystem::path content;
    std::filesystem::path assets;
    /// Optional: where the outputs of slow jobs are kept. Any number of builds may use it at once.
    std::filesystem::path cache = {};
    /// Optional: the compiler's own sources, so that a change to a step's code redoes that step and no other.
    std::filesystem::path code = {};
};

struct BuildReport {
    std::vector<Diagnostic> faults; ///< Sorted by place. The build succeeded if there are none.
    std::vector<std::string> jobsRun;
    Index index;
};

/// Brings the asset folder up to date with the content. It removes only files that an earlier build wrote, and an
/// interrupted build leaves nothing that a later one mistakes for current. Throws if a folder cannot be written.
BuildReport build(const BuildFolders& folders, const Pipeline& pipeline);

} // namespace ferrowick::content
