/*
 * Runs builds over a small content folder in a temporary directory, with a pipeline of one step
 * that copies notes, and checks which jobs run, which files are left and which faults are
 * reported. What one build knows of the one before lies on disk, in the assets folder and its
 * manifest or in a cache, so the order of edits and builds within a test matters. Each test writes
 * its sources, builds, edits and builds again.
 */
#include "content/build.h"
#include "content/disk.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

namespace ferrowick::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Goes up before the text is looked at, so a note that ends in a fault counts too. It is shared by
// the whole process, so a test may only compare it with an earlier reading.
std::atomic<int> compilations = 0;

/// "x.txt" is copied to "x.out". The text "bad" is a fault, and "see y.out" refers to that file.
Jobs planNotes(const Sources& sources) {
    Jobs jobs = jobPerFile(sources.below("notes"), [](const Source& source, Output& output) {
        ++compilations;
        if (source.text == "bad")
            throw SourceError({source.path, 7}, "bad note");
        // A note that refers is still copied below: "see a.out" in b.txt refers to a.out and also
        // becomes b.out.
        if (source.text.starts_with("see "))
            output.refer(Kind::File, source.text.substr(4), {source.path, 1});
        // The base name drops the folder, so notes/a.txt and notes/more/a.txt both write a.out.
        output.write(source.baseName() + ".out", source.text, {source.path});
    });
    for (Job& job : jobs)
        job.slow = true;
    return jobs;
}

class ContentBuild : public testing::Test {
protected:
    void write(const std::string& path, std::string_view text) const { folder_.write("content/" + path, text); }
    std::filesystem::path at(const std::string& path) const { return folder_.path() / path; }

    BuildReport run(const std::string& assets = "assets", const std::filesystem::path& cache = {}) const {
        return build({at("content"), at(assets), cache, at("code")}, {{{"notes", planNotes, "notes"}}});
    }

    // Every call is a full build of its own, so calling it twice also checks what the second build
    // remembers.
    std::vector<std::string> faults() const {
        std::vector<std::string> lines;
        for (const Diagnostic& fault : run().faults)
            lines.push_back(describe(fault));
        return lines;
    }

    test::TemporaryFolder folder_;
};

TEST_F(ContentBuild, RedoesOnlyWhatChangedOrWentMissing) {
    write("notes/a.txt", "one");
    write("notes/b.txt", "two");
    EXPECT_EQ(run().jobsRun.size(), 2U);

    // The same text written again does not count as a change, nor does code outside the folder
    // code/notes that belongs to the step.
    write("notes/a.txt", "one");
    folder_.write("code/other/step.cpp", "changed");
    EXPECT_THAT(run().jobsRun, IsEmpty());

    write("notes/a.txt", "three");
    EXPECT_THAT(run().jobsRun, ElementsAre("notes/a.txt"));
    EXPECT_EQ(readFile(at("assets/a.out")), "three");

    std::filesystem::remove(at("assets/b.out"));
    EXPECT_THAT(run().jobsRun, ElementsAre("notes/b.txt"));

    folder_.write("code/notes/step.cpp", "changed");
    EXPECT_EQ(run().jobsRun.size(), 2U);

    // Half a manifest is as good as none: both jobs run again, although their outputs are in
    // place.
    const std::string manifest = readFile(at("assets/.manifest")).value();
    folder_.write("assets/.manifest", manifest.substr(0, manifest.size() / 2));
    EXPECT_EQ(run().jobsRun.size(), 2U);
}

TEST_F(ContentBuild, RemovesItsOwnStaleFilesAndNoOthers) {
    write("notes/a.txt", "one");
    write("notes/b.txt", "two");
    folder_.write("assets/foreign.txt", "mine");
    run();
    std::filesystem::remove(at("content/notes/a.txt"));
    run();
    EXPECT_THAT(listFiles(at("assets")), UnorderedElementsAre("b.out", "foreign.txt"));
}

TEST_F(ContentBuild, FaultsStayUntilTheyAreMended) {
    write("notes/a.txt", "bad");
    write("notes/b.txt", "see a.out");
    // The second round follows without an edit, so the fault has to come back by itself. The
    // reference to a.out adds no second fault while the job that would write it is faulty.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(faults(), ElementsAre("notes/a.txt:7: error: bad note"));

    write("notes/a.txt", "good");
    EXPECT_THAT(faults(), IsEmpty());

    // The job that holds the reference does not run again.
    std::filesystem::remove(at("content/notes/a.txt"));
    EXPECT_THAT(faults(), ElementsAre("notes/b.txt:1: error: there is no file 'a.out' (did you mean 'b.out'?)"));
}

TEST_F(ContentBuild, AFileThatTwoJobsWroteIsRestoredWhenOneGoes) {
    write("notes/a.txt", "first");
    run();
    write("notes/more/a.txt", "second");
    EXPECT_THAT(faults(), ElementsAre(testing::HasSubstr("'a.out' is defined twice")));
    std::filesystem::remove(at("content/notes/more/a.txt"));
    EXPECT_THAT(faults(), IsEmpty());
    // Only the second note was taken away, yet the first one's text has to be back in the file
    // that both wrote.
    EXPECT_EQ(readFile(at("assets/a.out")), "first");
}

TEST_F(ContentBuild, CheckoutsShareSlowOutputs) {
    write("notes/a.txt", "one");
    run("assets", at("cache"));
    const int before = compilations;
    // The other assets folder starts without outputs or a manifest, so the file and its index
    // entry can only come from the cache.
    const BuildReport second = run("other", at("cache"));
    EXPECT_EQ(compilations, before);
    EXPECT_EQ(readFile(at("other/a.out")), "one");
    EXPECT_NE(second.index.find(Kind::File, "a.out"), nullptr);
}

} // namespace
} // namespace ferrowick::content
