#pragma once

#include "engine/base/json.h"

#include <string_view>

namespace ferrowick {

using engine::JsonDocument;
using engine::JsonValue;

/// Logs that an entry of a data file is unusable and left out.
void logSkippedEntry(std::string_view source, std::string_view what);

} // namespace ferrowick
