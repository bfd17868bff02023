#pragma once

#include "core/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Fitting sizes, comparing angles and approaching values.

namespace ferrowick {

/// The factor of each axis that stretches the content to the target.
Size getScale(Size content, Size target);

/// The uniform scale at which the content just covers the target.
float getScaleFill(Size content, Size target);

/// The uniform scale at which the content just fits into the target.
float getScaleFix(Size content, Size target);

/// An angle in radians, reduced to at least 0 and less than a full turn.
float getAngle(float radians);

/// The angle between two others, the shorter way round.
float getAngleDistance(float a, float b, bool areReduced);

/// How far `a` is ahead of `b`, the shorter way round.
float getAngleDelta(float a, float b, bool areReduced);

/// One step from the current value towards the target, without passing it.
float linear(float current, float target, float step);

/// The same, with the step lengthened by `factor` times the part of the gap beyond `threshold`. It may overshoot.
float linear(float current, float target, float step, float threshold, float factor);

/// Drops the decimals. A number beyond the range of the result gives the nearest bound, NaN gives 0. Defined here,
/// since every unit's state machine takes several numbers this way in every frame.
inline int truncateToInt(float number) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}
std::int64_t truncateToInt64(float number);

} // namespace ferrowick
