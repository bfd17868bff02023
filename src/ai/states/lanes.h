#pragma once

#include "engine/base/random.h"

// The part of the field in which units wander, and the draws that pick points in it.

namespace ferrowick {

/// Whole numbers from one to another, both included.
struct Span {
    int low;
    int high;

    float draw() const { return static_cast<float>(engine::random::between(low, high)); }
};

inline constexpr Span kAllLanes{150, 350};
inline constexpr float kMiddleLane = 250;
inline constexpr float kFlightHeight = 250;

} // namespace ferrowick
