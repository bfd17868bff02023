#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/stage_options.h"

namespace ferrowick {

/// What the program's arguments ask for.
struct CommandLine {
    enum class Request { Play, Help, Version };

    Request request = Request::Play;
    std::filesystem::path saveFolder;
    engine::PixelSize window = engine::kDefaultFrame;
    /// What is wrong with the arguments, in one line; empty when nothing is.
    std::string error;
};

/// The game's folder among the user's data, as XDG places it.
std::filesystem::path defaultSaveFolder();

/// `arguments` come without the program's name. A value follows its option, or an "=" after it.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

std::string usage();

} // namespace ferrowick
