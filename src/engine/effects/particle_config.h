#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/graphics/sprite_frame.h"

namespace engine {

/// A number that each particle draws anew, evenly from `value` plus or minus `variance`.
struct Spread {
    float value = 0;
    float variance = 0;
};

/// What a particle file says. The file is a flat property list whose keys are the names of these
/// members; a `Spread` is the two keys `name` and `nameVariance`, and colours are "#RRGGBBAA".
struct ParticleConfig {
    /// From the key "texture": a sprite frame or picture file, or else a soft round dot.
    SpriteFramePtr picture;
    bool additive = false;
    /// Turns the picture's right side the way the particle flies.
    bool alignToMotion = false;

    int maxParticles = 100;
    /// Particles at once when the emitter starts.
    int burst = 0;
    /// Particles a second; by default what keeps `maxParticles` alive.
    float rate = 0;
    /// Seconds of emission; endless when negative.
    float duration = -1;
    Spread life{1};

    Spread x;
    Spread y;
    /// Degrees anticlockwise from the right.
    Spread angle;
    Spread speed;
    /// From the keys "gravityX" and "gravityY".
    Vec2 gravity{0, 0};
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;

    /// Widths; without an end size a particle keeps its own.
    Spread startSize{16};
    std::optional<Spread> endSize;
    Spread rotation;
    Spread spin;
    Vec4 startColor{1};
    Vec4 endColor{1, 1, 1, 0};
    /// The share of its life in which a particle appears.
    float fadeIn = 0;
};

using ParticleConfigPtr = std::shared_ptr<const ParticleConfig>;

/// The cached content of a particle file; null, with one log line, when it cannot be read.
ParticleConfigPtr loadParticleConfig(std::string_view file);

void clearParticleConfigs();

} // namespace engine
