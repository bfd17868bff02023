/*
 * Gives skipped data entries one wording in the log, as warnings.
 */
#include "core/data/json.h"

#include "engine/base/log.h"

namespace ferrowick {

void logSkippedEntry(std::string_view source, std::string_view what) { engine::warn("{}: skipped {}", source, what); }

} // namespace ferrowick
