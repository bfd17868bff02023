#pragma once

#include "content/data/tables.h"
#include "content/job.h"

namespace ferrowick::content {

/// Declares a design table's rows, writes out the short names in its cells, and checks what the game takes for granted.
void linkAndCheck(Table& table, Output& output);

} // namespace ferrowick::content
