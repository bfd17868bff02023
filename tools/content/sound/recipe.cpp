/*
 * Turns a recipe into mixed samples. For each layer, mixRecipe lays its settings over those of its
 * instrument, and addLayer plays the notes of its Score with its Voice and adds them into one
 * shared buffer that grows as needed. The peak and reverberation are only checked here and passed
 * on in Mix. Wrapping a loop comes last, when the tails of all layers are in the buffer.
 */
#include "content/sound/recipe.h"

#include "content/sound/score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace ferrowick::content {

namespace {

constexpr double kDefaultPitch = 440;
constexpr double kDefaultPeak = -12;
/// An MP3 decoder overshoots a little, so anything louder clips.
constexpr double kHighestPeak = -2;
/// The keys of a layer that say when and how loudly it plays; all others belong to its voice.
constexpr std::array kLayerKeys = {"like", "notes", "at", "times", "pitch", "length", "octave", "gain"};

std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// The fallback must not be negative, because the fault is pinned to map[key], which has to exist.
double amount(const Yaml& map, std::string_view key, double fallback) {
    const double value = map.number(key, fallback);
    if (value < 0)
        map[key].fail("this cannot be negative");
    return value;
}

/// The layer's own settings over those of its instrument.
Yaml withInstrument(const Yaml& layer, const Yaml& instruments) {
    const Yaml* name = layer.find("like");
    if (!name)
        return layer;
    std::vector<std::string> names;
    for (const Yaml::Entry& instrument : instruments.entries())
        names.push_back(instrument.key.text());
    // choice gives a position in names, so names must keep the order of the entries. Working on a
    // copy leaves the instrument unchanged for other layers.
    Yaml settings = instruments.entries()[name->choice(names, "instrument")].value;
    for (const auto& [key, value] : layer.entries())
        settings.set(key, value);
    return settings;
}

Voice voiceOf(Yaml layer) {
    for (const char* key : kLayerKeys)
        layer.erase(key);
    return Voice(layer);
}

void addAt(Samples& mix, std::size_t start, const Samples& sound, double gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        mix[start + i] += static_cast<float>(gain) * sound[i];
}

void addLayer(Samples& mix, const Yaml& layer, double barSeconds) {
    const Voice voice = voiceOf(layer);
    // Without notes, a layer plays one `x`: a single note, one bar long, at the layer's own pitch.
    const Score score(layer.find("notes") ? layer["notes"] : Yaml("x", layer.where()));
    const double pitch = amount(layer, "pitch", kDefaultPitch);
    const double transposition = std::exp2(layer.number("octave", 0));
    const double gain = layer.number("gain", 1);

    // A tune repeats few different notes, and playing one is the slow part.
    std::map<std::pair<double, double>, Samples> played;
    for (int round = 0; round < layer.integer("times", 1); ++round) {
        // Bars become seconds only when a note is mixed in: with 2-second bars, a layer at 1 and a
        // note starting at 0.5 sounds 3 seconds in.
        const double firstBar = amount(layer, "at", 0) + round * score.bars;
        for (const Note& note : score.notes) {
            const double hertz = note.hertz.value_or(pitch) * transposition;
            const double seconds = amount(layer, "length", note.length * barSeconds);
            // operator[] adds an empty entry for a new pair of pitch and length, so empty means
            // not yet played.
            Samples& sound = played[{hertz, seconds}];
            if (sound.empty())
                sound = voice.play(hertz, seconds);
            addAt(mix, samplesIn((firstBar + note.start) * barSeconds), sound, gain);
        }
    }
}

// Needs a length above 0. With length 4, samples 4 and 8 are both added to sample 0; a mix shorter
// than length is padded with silence.
void wrapAround(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

} // namespace

Mix mixRecipe(const Yaml& recipe, const Yaml& instruments) {
    recipe.allowKeys({"bar", "loop", "peak", "reverb", "layers"});
    Mix mix;
    mix.peak = recipe.number("peak", kDefaultPeak);
    if (mix.peak > kHighestPeak)
        recipe["peak"].fail("this would clip", "stay at -2 or below");
    mix.reverb = amount(recipe, "reverb", 0);

    const double barSeconds = amount(recipe, "bar", 1);
    for (const Yaml& layer : recipe.at("layers").items())
        addLayer(mix.samples, withInstrument(layer, instruments), barSeconds);
    // all_of is also true for an empty mix, so a recipe without layers fails here. The encoder
    // divides by the loudest sample, which silence would make 0.
    if (std::ranges::all_of(mix.samples, [](float sample) { return sample == 0; }))
        recipe.fail("this sound is silent");

    const std::size_t loop = samplesIn(amount(recipe, "loop", 0) * barSeconds);
    mix.isMusic = loop > 0;
    if (mix.isMusic)
        wrapAround(mix.samples, loop);
    return mix;
}

} // namespace ferrowick::content
