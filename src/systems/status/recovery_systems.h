#pragma once

#include "components/effects/buffs.h"
#include "core/events/combat_events.h"
#include "systems/status/status_bases.h"

// Buffs that give or take hit points and energy. What they give at once stays when they leave.

namespace ferrowick {

/// Gives energy at once, or grants a regeneration.
class BuffEnergyRegenSystem final : public GrantSystem<BuffEnergyRegenComp> {
private:
    GameComponent* grant(const BuffEnergyRegenComp& buff, GameObject& holder) override;
};

/// Gives hit points at once, or grants a regeneration.
class BuffHealRegenSystem final : public GrantSystem<BuffHealRegenComp> {
private:
    GameComponent* grant(const BuffHealRegenComp& buff, GameObject& holder) override;
};

/// Rolls each of an attacker's poisons. A poisoning is a regeneration buff with a negative amount.
class PoisonDamageSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&PoisonDamageSystem::onHit); }

private:
    void onHit(const CrowdControlEvent& hit);
};

} // namespace ferrowick
