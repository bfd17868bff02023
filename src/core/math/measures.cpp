/*
 * Plain functions without state. The angle functions work in radians and share `getAngle` for the
 * reduction, which `areReduced` skips when the caller has already done it. Both forms of `linear`
 * end exactly on the target once the gap is no larger than the step.
 */
#include "core/math/measures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ferrowick {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kFullTurn = 2 * kHalfTurn;

} // namespace

Size getScale(Size content, Size target) { return {target.width / content.width, target.height / content.height}; }

float getScaleFill(Size content, Size target) {
    const Size scale = getScale(content, target);
    return std::max(scale.height, scale.width);
}

float getScaleFix(Size content, Size target) {
    const Size scale = getScale(content, target);
    return std::min(scale.height, scale.width);
}

float getAngle(float radians) {
    // The remainder keeps the sign of the input, so -7 leaves about -0.72, and the full turn added
    // below makes it 5.57.
    const float rest = radians - kFullTurn * std::trunc(radians / kFullTurn);
    return rest < 0 ? rest + kFullTurn : rest;
}

float getAngleDistance(float a, float b, bool areReduced) {
    const float gap = areReduced ? std::abs(a - b) : getAngle(std::abs(a - b));
    return gap > kHalfTurn ? kFullTurn - gap : gap;
}

float getAngleDelta(float a, float b, bool areReduced) {
    const float delta = areReduced ? a - b : getAngle(a) - getAngle(b);
    // For 0.1 and 6.2 the plain difference is -6.1, more than half a turn, so a full turn is
    // added: `a` is about 0.18 ahead.
    return std::abs(delta) > kHalfTurn ? delta - std::copysign(kFullTurn, delta) : delta;
}

float linear(float current, float target, float step) { return linear(current, target, step, 0, 0); }

float linear(float current, float target, float step, float threshold, float factor) {
    const float gap = std::abs(target - current);
    if (gap <= step)
        return target;
    // With a gap of 10, step 1, threshold 4 and factor 0.5, the move is 1 + 6 * 0.5 = 4.
    const float move = gap > threshold ? step + (gap - threshold) * factor : step;
    return target >= current ? current + move : current - move;
}

std::int64_t truncateToInt64(float number) {
    using Limits = std::numeric_limits<std::int64_t>;
    // No float is the upper bound exactly: the nearest lies just beyond it.
    if (number >= static_cast<float>(Limits::max()))
        return Limits::max();
    // NaN fails the comparison above and so gets here.
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::max(number, static_cast<float>(Limits::min())));
}

} // namespace ferrowick
