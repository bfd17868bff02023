#pragma once

#include "components/combat/energy.h"
#include "components/combat/hit_modifiers.h"
#include "core/events/combat_events.h"
#include "systems/combat/expiry_system.h"

// What follows from a hit that has landed. Shares are of its whole damage, whatever the target had left.

namespace ferrowick {

/// Heals the hitting side by each of its life steals that wins its roll.
class LifeStealSystem final : public ExpirySystem<LifeStealComp> {
public:
    void onStart() override { subscribe(&LifeStealSystem::onLifeSteal); }

private:
    void onLifeSteal(const HitEvent& hit);
};

/// Gives the hitting side energy. Of several energy steals only the oldest counts.
class EnergyStealSystem final : public ExpirySystem<EnergyStealComp> {
public:
    void onStart() override { subscribe(&EnergyStealSystem::onEnergySteal); }

private:
    void onEnergySteal(const HitEvent& hit);
};

/// Answers a hit with a hit of its own, which no roll, bonus or armour changes and which is not answered in turn.
class ReflectDamageSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&ReflectDamageSystem::onHit); }

private:
    void onHit(const HitEvent& hit);
};

/// Counts a shooter's hits on its rage gauge, and shows the gauges when a battle begins.
class RageSystem final : public ComponentSystem<RageComp> {
public:
    void onStart() override;

private:
    void onHit(const HitEvent& hit);
};

/// Sends a thrown object home after its first hit, harmless on the way.
class RetrieveSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&RetrieveSystem::onRetrieve); }

private:
    void onRetrieve(const HitEvent& hit);
};

} // namespace ferrowick
