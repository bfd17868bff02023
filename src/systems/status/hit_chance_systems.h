#pragma once

#include "components/combat/hit_modifiers.h"
#include "components/effects/buffs.h"
#include "core/events/combat_events.h"
#include "systems/status/status_bases.h"

// Whether an attack lands, and how well. Skills pass these steps by.

namespace ferrowick {

/// Lowers the hit chance by the attacker's blindness, and marks whatever is blind. Nothing here ends a blindness:
/// its buff does.
class MissSystem final : public ComponentSystem<MissComp> {
public:
    void onStart() override { subscribe(&MissSystem::onCheckMiss); }

private:
    void onAdded(MissComp& blindness, const GameObjectPtr& victim) override;
    void onRemoved(MissComp& blindness, const GameObjectPtr&) override { blindness.hideSign(); }
    void onCheckMiss(const CheckMissEvent& hit);
};

/// Gives the target of a blinding attacker one more blinding buff with every hit.
class MakeBlindSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&MakeBlindSystem::onHit); }

private:
    void onHit(const HitEvent& hit);
};

/// Keeps the holder of a blinding buff blind.
class BuffMissSystem final : public GrantSystem<BuffMissComp> {
private:
    GameComponent* grant(const BuffMissComp& buff, GameObject& holder) override;
};

/// Lowers the hit chance by the target's evasion and makes the one roll that decides whether an attack lands.
class EvasionSystem final : public ExpirySystem<EvasionComp> {
public:
    void onStart() override { subscribe(&EvasionSystem::onCheckEvasion); }

private:
    void onCheckEvasion(const CheckEvasionEvent& hit);
};

/// Rolls for a critical hit, which multiplies the base damage and none of the bonuses that follow.
class CriticalSystem final : public ExpirySystem<CriticalComp> {
public:
    void onStart() override { subscribe(&CriticalSystem::onCalculateCritical); }

private:
    void onCalculateCritical(const CalculateCriticalEvent& hit);
};

} // namespace ferrowick
