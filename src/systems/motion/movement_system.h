#pragma once

#include "components/effects/movement.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

/// Walks the units in the direction the AI gives them, keeps them on the field and measures their velocity.
///
/// The walk follows the animation: the system tells the animator how long a step would be, and the unit takes that step
/// only while the animator is in a running state. Nobody walks between battles.
class MovementSystem final : public ObjectSystem<MovementComp> {
public:
    void onStart() override;
    void update(float dt) override;
};

} // namespace ferrowick
