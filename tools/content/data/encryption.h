#pragma once

#include "core/build_keys.h"
#include "core/data/data_file.h"

#include <string>
#include <string_view>

namespace ferrowick::content {

/// The stored form of a data file.
inline std::string encrypt(std::string_view text) { return CoreUtils::encrypt(text, dataFileKey()); }

} // namespace ferrowick::content
