#pragma once

#include "components/effects/lifetime.h"
#include "components/effects/ownership.h"
#include "core/ecs/game_system.h"
#include "core/events/object_events.h"

namespace ferrowick {

/// Removes the objects whose delay has run out, the latest to be doomed first.
class DestroySystem final : public ComponentSystem<DestroyComp> {
public:
    void update(float dt) override;
};

/// Lets a landed object lie for its delay and then hands it to the DestroySystem.
class DestroyAfterGroundedSystem final : public ComponentSystem<DestroyAfterGroundedComp> {
public:
    void onStart() override { subscribe(&DestroyAfterGroundedSystem::onGrounded); }
    void update(float dt) override;

private:
    void onGrounded(const GroundedEvent& landing);
};

/// Drains a short-lived unit's maximum health over its lifetime, and ever faster if it is healed beyond that.
class LifeTimeSystem final : public ComponentSystem<LifeTimeComp> {
public:
    void update(float dt) override;
};

/// Announces that an owned object is going, so that its owner can let go of it.
class OwnerSystem final : public GameSystem {
public:
    OwnerSystem();

    void attach(const ComponentPtr&, const GameObjectPtr&) override {}
    void detach(const ComponentPtr& component, const GameObjectPtr& object) override;
};

} // namespace ferrowick
