#pragma once

#include "content/data/tables.h"
#include "content/job.h"

namespace ferrowick::content {

/// The table `GameLanguage`, from one file for each language. The game has no fall-back, so every key must be in every
/// language, with the placeholders of the English text in their order.
Table compileTexts(const SourceList& files, Output& output);

} // namespace ferrowick::content
