/*
 * Runs the content tool's command line. main matches the first word against a table of commands,
 * each with its least number of arguments, and calls the matching function with the remaining
 * words. build and coverage share buildGame, which prints the faults to stderr, and both turn
 * faults into a failing exit code. Exceptions derived from std::exception and SourceError are
 * caught in main, printed and turned into failure too.
 */
#include "content/art/contact_sheet.h"
#include "content/build.h"
#include "content/data/components.h"
#include "content/data/coverage.h"
#include "content/disk.h"
#include "content/steps.h"
#include "core/ecs/component_factory.h"
#include "registry/tables.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ferrowick::content;
using Arguments = std::vector<std::string>;

constexpr int kUsageError = 2;

/// Builds, and prints the faults.
BuildReport buildGame(const std::filesystem::path& content, const std::filesystem::path& assets) {
    const char* cache = std::getenv("FERROWICK_CONTENT_CACHE");
    const BuildFolders folders{content, assets, cache ? cache : assets / ".." / "content-cache",
                               content / ".." / "tools" / "content"};
    BuildReport report = build(folders, gamePipeline());
    for (const Diagnostic& fault : report.faults)
        fmt::print(stderr, "{}\n", describe(fault, content.string()));
    return report;
}

int runBuild(const Arguments& arguments) {
    return buildGame(arguments[0], arguments[1]).faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Relies on main having checked for four arguments, so indexes 0 to 2 exist and at least one
// pattern follows. A zoom that is no number makes std::stod throw, which main reports.
int runContactSheet(const Arguments& arguments) {
    const Arguments patterns(arguments.begin() + 3, arguments.end());
    writeFile(std::filesystem::absolute(arguments[1]),
              encodePng(drawContactSheet(Sources(arguments[0]), patterns, std::stod(arguments[2]))));
    return EXIT_SUCCESS;
}

// The index comes from the build, so that has to finish first. Either a fault or an unused class
// fails the command, after both have been printed in full.
int runCoverage(const Arguments& arguments) {
    const BuildReport report = buildGame(arguments[0], arguments[1]);
    const std::vector<std::string> unused = unusedClasses(report.index, Sources(arguments[0]));
    for (const std::string& name : unused)
        fmt::print("{} is not used\n", name);
    return report.faults.empty() && unused.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Registration comes before the lookups below. With names given, only those are described, and the
// second loop prints nothing.
int runFields(const Arguments& arguments) {
    ferrowick::registerGameClasses();
    const auto& factory = ferrowick::ComponentFactory::instance();
    for (const std::string& name : arguments)
        fmt::print("{}\n", describeClass(classOf({name, {"fields"}})));
    for (const std::string_view name : factory.getAllComponentsName())
        if (const auto* type = factory.findClass(name); type && arguments.empty())
            fmt::print("{}\n", describeClass(*type));
    return EXIT_SUCCESS;
}

struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t leastArguments;
    int (*run)(const Arguments&);
};

constexpr Command kCommands[] = {
    {"build", "CONTENT_DIR ASSET_DIR", 2, runBuild},
    {"contact", "CONTENT_DIR OUT.png ZOOM PATTERN...", 4, runContactSheet},
    {"coverage", "CONTENT_DIR ASSET_DIR", 2, runCoverage},
    {"fields", "[COMPONENT...]", 0, runFields},
};

} // namespace

int main(int argc, char** argv) {
    const Arguments words(argv + 1, argv + argc);
    for (const Command& command : kCommands) {
        // words still includes the command's name, hence the <=: build with one argument has 2
        // words and is skipped. Testing the size first also keeps front() away from an empty list.
        // A known command with too few arguments thus ends at the usage lines.
        if (words.size() <= command.leastArguments || words.front() != command.name)
            continue;
        try {
            return command.run({words.begin() + 1, words.end()});
        } catch (const SourceError& error) {
            fmt::print(stderr, "{}\n", describe(error.diagnostic()));
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: {}\n", error.what());
        }
        return EXIT_FAILURE;
    }
    for (const Command& command : kCommands)
        fmt::print(stderr, "usage: ferrowick_content {} {}\n", command.name, command.usage);
    return kUsageError;
}
