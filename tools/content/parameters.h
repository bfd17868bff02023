#pragma once

#include "content/yaml.h"

#include <map>
#include <string>

namespace ferrowick::content {

/// The values that `$name` stands for. A null value is a parameter that has yet to be given.
using Parameters = std::map<std::string, Yaml, std::less<>>;

/// Replaces each `$name` and `$(arithmetic)` in a scalar. A scalar that is just `$name` becomes that value, even a list
/// or a map. Arithmetic knows numbers, parameters, brackets, + - * /, // (rounds down) and % (remainder).
Yaml substitute(const Yaml& scalar, const Parameters& parameters);

} // namespace ferrowick::content
