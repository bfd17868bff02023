#pragma once

#include "components/combat/hit_growth.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"

// Hits, reflected ones too, turn into modifiers, which then live by their own time. All but the attack speed pile up
// without limit.

namespace ferrowick {

/// Hardens the target of a hit.
class IncreaseArmorSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&IncreaseArmorSystem::onHit); }

private:
    void onHit(const HitEvent& hit);
};

/// Angers the target of a hit.
class IncreaseDamageSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&IncreaseDamageSystem::onHit); }

private:
    void onHit(const HitEvent& hit);
};

/// Gives the unit behind a hit a bonus for its later ones.
class IncreaseBonusDamageSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&IncreaseBonusDamageSystem::onHit); }

private:
    void onHit(const HitEvent& hit);
};

/// Builds a unit's attack speed up on one target, or hands it bursts on a timer. Each of its hits uses up the latest.
class IncreaseAttackSpeedSystem final : public ComponentSystem<IncreaseAttackSpeedComp> {
public:
    void onStart() override { subscribe(&IncreaseAttackSpeedSystem::onTarget); }
    void update(float dt) override;

private:
    void onTarget(const HitEvent& hit);
};

} // namespace ferrowick
