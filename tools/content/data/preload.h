#pragma once

#include "content/job.h"

namespace ferrowick::content {

/// The three lists that the loading screen works through, made from what exists.
void writePreloadLists(const Index& index, Output& output);

} // namespace ferrowick::content
