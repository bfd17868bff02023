/*
 * Turns the program's arguments into a `CommandLine` and writes the help text. `parseCommandLine`
 * starts from the defaults, lets each option overwrite its part and stops at the first error. What
 * follows that error is not read, so the result counts only when `error` is empty.
 */
#include "desktop/command_line.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

namespace ferrowick {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end rejects "800px". Empty text and numbers too large for int leave
    // `side` at 0, which the lower bound rejects.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kSmallestSide || side > kLargestSide)
        return std::nullopt;
    return side;
}

std::optional<engine::PixelSize> parseWindow(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    // A second "x" stays in this part and fails there: "800x600x2" leaves "600x2".
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return engine::PixelSize{*width, *height};
}

} // namespace

std::filesystem::path defaultSaveFolder() {
    const auto folderIn = [](const char* variable) {
        // `getenv` gives null for an unset variable, and a path cannot be made from null.
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    const auto data = folderIn("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME is passed over in favour of the folder under HOME.
    return (data.is_absolute() ? data : folderIn("HOME") / ".local/share") / "ferrowick";
}

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line{.saveFolder = defaultSaveFolder()};
    for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        const std::string_view option = argument.substr(0, argument.find('='));
        // For "--window=800x600" the value is what follows the "=". For "--window 800x600" it is
        // the next argument, and moving `i` on keeps the loop from reading it as an option. With
        // no argument left it is empty, which both options report as an error.
        const auto takeValue = [&] {
            if (option != argument)
                return argument.substr(option.size() + 1);
            return ++i < arguments.size() ? arguments[i] : std::string_view{};
        };

        // Compared with the whole argument, so "--help=now" counts as an unknown option.
        if (argument == "--help") {
            line.request = CommandLine::Request::Help;
        } else if (argument == "--version") {
            line.request = CommandLine::Request::Version;
        } else if (option == "--save-dir") {
            line.saveFolder = takeValue();
            if (line.saveFolder.empty())
                line.error = "--save-dir needs a folder";
        } else if (option == "--window") {
            if (const auto window = parseWindow(takeValue()))
                line.window = *window;
            else
                line.error = fmt::format("--window needs a size such as 1920x1080, each side from {} to {}",
                                         kSmallestSide, kLargestSide);
        } else {
            line.error = fmt::format("unknown option {} (try --help)", argument);
        }
    }
    return line;
}

std::string usage() {
    return fmt::format(R"(Usage: ferrowick [OPTION]...
Play Ferrowick Holdout. The mouse is your finger, and Escape goes back.

  --save-dir DIR  keep the save in DIR (default: {})
  --window WxH    open a window of this size (default: {}x{})
  --help          show this help
  --version       show the version
)",
                       defaultSaveFolder().string(), engine::kDefaultFrame.width, engine::kDefaultFrame.height);
}

} // namespace ferrowick
