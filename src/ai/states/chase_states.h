#pragma once

#include "ai/state_logic.h"

#include <optional>

// The states that steer towards a target or a post. They report the attack's "range" on entry and the "distance"
// in every step, and the unit stands when the state is left.

namespace ferrowick {

class IAttack;
class MeleeAttackComp;

/// What the four chases share.
class ChaseState : public IStateLogic {
public:
    void onExit() override { stand(); }

protected:
    void reportRange(const IAttack* attack) const;
};

/// Walks to the near side of the target, and reports "distanceY" too.
class AIChaseMelee final : public ChaseState {
public:
    void onEnter() override;
    void update(float dt) override;
};

/// Walks towards the target, closing a gap in depth along a diagonal first, and reports "distanceY" too.
class AIChaseRange final : public ChaseState {
public:
    void onEnter() override;
    void update(float dt) override;
};

/// A chase that keeps to the unit's own lane and height, and whose multi-case transitions also try the unit's
/// attackers, so that a monster turns on whoever stands in its way.
class LaneChaseState : public ChaseState {
public:
    bool checkMultiCase(const FSMTransition& transition) override;

protected:
    /// The melee attack, or else the ranged one, or null.
    const IAttack* mainAttack() const;

    /// The unit's AI and its melee attack, which every step reads, as `own` finds them. A step looks them up once.
    std::tuple<AIComp*, MeleeAttackComp*> lookUps() const { return kept_.of(self()); }

    /// The point at which a unit standing `here` meets another; the distance to it is reported. Nothing when the
    /// other lacks a place. For a unit with an AI.
    std::optional<Vec3> getTargetPosistion(const GameObject& other, Vec3 here) const {
        const auto [ai, melee] = lookUps();
        return getTargetPosistion(other, here, *ai, melee);
    }
    /// The same for a step that has looked up the unit's AI and melee attack.
    std::optional<Vec3> getTargetPosistion(const GameObject& other, Vec3 here, const AIComp& ai,
                                           const MeleeAttackComp* melee) const;

    virtual void turnOn(const GameObjectPtr& attacker) const;

private:
    /// Tries the transition with the distance to each attacker in turn, and turns on the first for which it holds.
    bool turnsOnAnAttacker(const FSMTransition& transition, const TargetableComp& targetable) const;

    mutable KeptLookups<AIComp, MeleeAttackComp> kept_;
};

/// Goes for the target in its lane. A flier keeps its height until it can dive at 45 degrees.
class AIChaseMonster final : public LaneChaseState {
public:
    void onEnter() override;
    void update(float dt) override;
};

/// Goes to the idle position, and reports "idleDistance" and "time".
class AIChasePosition final : public LaneChaseState {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    void turnOn(const GameObjectPtr& attacker) const override;
};

} // namespace ferrowick
