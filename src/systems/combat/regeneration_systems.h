#pragma once

#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "core/ecs/game_system.h"

// Hit points and energy come back in ticks, at most one a frame. The ticks take no notice of death.

namespace ferrowick {

/// Runs the regeneration that an energy pool has of its own.
class EnergySystem final : public ComponentSystem<EnergyComp> {
public:
    void update(float dt) override;
};

/// Ticks the energy regeneration that buffs grant.
class EnergyRegenSystem final : public ComponentSystem<EnergyRegenComp> {
public:
    void update(float dt) override;
};

/// Ticks the healing and the poison that buffs grant.
class HealRegenSystem final : public ComponentSystem<HealRegenComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
