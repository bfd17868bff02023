#pragma once

#include "engine/actions/actions.h"

namespace ferrowick {

/// How whatever is chosen, or waits to be, draws the eye.
inline engine::Action blinkForever() {
    using namespace engine::act;
    constexpr float kOutSeconds = 0.4f;
    constexpr float kInSeconds = 0.3f;
    return forever(sequence(fadeOut(kOutSeconds), fadeIn(kInSeconds)));
}

} // namespace ferrowick
