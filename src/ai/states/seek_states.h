#pragma once

#include "ai/state_logic.h"

// The states that choose a target. Entering one lets go of the old target; while the unit has none, it searches in
// every step. All report "hasTarget", and all but AISeek "time".

namespace ferrowick {

class ITargetSeeking;

/// The search that the five states share.
class SeekState : public IStateLogic {
public:
    void onEnter() override;

protected:
    /// Searches if there is no target, and reports whether there is one now.
    void seek() const;

    /// The best enemy for the unit's current attack, or nothing.
    GameObjectPtr findForAttack(const ITargetSeeking& service) const;

    /// Reports the fresh start at once.
    void reportEntry();

private:
    virtual void chooseTarget(const ITargetSeeking& service) const = 0;
};

/// Stands and takes the earliest enemy, without weighing.
class AISeek final : public SeekState {
public:
    void update(float dt) override;

private:
    void chooseTarget(const ITargetSeeking& service) const override;
};

/// Stands and takes the best enemy for its attack, without becoming known to it as an attacker.
class AISeekAhead final : public SeekState {
public:
    void update(float dt) override;

private:
    void chooseTarget(const ITargetSeeking& service) const override;
};

/// Stands, takes the best living enemy for its attack and joins that one's melee attackers.
class AISeekMelee final : public SeekState {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    void chooseTarget(const ITargetSeeking& service) const override;
};

/// Takes the best living enemy for its attack and joins that one's ranged attackers.
class AISeekRange final : public SeekState {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    void chooseTarget(const ITargetSeeking& service) const override;
};

/// Takes the best target, other than itself, for the skill in use, and reports "targetPositionX".
class AISeekSkill final : public SeekState {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    void chooseTarget(const ITargetSeeking& service) const override;
};

} // namespace ferrowick
