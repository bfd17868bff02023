#pragma once

#include "content/job.h"

namespace ferrowick::content {

/// Turns each recipe in content/sounds into "sound/<name>.mp3". Effects are declared for preloading; music is not.
Jobs planSounds(const Sources& sources);

} // namespace ferrowick::content
