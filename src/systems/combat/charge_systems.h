#pragma once

#include "components/effects/movement.h"
#include "components/effects/special_moves.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"

// Units that hurt by running into their enemies, which takes a collision box of the group Dash. Their hits are skill
// hits that apply no crowd control.

namespace ferrowick {

/// Runs a dash: the unit rushes at its target, immune to harm, until it has covered its range or reached the edge of
/// the field, and hits each enemy on the way once.
class HeadbuttSystem final : public ComponentSystem<HeadbuttComp> {
public:
    void onStart() override;
    void update(float dt) override;

private:
    void onAdded(HeadbuttComp& dash, const GameObjectPtr& unit) override;
    void onRemoved(HeadbuttComp& dash, const GameObjectPtr& unit) override;
    void onCollide(const CollideEvent& contact);
    void onCalculateMultipleDamagePercent(const CalculateMultipleDamagePercentEvent& hit);
};

/// Sets a unit to its charging speed and, while it runs that fast, has it toss each ground enemy that it meets, once.
class GoreSystem final : public ObjectSystem<GoreComp, MovementComp> {
public:
    void onStart() override { subscribe(&GoreSystem::onCollide); }

private:
    void onJoin(const GameObjectPtr& unit) override;
    void onCollide(const CollideEvent& contact);
};

} // namespace ferrowick
