#pragma once

#include <string_view>

#include "engine/runtime/stage_options.h"

/// Pictures for a person to look at. They are taken only when FERROWICK_SCREENSHOTS names a folder for them, so an
/// ordinary test run draws nothing but what it asserts on.
namespace ferrowick::test {

bool wantsScreenshots();

inline engine::DisplayMode displayMode(bool draws) {
    return draws ? engine::DisplayMode::Offscreen : engine::DisplayMode::Headless;
}

/// Draws the open stage and saves it as "<name>.png" in that folder.
void saveScreenshot(std::string_view name);

} // namespace ferrowick::test
