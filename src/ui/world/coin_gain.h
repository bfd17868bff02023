#pragma once

#include "core/geometry.h"
#include "engine/text/label.h"

#include <cstdint>

namespace ferrowick {

/// Has "+ 1,200" rise from a place in `parent` and fade, after `wait` seconds.
engine::Label& floatCoinGain(engine::Node& parent, std::int64_t coins, Vec2 position, float wait = 0);

} // namespace ferrowick
