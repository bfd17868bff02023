#pragma once

#include "engine/base/random.h"

namespace ferrowick {

/// The roll that chances in percent are compared with: a whole number from 1 to 100.
/// Whether a tie wins is each rule's own affair.
inline float rollPercent() { return static_cast<float>(engine::random::between(1, 100)); }

} // namespace ferrowick
