#pragma once

#include "content/job.h"
#include "content/yaml.h"

#include <string>

namespace ferrowick::content {

/// The property list of one particle effect.
std::string compileParticles(const Yaml& effect, const std::string& path, Output& output);

} // namespace ferrowick::content
