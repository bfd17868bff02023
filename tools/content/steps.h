#pragma once

#include "content/build.h"

namespace ferrowick::content {

/// Every step that makes the game's assets.
const Pipeline& gamePipeline();

} // namespace ferrowick::content
