#pragma once

#include "content/index.h"
#include "content/sources.h"

#include <string>
#include <vector>

namespace ferrowick::content {

/// The component classes and AI states that no content uses, less those that content/coverage.yaml gives a reason for.
std::vector<std::string> unusedClasses(const Index& index, const Sources& sources);

} // namespace ferrowick::content
