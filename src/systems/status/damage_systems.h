#pragma once

#include "components/combat/hit_modifiers.h"
#include "components/effects/buffs.h"
#include "core/events/combat_events.h"
#include "systems/status/status_bases.h"

// What is added to a hit and taken off it ahead of armour, for attacks and skills alike. Nothing is clamped here.

namespace ferrowick {

/// Rolls the bonuses of the unit behind a hit, in order. A tagged bonus that fits the target is the last one tried,
/// even when its exclusions then rule the target out.
class BonusDamageAttackingSystem final : public ExpirySystem<BonusDamageAttackingComp> {
public:
    void onStart() override { subscribe(&BonusDamageAttackingSystem::onCalculateDamage); }

private:
    void onCalculateDamage(const CalculateBonusDamageEvent& hit);
};

/// Adds a share of the target's maximum hit points to the hits of an object that asks for it.
class DamageSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&DamageSystem::onCalculateDamage); }

private:
    void onCalculateDamage(const CalculateBonusDamageEvent& hit);
};

/// Takes the target's block off a hit. Of several blocks only the oldest counts.
class BlockDamageSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&BlockDamageSystem::onCalculateDamage); }

private:
    void onCalculateDamage(const CalculateReduceDamageEvent& hit);
};

/// Gives the holder of a blocking buff its block.
class BuffBlockDamageSystem final : public GrantSystem<BuffBlockDamageComp> {
private:
    GameComponent* grant(const BuffBlockDamageComp& buff, GameObject& holder) override;
};

} // namespace ferrowick
