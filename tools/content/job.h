#pragma once

// How a kind of content plugs into the build. A *step* is a function that looks at the sources and plans *jobs*.
// A job runs only if the hash of its inputs, or the code of its step, differs from the last build; otherwise its files
// stay and what it declared and referred to is remembered. Files that no job writes any more are removed.
// Jobs run side by side on all cores, after every step has planned, so a job shares nothing mutable with another.

#include "content/diagnostics.h"
#include "content/hash.h"
#include "content/index.h"
#include "content/memo.h"
#include "content/sources.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ferrowick::content {

/// What one job makes: files for the asset folder, names for the index, and faults.
struct Output {
    std::map<std::string, std::string> files;
    std::vector<Symbol> declarations;
    std::vector<Symbol> references;
    std::vector<Diagnostic> faults;
    /// For pieces of the work that later runs of the job can use again.
    Memo memo;

    /// `path` is relative to the asset folder; it is declared as a file, made by the source at `where`.
    void write(const std::string& path, std::string bytes, Location where);
    void declare(Kind kind, std::string name, Location where, std::string detail = {});
    /// The build fails at `where` unless some job declares the name.
    void refer(Kind kind, std::string name, Location where, std::string hint = {});
    void fail(Location where, std::string message, std::string hint = {});

    /// Does one piece of the work. A SourceError from it becomes a fault, so that the other pieces are checked too.
    void attempt(const std::function<void()>& work);
    /// Attempts `count` pieces on all cores, each with an output of its own, and adds those to this one in order.
    void attemptAll(std::size_t count, const std::function<void(std::size_t, Output&)>& work);
};

/// A unit of work that is redone as a whole.
struct Job {
    /// Unique within its step; best the path of its main source, since stray exceptions are reported there.
    std::string name;
    /// Covers everything that `run` reads.
    Hash inputs;
    /// May throw SourceError. The sources outlive it.
    std::function<void(Output&)> run;
    /// A slow job starts first, and its output is kept in the cache that checkouts share.
    bool slow = false;
};

using Jobs = std::vector<Job>;

/// Plans the jobs for one kind of content. It runs whenever any source has changed, so it leaves the work to the jobs.
/// It may throw SourceError.
using Step = Jobs (*)(const Sources& sources);

/// One job for each of the files, which depends on that file and on `shared`.
Jobs jobPerFile(const SourceList& files, const std::function<void(const Source&, Output&)>& compile, Hash shared = {});

/// Calls `work` with 0 to count - 1 on all cores, and passes on the first exception. A job may use it too.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace ferrowick::content
