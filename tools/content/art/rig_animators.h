#pragma once

#include "content/job.h"
#include "content/sources.h"

namespace ferrowick::content {

/// Plans an animator for each rig that names a pattern of rigs/animators.yaml. A pattern's states play poses, and take
/// their trigger times from them, so that a blow always lands on the frame that shows it.
Jobs planRigAnimators(const Sources& sources);

} // namespace ferrowick::content
