#pragma once

#include <cstdint>
#include <functional>

/// The one source of chance: a Mersenne Twister with our own mappings, so that a seed gives the same numbers with
/// every standard library. It starts from an unpredictable seed. Game thread only.
namespace engine::random {

void seed(std::uint32_t value);

std::uint32_t bits();

/// A whole number from `low` to `high`, both included. The bounds may come in either order.
int between(int low, int high);

/// At least 0 and below 1.
float fraction();

/// From `low` towards `high`.
float real(float low, float high);

/// Lets `script` answer `between` in place of the generator; an empty one ends that.
void setScript(std::function<int(int low, int high)> script);

} // namespace engine::random
