#pragma once

#include "ai/state_logic.h"
#include "components/combat/attack.h"

// The states that attack the AI's target whenever the attack is ready and the target within its range.
// They do nothing while the unit's status forbids attacking.

namespace ferrowick {

/// What the three attack states share.
class AttackState : public IStateLogic {
protected:
    /// The unit's AI and its list of attacks, which every step reads, as `own` finds them. A step looks them up once.
    std::tuple<AIComp*, AttackComp*> lookUps() const { return kept_.of(self()); }

    /// The target, if the unit may attack and has one, for the unit's AI or null. The AI keeps it for as long as the
    /// step only looks at it; a step that strikes takes its share with `presentTarget`.
    const GameObject* targetToAttack(AIComp* ai) const;

    /// The attack that the list uses now, or null.
    static IAttack* currentAttack(const AttackComp* attacks) { return attacks ? attacks->getAttack() : nullptr; }

private:
    mutable KeptLookups<AIComp, AttackComp> kept_;
};

/// An attack state that uses the unit's current attack, turns to its target and reports "time" and "numAttack".
class CountingAttackState : public AttackState {
public:
    void onEnter() override;

protected:
    /// Faces the target, and attacks it if that is possible at this distance. For a unit with an AI.
    void engage(float targetX, float distance, AIComp* ai, AttackComp* attacks);

private:
    int attackCount_ = 0;
};

/// Strikes at the near side of the target. The "range" that it reports includes the way that the unit can walk
/// while its attack cools down.
class AIAttackMelee final : public CountingAttackState {
public:
    void update(float dt) override;
};

/// Shoots at the target. A unit outside the map area walks in first.
class AIAttackRange final : public CountingAttackState {
public:
    void update(float dt) override;
};

/// Shoots without ever turning, and gives up a target that has got behind the unit.
class AIAttackRangeAhead final : public AttackState {
public:
    void update(float dt) override;

private:
    /// Uses the ranged attack, whether or not it is the current one, at the AI's target.
    void attack() const;
};

} // namespace ferrowick
