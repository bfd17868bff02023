/*
 * Parses a line of notes into a Score, with starts and lengths measured in bars. The constructor
 * splits the text into bars, each bar into equal steps and each step into the notes of a chord,
 * and readPitch turns every name into hertz, or into nothing for `x`.
 */
#include "content/sound/score.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

namespace ferrowick::content {

namespace {

/// The letters, each at its distance in semitones from C.
constexpr std::string_view kScale = "C D EF G A B";
constexpr int kOctave = 12;
constexpr int kSemitonesToA4 = 57;
constexpr double kHertzOfA4 = 440;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // Skipping whitespace first means that runs of spaces make no empty steps, while an empty bar
    // between two separators still counts, as a silent one.
    for (std::string piece; std::getline(stream >> std::ws, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::optional<double> readPitch(std::string_view name, const Yaml& source) {
    if (name == "x")
        return std::nullopt;
    const bool sharp = name.find('#') == 1;
    const bool flat = name.find('b') == 1;
    const bool wellFormed = name.size() == (sharp || flat ? 3U : 2U) && name.back() >= '0' && name.back() <= '9';
    const std::size_t letter = wellFormed ? kScale.find(name.front()) : std::string_view::npos;
    if (letter == std::string_view::npos)
        source.fail(fmt::format("\"{}\" is no note", name), "write C4, F#5, Bb2, x, - or .");
    // A4 is 4 * 12 + 9 = 57 and gives 440 Hz; Bb2 is 2 * 12 + 11 - 1 = 34, about 116.5 Hz.
    const int semitones = (name.back() - '0') * kOctave + static_cast<int>(letter) + sharp - flat;
    return kHertzOfA4 * std::exp2(static_cast<double>(semitones - kSemitonesToA4) / kOctave);
}

} // namespace

Score::Score(const Yaml& text) {
    std::size_t firstSounding = 0;
    for (const std::string& bar : split(text.text(), '|')) {
        const std::vector<std::string> steps = split(bar, ' ');
        double start = bars++;
        for (const std::string& step : steps) {
            const double length = 1.0 / static_cast<double>(steps.size());
            // A dash lengthens every note of the latest step, even across a bar line: in `C4+E4 -
            // . x` both notes last 0.5 bars.
            if (step == "-") {
                for (std::size_t i = firstSounding; i < notes.size(); ++i)
                    notes[i].length += length;
            } else {
                // After a `.` this equals the number of notes, so a dash that follows lengthens
                // nothing.
                firstSounding = notes.size();
                if (step != ".")
                    for (const std::string& name : split(step, '+'))
                        notes.push_back({start, length, readPitch(name, text)});
            }
            start += length;
        }
    }
}

} // namespace ferrowick::content
