/*
 * Builds the curves as plain functions or closures from progress to eased progress, and lets
 * `named` choose among them by name.
 */
#include "engine/actions/easing.h"

#include "engine/base/name_map.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Makes the back easings overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;
constexpr float kPlainRate = 2;

} // namespace

Easing in(float rate) {
    // The power is taken of the size and the sign put back, because a negative t with a fractional
    // rate would give NaN.
    return [rate](float t) { return std::copysign(std::pow(std::abs(t), rate), t); };
}

Easing out(float rate) { return in(1 / rate); }

float sineOut(float t) { return std::sin(t * kPi / 2); }

float sineInOut(float t) { return (1 - std::cos(t * kPi)) / 2; }

float cubicInOut(float t) {
    const float rest = 1 - t;
    return t < rest ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
}

float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float backOut(float t) { return 1 - backIn(1 - t); }

Easing named(std::string_view name) {
    static const NameMap<Easing> easings{
        {"in", in(kPlainRate)}, {"out", sineOut}, {"smooth", sineInOut}, {"back_in", backIn}, {"back_out", backOut}};
    const Easing easing = findOrEmpty(easings, name);
    // An empty `Easing` would throw when called, so an unknown name gets the identity.
    return easing ? easing : std::identity();
}

} // namespace engine::ease
