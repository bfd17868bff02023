#pragma once

#include "content/art/rig.h"
#include "content/job.h"

#include <vector>

namespace ferrowick::content {

/// Writes the skeletons of these rigs and the one atlas of their parts, where the loading screen looks for them.
void compileArmatures(const std::vector<Rig>& rigs, Output& output);

} // namespace ferrowick::content
