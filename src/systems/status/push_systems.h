#pragma once

#include "components/effects/crowd_control.h"
#include "core/events/combat_events.h"
#include "systems/status/status_bases.h"

// The controls that change how a unit moves: throws and slows.

namespace ferrowick {

/// Rolls each of an attacker's knock-backs, launches whatever is knocked back, and frees it once it lies still.
class TakeKnockBackSystem final : public ComponentSystem<TakeKnockBackComp> {
public:
    void onStart() override { subscribe(&TakeKnockBackSystem::onHit); }
    void update(float dt) override;

private:
    void onAdded(TakeKnockBackComp& knockBack, const GameObjectPtr& victim) override;
    void onHit(const CrowdControlEvent& hit);
};

/// Knocks back whatever a forceful attacker hits, without a roll.
class ForceSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&ForceSystem::onForce); }

private:
    void onForce(const CrowdControlEvent& hit);
};

/// Slows and tints whatever a slowing attacker hits. A giver that does not stack keeps one slow on each victim, which
/// further hits do not lengthen; the slows of different givers always add up.
class EffectMovementSystem final : public VisibleStatusSystem<TakeEffectMovementComp> {
public:
    void onStart() override { subscribe(&EffectMovementSystem::onEffectMovement); }

private:
    void onAdded(TakeEffectMovementComp& slow, const GameObjectPtr& victim) override;
    void onRemoved(TakeEffectMovementComp& slow, const GameObjectPtr& victim) override;
    void onEffectMovement(const CrowdControlEvent& hit);
};

} // namespace ferrowick
