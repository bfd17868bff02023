#pragma once

#include "content/job.h"
#include "content/yaml.h"

#include <string>

namespace ferrowick::content {

/// The step file of one tutorial.
std::string compileTutorial(const Yaml& steps, const std::string& path, Output& output);

} // namespace ferrowick::content
