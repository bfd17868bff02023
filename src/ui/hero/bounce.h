#pragma once

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace ferrowick {

/// Has a panel settle from slightly too large, in place of whatever it was doing.
inline void bounceIn(engine::Node& panel) {
    constexpr float kStartScale = 1.15f;
    constexpr float kSeconds = 0.3f;
    panel.stopAllActions();
    panel.setScale(kStartScale);
    panel.run(engine::act::scaleTo(kSeconds, 1) | engine::ease::backOut);
}

} // namespace ferrowick
