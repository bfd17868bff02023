#pragma once

#include "core/ecs/game_system.h"
#include "core/physics/physics_comp.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {

/// Moves objects by their velocity, acceleration and gravity, slows them by their material and stops their fall.
class PhysicsSystem final : public ObjectSystem<PhysicsComp, TransformComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
