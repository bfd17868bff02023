#pragma once

#include "components/combat/on_hit.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"
#include "core/events/object_events.h"

namespace ferrowick {

/// Arms each ExplosionComp by its fuse, by a landing or by touching an enemy, and sets it off once: everything of
/// another side within its radius takes a skill hit.
class ExplosionSystem final : public ComponentSystem<ExplosionComp> {
public:
    void onStart() override;
    void update(float dt) override;

private:
    void onGrounded(const GroundedEvent& landing);
    void onCollide(const CollideEvent& contact);
};

/// Throws fragments out of an explosion, alternately forward and back, each with a share of its damage.
class CreateObjectWhenExplosionSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&CreateObjectWhenExplosionSystem::onExplosion); }

private:
    void onExplosion(const ExplosionEvent& explosion);
};

/// Makes a dying unit burst. The burst reaches fliers at any height and applies no crowd control.
class ExplosionWhenDeadSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&ExplosionWhenDeadSystem::onDead); }

private:
    void onDead(const DeadEvent& death);
};

} // namespace ferrowick
