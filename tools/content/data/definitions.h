#pragma once

#include "content/job.h"

namespace ferrowick::content {

/// Prefabs and all the files that components name: skills, triggers, animators, state machines, sound maps and
/// particles; and the tutorials, which are written in the same way.
Jobs planDefinitions(const Sources& sources);

} // namespace ferrowick::content
