#pragma once

#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"

namespace ferrowick {

/// Turns each contact between an attacker and a target into at most one HitEvent.
///
/// It decides nothing itself: it publishes a fixed chain of events that all carry one CombatData, and the systems that
/// answer them change that record in the order in which they were added. A hit allocates nothing, and listeners may
/// start further hits or remove either object meanwhile.
class CombatSystem final : public GameSystem {
public:
    void onStart() override;

    /// An attack: it can miss and be critical.
    static void handleCombatNormal(const GameObjectPtr& attacker, const GameObjectPtr& target);
    /// A skill's hit: it always lands, and brings crowd control only on request.
    static void handleCombatSKill(const GameObjectPtr& attacker, const GameObjectPtr& target, bool applyCrowdControl);

private:
    void onCollide(const CollideEvent& contact);
    void onEffectExcuted(const EffectExcutedEvent& effect);
    void onDirectAttack(const DirectAttackEvent& attack);
};

} // namespace ferrowick
