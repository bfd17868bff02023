#pragma once

#include "content/sound/recipe.h"

#include <string>

namespace ferrowick::content {

/// Has sox add the reverberation, set the peak and make an MP3: mono for an effect, stereo for music.
/// Throws std::runtime_error when sox is missing or fails.
std::string encodeMp3(const Mix& mix);

} // namespace ferrowick::content
