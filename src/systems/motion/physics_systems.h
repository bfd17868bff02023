#pragma once

#include "components/effects/movement.h"
#include "core/ecs/game_system.h"
#include "core/physics/physics_comp.h"

namespace ferrowick {

/// Adds to the plain physics step what makes a body drift and bob: a least velocity, a lift near the ground and a ramp
/// of its damping.
class CustomPhysicSystem final : public ObjectSystem<PhysicsComp, CustomPhysicComp> {
public:
    void update(float dt) override;
};

/// Overrides an object's physics settings while it carries an UpdatePhysicComp, and puts them back however that ends.
class UpdatePhysicSystem final : public ComponentSystem<UpdatePhysicComp> {
public:
    void update(float dt) override;

private:
    void onAdded(UpdatePhysicComp& change, const GameObjectPtr& object) override;
    void onRemoved(UpdatePhysicComp& change, const GameObjectPtr& object) override;
};

/// Notices the moment an object reaches the ground and publishes GroundedEvent, once for each GroundedComp.
class GroundedSystem final : public ComponentSystem<GroundedComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
