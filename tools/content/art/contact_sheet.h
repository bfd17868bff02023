#pragma once

#include "content/art/image.h"
#include "content/sources.h"

#include <string>
#include <vector>

namespace ferrowick::content {

/// Lays out, with their names, the pictures and the animations of rigs whose names fit any of the shell patterns.
/// A pattern that fits single frames, like "*_idle_0.png", shows those alone. Throws if nothing fits.
Image drawContactSheet(const Sources& sources, const std::vector<std::string>& patterns, double zoom);

} // namespace ferrowick::content
