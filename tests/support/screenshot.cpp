/*
 * Saves what the open stage shows as a PNG; without a folder in the environment it returns before
 * touching stage or disk.
 */
#include "support/screenshot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/runtime/stage.h"

namespace ferrowick::test {
namespace {

const char* folder() { return std::getenv("FERROWICK_SCREENSHOTS"); }

} // namespace

bool wantsScreenshots() { return folder() != nullptr; }

void saveScreenshot(std::string_view name) {
    if (!wantsScreenshots())
        return;
    const auto file = std::filesystem::path(folder()) / fmt::format("{}.png", name);
    // The file's own parent is created, so a name with a slash gets its subfolder.
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(engine::stage().capture().savePng(file.string())) << file;
}

} // namespace ferrowick::test
