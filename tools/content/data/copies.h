#pragma once

#include "content/job.h"

namespace ferrowick::content {

/// What the game reads as it is: the shaders, and the font and its licence from the system package.
Jobs planCopies(const Sources& sources);

} // namespace ferrowick::content
