/*
 * Turns the command line into an exit code: `obey` rejects a bad line, prints the help or the
 * version, or passes on to `play`. There the save folder and the host are set before the stage is
 * built, and a failed launch, a display error or a database error ends as a message on stderr.
 */
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/game_application.h"
#include "desktop/command_line.h"
#include "desktop/desktop_host.h"
#include "engine/base/files.h"
#include "engine/runtime/display.h"
#include "engine/runtime/stage.h"
#include "game/database/sqlite_manager.h"

namespace ferrowick {
namespace {

constexpr int kExitBadUsage = 2;

// Hands the status back, so that a caller can report and leave in one `return`.
int fail(std::string_view reason, int status = EXIT_FAILURE) {
    fmt::print(stderr, "ferrowick: {}\n", reason);
    return status;
}

int play(const CommandLine& line) {
    if (!engine::files::setWritableFolder(line.saveFolder))
        return fail(fmt::format("cannot use {} as the save folder", line.saveFolder.string()));
    // The leaderboard goes to the default folder even when another save folder was chosen, so
    // players with separate saves share one board.
    setHost(std::make_unique<DesktopHost>(line.saveFolder, defaultSaveFolder()));
    try {
        engine::Stage stage({engine::DisplayMode::Window, line.window}, std::make_unique<GameApplication>());
        if (!stage.launch())
            return fail("the game could not start");
        stage.run();
    } catch (const engine::DisplayError& error) {
        return fail(error.what());
    } catch (const DatabaseError& error) {
        return fail(error.what());
    }
    return EXIT_SUCCESS;
}

int obey(const CommandLine& line) {
    if (!line.error.empty())
        return fail(line.error, kExitBadUsage);
    switch (line.request) {
    case CommandLine::Request::Play: return play(line);
    case CommandLine::Request::Help: fmt::print("{}", usage()); break;
    case CommandLine::Request::Version: fmt::print("Ferrowick Holdout {}\n", FERROWICK_VERSION); break;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace ferrowick

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return ferrowick::obey(ferrowick::parseCommandLine(arguments));
}
