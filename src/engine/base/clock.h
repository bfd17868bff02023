#pragma once

#include <ctime>
#include <optional>

/// The one source of the calendar time, which can be set so that taxes, research and daily gifts need no waiting.
namespace engine::clock {

/// Seconds since the epoch.
std::time_t now();

/// Stops the clock at `time`; without a time it follows the system's again.
void set(std::optional<std::time_t> time);

/// Stops the clock `seconds` from now, which may be negative.
void advance(std::time_t seconds);

} // namespace engine::clock
