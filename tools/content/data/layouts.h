#pragma once

#include "content/job.h"

namespace ferrowick::content {

/// The screens of content/layouts, with their pieces written out.
Jobs planLayouts(const Sources& sources);

} // namespace ferrowick::content
