#pragma once

#include "content/job.h"
#include "content/yaml.h"

#include <string>

namespace ferrowick::content {

// The three kinds of file that decide by conditions. Each function gives the plain text of the file at `path`.

std::string compileAnimator(const Yaml& animator, const std::string& path, Output& output);
std::string compileMachine(const Yaml& machine, const std::string& path, Output& output);
std::string compileTrigger(const Yaml& trigger, const std::string& path, Output& output);

/// A state announces its trigger time only while its animation plays, which only the whole index can tell.
void checkTriggerTimes(const Index& index, Output& output);

} // namespace ferrowick::content
