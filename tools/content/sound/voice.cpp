/*
 * Synthesises one note as a sum of sine partials and band-passed noise, shaped by an envelope. The
 * constructor reads and checks the settings once; play() changes no member and works on a buffer
 * of its own. It sizes that buffer for the held time plus the release, adds the partials and the
 * noise on top of each other, and applies the envelope last so that the fades cover both.
 */
#include "content/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace ferrowick::content {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kNyquist = kSampleRate / 2.0;
/// The shortest fade that does not click.
constexpr double kShortestFade = 0.002;
constexpr double kDefaultRelease = 0.03;
/// The noise filter's broadest and sharpest quality factor.
constexpr double kLeastResonance = 0.5;
constexpr double kMostResonance = 50;

double timeOf(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

/// Goes from 1 to `ratio` over the samples, evenly to the ear.
double glide(double ratio, std::size_t sample, const Samples& samples) {
    // Equal times cover equal musical intervals: with a ratio of 4 the middle sample gets 4^0.5 =
    // 2, one octave of two. The ratio must be above 0.
    return std::pow(ratio, static_cast<double>(sample) / static_cast<double>(samples.size()));
}

} // namespace

Voice::Voice(const Yaml& settings)
    : damping_(settings.number("damping", 0)),
      slide_(settings.number("slide", 1)),
      vibrato_(readWobble(settings["vibrato"])),
      tremolo_(readWobble(settings["tremolo"])),
      noiseLevel_(settings.number("hiss", 1)),
      resonance_(std::clamp(settings.number("resonance", 1), kLeastResonance, kMostResonance)),
      attack_(std::max(settings.number("attack", 0), kShortestFade)),
      decay_(settings.number("decay", 0)),
      release_(std::max(settings.number("release", kDefaultRelease), kShortestFade)) {
    settings.allowKeys({"partials", "damping", "slide", "vibrato", "tremolo", "noise", "hiss", "resonance", "attack",
                        "decay", "release"});
    for (const auto& [ratio, level] : settings["partials"].entries())
        partials_.push_back({ratio.number(), level.number()});
    if (slide_ <= 0)
        settings["slide"].fail("a slide must be above 0");
    if (const Yaml* band = settings.find("noise")) {
        noiseBand_ = band->numbers(2);
        // addNoise() divides by the first edge and takes a tangent that grows without limit
        // towards the Nyquist frequency, so both ends are excluded. The edges may fall as well as
        // rise, which sweeps the band downwards.
        if (std::ranges::min(noiseBand_) <= 0 || std::ranges::max(noiseBand_) >= kNyquist)
            band->fail("the noise band is out of hearing");
    } else if (partials_.empty()) {
        partials_.push_back({1, 1});
    }
}

Samples Voice::play(double hertz, double seconds) const {
    Samples samples(static_cast<std::size_t>((seconds + release_) * kSampleRate));
    for (const Partial& partial : partials_)
        addPartial(samples, partial, hertz);
    if (!noiseBand_.empty())
        addNoise(samples);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(envelope(timeOf(i), seconds));
    return samples;
}

double Voice::Wobble::at(double time) const { return 1 + depth * std::sin(kTurn * hertz * time); }

Voice::Wobble Voice::readWobble(const Yaml& pair) {
    if (pair.isNull())
        return {};
    const std::vector<double> numbers = pair.numbers(2);
    return {numbers[0], numbers[1]};
}

void Voice::addPartial(Samples& samples, Partial partial, double hertz) const {
    // Higher partials die away sooner: with a damping of 2, a ratio of 3 fades as exp(-4t), while
    // ratios up to 1 do not fade here.
    const double fading = damping_ * std::max(partial.ratio - 1, 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = timeOf(i);
        const double frequency = hertz * partial.ratio * glide(slide_, i, samples) * vibrato_.at(time);
        // The phase is summed sample by sample because slide and vibrato change the frequency;
        // computing it from the current frequency and time would make it jump. It also advances
        // while the partial is muted above the Nyquist limit.
        phase += kTurn * frequency / kSampleRate;
        if (frequency < kNyquist)
            samples[i] += static_cast<float>(partial.level * std::exp(-fading * time) * std::sin(phase));
    }
}

// A state-variable band-pass filter in its trapezoidal form, which stays stable while its centre moves.
void Voice::addNoise(Samples& samples) const {
    std::minstd_rand random;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double centre = noiseBand_[0] * glide(noiseBand_[1] / noiseBand_[0], i, samples);
        const double step = std::tan(std::numbers::pi * centre / kSampleRate);
        const double band = (bandState + step * (white - lowState)) / (1 + step * (step + 1 / resonance_));
        // Each integrator's new state is twice its output less its old state. The low one's output
        // is lowState + step * band, hence the form of the next line.
        bandState = 2 * band - bandState;
        lowState += 2 * step * band;
        // A low or narrow band passes less of the noise; this keeps all bands about as loud as a partial.
        samples[i] += static_cast<float>(noiseLevel_ * band / std::sqrt(step * resonance_));
    }
}

double Voice::envelope(double time, double held) const {
    const double rise = std::min(time / attack_, 1.0);
    const double fall = decay_ > 0 ? std::exp(-time / decay_) : 1;
    // Stays 1 while the note is held, then falls to 0 over the release. Held for 0.5 s with a
    // release of 0.1 s, it is 0.5 at 0.55 s, and squaring makes that 0.25.
    const double end = std::clamp(1 - (time - held) / release_, 0.0, 1.0);
    return rise * fall * end * end * tremolo_.at(time);
}

} // namespace ferrowick::content
