#pragma once

#include "content/job.h"

namespace ferrowick::content {

/// The encrypted game-data database: a table for each file of content/tables, and the texts of content/text.
Jobs planDatabase(const Sources& sources);

} // namespace ferrowick::content
