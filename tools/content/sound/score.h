#pragma once

#include "content/yaml.h"

#include <optional>
#include <vector>

namespace ferrowick::content {

/// One note of a score. Its times count bars.
struct Note {
    double start;
    double length;
    /// Empty for a beat, which sounds at its layer's own pitch.
    std::optional<double> hertz;
};

/// A line of music, written as bars with "|" between them. The steps of a bar share it equally, so a miscounted bar
/// cannot push the others out of time. A step is a pitch ("C4", "F#5", "Bb2"), a chord ("C4+E4"), a beat ("x"),
/// a rest (".") or "-", which holds the step before it, also across a bar line.
struct Score {
    explicit Score(const Yaml& text);

    std::vector<Note> notes;
    int bars = 0;
};

} // namespace ferrowick::content
