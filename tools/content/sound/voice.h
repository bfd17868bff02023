#pragma once

#include "content/yaml.h"

#include <vector>

namespace ferrowick::content {

constexpr int kSampleRate = 44100;

/// One channel of sound, at any level: it is scaled to its peak only when it is encoded.
using Samples = std::vector<float>;

/// How one note sounds: sine partials and filtered noise under one envelope. Every partial is a pure sine below the
/// Nyquist limit, so nothing aliases, and the noise has a fixed seed, so a recipe always gives the same samples.
class Voice {
public:
    explicit Voice(const Yaml& settings);

    /// The note, held for `seconds` and then released. It starts and ends in silence.
    Samples play(double hertz, double seconds) const;

private:
    struct Partial {
        double ratio;
        double level;
    };
    /// A slow sine that moves pitch or loudness by the share `depth`.
    struct Wobble {
        double hertz = 0;
        double depth = 0;

        double at(double time) const;
    };

    static Wobble readWobble(const Yaml& pair);
    void addPartial(Samples& samples, Partial partial, double hertz) const;
    void addNoise(Samples& samples) const;
    double envelope(double time, double held) const;

    std::vector<Partial> partials_;
    double damping_;
    double slide_;
    Wobble vibrato_;
    Wobble tremolo_;
    std::vector<double> noiseBand_;
    double noiseLevel_;
    double resonance_;
    double attack_;
    double decay_;
    double release_;
};

} // namespace ferrowick::content
