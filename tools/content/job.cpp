/*
 * Gathers what a job makes and spreads work over threads. Output's methods append to its lists,
 * and write also declares the file it stores. attemptAll gives each piece a private Output, so the
 * threads started by parallelFor share no list, and merges the pieces in index order once all are
 * done, which keeps the order of the result independent of timing.
 */
#include "content/job.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <iterator>
#include <thread>

namespace ferrowick::content {

void Output::write(const std::string& path, std::string bytes, Location where) {
    files[path] = std::move(bytes);
    declare(Kind::File, path, std::move(where));
}

void Output::declare(Kind kind, std::string name, Location where, std::string detail) {
    declarations.push_back({kind, std::move(name), std::move(where), std::move(detail)});
}

void Output::refer(Kind kind, std::string name, Location where, std::string hint) {
    references.push_back({kind, std::move(name), std::move(where), std::move(hint)});
}

void Output::fail(Location where, std::string message, std::string hint) {
    faults.push_back({std::move(where), std::move(message), std::move(hint)});
}

void Output::attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const SourceError& error) {
        faults.push_back(error.diagnostic());
    }
}

void Output::attemptAll(std::size_t count, const std::function<void(std::size_t, Output&)>& work) {
    std::vector<Output> pieces(count);
    // Only a SourceError stops at its piece, keeping what that piece had already added. Another
    // exception leaves parallelFor, and then nothing is merged.
    parallelFor(count, [&](std::size_t i) { pieces[i].attempt([&] { work(i, pieces[i]); }); });
    const auto takeOver = [](auto& from, auto& to) { std::ranges::move(from, std::back_inserter(to)); };
    for (Output& piece : pieces) {
        files.merge(piece.files);
        takeOver(piece.declarations, declarations);
        takeOver(piece.references, references);
        takeOver(piece.faults, faults);
    }
}

Jobs jobPerFile(const SourceList& files, const std::function<void(const Source&, Output&)>& compile, Hash shared) {
    Jobs jobs;
    for (const Source* file : files)
        jobs.push_back({file->path, Hash(shared).add(file->hash), [=](Output& output) { compile(*file, output); }});
    return jobs;
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t turn = next++; turn < count; turn = next++)
            work(turn);
    };
    // There is at most one thread per index: 3 pieces on 8 cores start 3, and 0 pieces start none.
    // hardware_concurrency may report 0, hence the lower bound of 1.
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, takeTurns);
    // get rethrows what a thread threw; the futures not yet asked then wait for their threads as
    // they are destroyed, so next and work outlive their last use.
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace ferrowick::content
