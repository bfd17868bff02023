#pragma once

#include "content/job.h"

namespace ferrowick::content {

/// The wave files of content/waves with their index, and the looks of the robot of content/robot.
Jobs planBattles(const Sources& sources);

} // namespace ferrowick::content
