#pragma once

#include "content/job.h"
#include "content/sources.h"

#include <string>

namespace ferrowick::content {

/// Plans the pictures, sheets, frame animations, armatures and bitmap fonts, as art/pictures.yaml arranges them.
Jobs planArt(const Sources& sources);

/// The drawings that are pictures: those below art/, but for libraries of pieces, whose names begin with "_".
SourceList pictureSources(const Sources& sources);

/// "res/hud/dock.png" for art/res/hud/dock.svg.
std::string pictureName(const Source& source);

/// Whether a name fits a shell pattern, in which "*" also stands for slashes.
bool fitsPattern(const std::string& name, const std::string& pattern);

} // namespace ferrowick::content
