#pragma once

#include <string_view>

#include "engine/graphics/image.h"

namespace ferrowick::test {

/// Draws the open stage and saves it as "screenshots/<name>.png" in the build folder, for a person
/// to look at. A headless stage saves nothing and gives an empty picture.
engine::Image saveScreenshot(std::string_view name);

} // namespace ferrowick::test
