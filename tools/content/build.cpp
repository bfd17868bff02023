/*
 * Brings the asset folder up to date by running just the jobs whose stored hash or files no longer
 * match. A Build plans jobs from the pipeline's steps, drops those that the manifest shows to be
 * current, runs the rest in parallel, and fills one index from the records of old and new jobs
 * alike. The pipeline's finish function sees that index before stale files are removed. The
 * manifest links these stages: it is read on construction, saved with voided hashes before jobs
 * write, and saved again at the end, so the order of calls in run() matters.
 */
#include "content/build.h"

#include "content/archive.h"
#include "content/disk.h"

#include <algorithm>
#include <set>

namespace ferrowick::content {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestFile = ".manifest";
// Planned keys hold a colon, as in "step:job", so this key can never be that of a job.
const std::string kFinishRecord = "finish";

struct PlannedJob {
    std::string key;
    // Covers the step's code, the key and the job's inputs, so a change to any of them makes the
    // job run again.
    std::string hash;
    Hash code;
    Job job;
};

/// Runs work whose every failure is a fault of the content, at `where` unless it knows better.
void guarded(Output& output, const Location& where, const std::function<void()>& work) {
    // Whatever std::exception leaves attempt() becomes a fault in `output`, so one failing step or
    // job does not stop the others.
    try {
        output.attempt(work);
    } catch (const std::exception& error) {
        output.fail(where, error.what());
    }
}

std::set<std::string> filesOf(const Archive& archive) {
    std::set<std::string> paths;
    for (const auto& [key, record] : archive)
        for (const auto& [path, bytes] : record.output.files)
            paths.insert(path);
    return paths;
}

/// One run of the pipeline.
class Build {
public:
    Build(const BuildFolders& folders, const Pipeline& pipeline)
        : folders_(folders),
          pipeline_(pipeline),
          sources_(folders.content),
          storedManifest_(readFile(folders.assets / kManifestFile).value_or("")),
          manifest_(unpack(storedManifest_)) {}

    BuildReport run() && {
        // Taken before anything alters the manifest, since removeStale() needs the files of
        // records that are dropped below.
        const std::set<std::string> earlierFiles = filesOf(manifest_);
        std::vector<PlannedJob> jobs = plan();
        // Taken before dropCurrent() shortens the list; otherwise the records of current jobs
        // would be erased below and their files removed as stale.
        const std::set<std::string> keys = keysOf(jobs);
        dropCurrent(jobs);
        runAll(jobs);
        // This also drops the record of the last finish, so its old declarations do not enter the
        // index and finish() starts from an empty output.
        std::erase_if(manifest_, [&](const auto& entry) { return !keys.contains(entry.first); });
        for (const auto& [key, record] : manifest_)
            addToIndex(record.output);
        finish();
        removeStale(earlierFiles);
        saveManifest();

        // Equal faults must be neighbours for std::unique to find them, hence the sort first.
        std::ranges::sort(report_.faults, std::less{});
        report_.faults.erase(std::unique(report_.faults.begin(), report_.faults.end()), report_.faults.end());
        return std::move(report_);
    }

private:
    static std::set<std::string> keysOf(const std::vector<PlannedJob>& jobs) {
        std::set<std::string> keys;
        for (const PlannedJob& planned : jobs)
            keys.insert(planned.key);
        return keys;
    }

    std::vector<PlannedJob> plan() {
        const Sources code(folders_.code);
        std::vector<PlannedJob> jobs;
        Output planning;
        for (const StepEntry& step : pipeline_.steps) {
            const Hash codeHash = hashOf(code.below(step.codeFolder));
            guarded(planning, {step.name}, [&] {
                for (Job& job : step.plan(sources_)) {
                    const std::string key = step.name + ':' + job.name;
                    // The braces are evaluated from left to right, so `job.inputs` is hashed
                    // before the job is moved away. Hash(codeHash) is a copy, which leaves the
                    // step's own hash as it was for the next job.
                    jobs.push_back({key, Hash(codeHash).add(key).add(job.inputs).text(), codeHash, std::move(job)});
                }
            });
        }
        addFaults(planning.faults);
        return jobs;
    }

    /// Leaves the jobs that have to run, and voids the records of all but the current ones.
    void dropCurrent(std::vector<PlannedJob>& jobs) {
        std::set<std::string> unchanged;
        for (const PlannedJob& planned : jobs)
            if (const auto record = manifest_.find(planned.key);
                record != manifest_.end() && record->second.hash == planned.hash)
                unchanged.insert(planned.key);

        // A file that an outdated job also wrote may hold that job's bytes.
        const std::vector<std::string> present = listFiles(folders_.assets);
        // Files that exist and that no outdated record lists. If an unchanged job A and a changed
        // job B both wrote a.png, the path is taken out here and A runs again too.
        std::set<std::string> sound(present.begin(), present.end());
        for (const auto& [key, record] : manifest_)
            if (!unchanged.contains(key))
                for (const auto& [path, bytes] : record.output.files)
                    sound.erase(path);

        std::erase_if(jobs, [&](const PlannedJob& planned) {
            // For a new job this creates an empty record, whose empty hash keeps the job in the
            // list.
            JobRecord& record = manifest_[planned.key];
            const auto isSound = [&](const auto& file) { return sound.contains(file.first); };
            if (!unchanged.contains(planned.key) || !std::ranges::all_of(record.output.files, isSound))
                record.hash.clear();
            return !record.hash.empty();
        });
    }

    void runAll(std::vector<PlannedJob>& jobs) {
        if (jobs.empty())
            return;
        // Saves the cleared hashes before any job writes. If the build stops halfway, the next one
        // runs these jobs again and still knows which files they wrote earlier.
        saveManifest();
        std::stable_partition(jobs.begin(), jobs.end(), [](const PlannedJob& planned) { return planned.job.slow; });
        // Sized beforehand so that each parallel call writes to its own element. The manifest and
        // the report are touched only after all calls are done.
        std::vector<Output> outputs(jobs.size());
        parallelFor(jobs.size(), [&](std::size_t i) {
            outputs[i] = outputOf(jobs[i]);
            install(outputs[i]);
        });
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            report_.jobsRun.push_back(jobs[i].job.name);
            addFaults(outputs[i].faults);
            // A job with faults gets an empty hash and so runs again in the next build. The hash
            // is chosen before the output is moved, as the braces are evaluated in order.
            manifest_[jobs[i].key] = {outputs[i].faults.empty() ? jobs[i].hash : "", std::move(outputs[i])};
        }
    }

    Output outputOf(const PlannedJob& planned) const {
        const bool shared = planned.job.slow && !folders_.cache.empty();
        const fs::path entry = folders_.cache / planned.hash;
        Archive archive = shared ? unpack(readFile(entry).value_or("")) : Archive();
        if (!archive.contains(planned.key)) {
            Output& output = archive[planned.key].output;
            output.memo = Memo(folders_.cache, planned.code);
            guarded(output, {planned.job.name}, [&] { planned.job.run(output); });
            // Only a faultless output is shared. It must be packed here, before install() empties
            // the bytes of its files.
            if (shared && output.faults.empty())
                writeFile(entry, pack(archive));
        }
        return std::move(archive[planned.key].output);
    }

    /// Moves the files' bytes to the asset folder; their paths stay for the manifest.
    void install(Output& output) const {
        for (auto& [path, bytes] : output.files) {
            // A missing file compares unequal and is written; one that already holds these bytes
            // is left untouched.
            if (readFile(folders_.assets / path) != bytes)
                writeFile(folders_.assets / path, bytes);
            std::string().swap(bytes);
        }
    }

    void addToIndex(const Output& output) {
        for (const Symbol& symbol : output.declarations)
            if (const std::optional<Diagnostic> clash = report_.index.declare(symbol))
                report_.faults.push_back(*clash);
        for (const Symbol& symbol : output.references)
            report_.index.refer(symbol);
    }

    void finish() {
        // What a failed job would have declared is missing, and every use of it would be reported as well.
        const bool complete = report_.faults.empty();
        // The record stays in the manifest, so that removeStale() counts the files of finish() as
        // current.
        Output& output = manifest_[kFinishRecord].output;
        if (pipeline_.finish) {
            pipeline_.finish(report_.index, output);
            install(output);
            addToIndex(output);
        }
        if (complete) {
            addFaults(output.faults);
            addFaults(report_.index.brokenReferences());
        }
    }

    void removeStale(const std::set<std::string>& earlierFiles) const {
        const std::set<std::string> current = filesOf(manifest_);
        for (const std::string& path : earlierFiles)
            if (!current.contains(path))
                fs::remove(folders_.assets / path);
    }

    void saveManifest() {
        std::string bytes = pack(manifest_);
        if (bytes != storedManifest_)
            writeFile(folders_.assets / kManifestFile, bytes);
        storedManifest_ = std::move(bytes);
    }

    void addFaults(const std::vector<Diagnostic>& faults) {
        report_.faults.insert(report_.faults.end(), faults.begin(), faults.end());
    }

    const BuildFolders& folders_;
    const Pipeline& pipeline_;
    const Sources sources_;
    // Must be declared before `manifest_`, which is unpacked from it: members are initialised in
    // the order of their declaration.
    std::string storedManifest_;
    Archive manifest_;
    BuildReport report_;
};

} // namespace

BuildReport build(const BuildFolders& folders, const Pipeline& pipeline) {
    if (!fs::is_directory(folders.content))
        throw std::runtime_error("there is no content folder " + folders.content.string());
    return Build(folders, pipeline).run();
}

} // namespace ferrowick::content
