#pragma once

#include <functional>
#include <string_view>

/// Easings bend the passage of time: each maps 0 to 0 and 1 to 1, and may overshoot in between.
namespace engine::ease {

using Easing = std::function<float(float)>;

/// Starts slowly: t to the power of `rate`.
Easing in(float rate);
/// Ends slowly: t to the power of 1 / `rate`.
Easing out(float rate);

float sineOut(float t);
float sineInOut(float t);
float cubicInOut(float t);
/// Draws back a little before it starts.
float backIn(float t);
/// Goes a little too far and comes back.
float backOut(float t);

/// The easing that data files call "in", "out", "smooth", "back_in" or "back_out". Any other name is linear.
Easing named(std::string_view name);

} // namespace engine::ease
