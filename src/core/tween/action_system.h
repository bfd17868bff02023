#pragma once

#include "core/ecs/game_system.h"
#include "core/tween/action_comp.h"

namespace ferrowick {

/// Plays each object's current action. The last step of a timed action is cut to the time left, so that it makes
/// exactly its change at any frame rate.
class ActionSystem final : public ObjectSystem<ActionComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
