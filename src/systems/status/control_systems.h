#pragma once

#include "components/effects/crowd_control.h"
#include "core/events/combat_events.h"
#include "systems/status/status_bases.h"

// The controls that hold a unit or take an ability from it. What each forbids is the affair of the unit's status list;
// these systems hand them out, show them and end them. Every success adds one more, and none renews another.

namespace ferrowick {

/// The status list does its own work as controls come and go, so its system only holds its place in the order.
class StatusSystem final : public GameSystem {};

/// Rolls each of an attacker's stuns, and marks the stunned.
class StunSystem final : public VisibleStatusSystem<TakeStunComp> {
public:
    void onStart() override { subscribe(&StunSystem::onHit); }

private:
    void onAdded(TakeStunComp& stun, const GameObjectPtr& victim) override;
    void onHit(const CrowdControlEvent& hit);
};

/// Rolls each of an attacker's freezes, and coats the frozen in ice.
class FreezeSystem final : public VisibleStatusSystem<TakeFreezeComp> {
public:
    void onStart() override { subscribe(&FreezeSystem::onHit); }

private:
    void onAdded(TakeFreezeComp& freeze, const GameObjectPtr& victim) override;
    void onHit(const CrowdControlEvent& hit);
};

/// Roots whatever a rooting attacker hits.
class RootSystem final : public ExpirySystem<TakeRootComp> {
public:
    void onStart() override { subscribe(&RootSystem::onHit); }

private:
    void onHit(const CrowdControlEvent& hit);
};

/// Sends whatever a fearsome attacker hits running toward its own side of the field.
class FearSystem final : public VisibleStatusSystem<TakeFearComp> {
public:
    void onStart() override { subscribe(&FearSystem::onHit); }

private:
    void onAdded(TakeFearComp& fear, const GameObjectPtr& victim) override;
    void onHit(const CrowdControlEvent& hit);
};

/// Ends disarms.
class AttackBlockedSystem final : public ExpirySystem<AttackBlockedComp> {};

/// Marks the silenced and stops their cool-downs. The first of several silences to end lets those run again.
class SkillBlockedSystem final : public VisibleStatusSystem<SkillBlockedComp> {
private:
    void onAdded(SkillBlockedComp& silence, const GameObjectPtr& victim) override;
    void onRemoved(SkillBlockedComp& silence, const GameObjectPtr& victim) override;
};

/// Keeps a unit's passive skills off from its first break until its last has ended.
class BreakSystem final : public ExpirySystem<BreakComp> {
private:
    void onAdded(BreakComp& control, const GameObjectPtr& victim) override;
    void onRemoved(BreakComp& control, const GameObjectPtr& victim) override;
};

} // namespace ferrowick
