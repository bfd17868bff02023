#pragma once

#include "content/sound/voice.h"
#include "content/yaml.h"

namespace ferrowick::content {

/// A recipe with its layers mixed, ready to be encoded.
struct Mix {
    Samples samples;
    /// Music is exactly as long as its bars: what rings past the end sounds at the start, so the loop has no seam.
    bool isMusic = false;
    /// The level of the loudest sample, in decibels below full scale.
    double peak = 0;
    /// The reverberance in percent; 0 is dry.
    double reverb = 0;
};

/// Plays a recipe. `instruments` maps the names that its layers may use to the settings of a voice.
Mix mixRecipe(const Yaml& recipe, const Yaml& instruments);

} // namespace ferrowick::content
