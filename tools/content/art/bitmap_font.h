#pragma once

#include "content/job.h"
#include "content/sources.h"
#include "content/yaml.h"

namespace ferrowick::content {

/// Writes the font `path` and its picture: outlined letters of a system font, in a colour of the palette.
void compileBitmapFont(const Sources& sources, const Yaml& path, const Yaml& font, Output& output);

} // namespace ferrowick::content
