/*
 * Holds an optional stopped time that `now` prefers to the system's; `advance` also stops a
 * running clock.
 */
#include "engine/base/clock.h"

namespace engine::clock {
namespace {

std::optional<std::time_t> stoppedAt;

} // namespace

std::time_t now() { return stoppedAt ? *stoppedAt : std::time(nullptr); }

void set(std::optional<std::time_t> time) { stoppedAt = time; }

void advance(std::time_t seconds) { stoppedAt = now() + seconds; }

} // namespace engine::clock
