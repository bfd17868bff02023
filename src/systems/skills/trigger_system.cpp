/*
 * Feeds battle events into the parameters of TriggerComp. The plain events raise a flag on the
 * object they name, the start of battle and the robot's energy gauge write to every listed
 * component, and collisions, rage and approaching followers pass through checks of their own
 * first. Since a write has conditions tested at once, a handler that also picks a target does so
 * before it writes.
 */
#include "systems/skills/trigger_system.h"

#include "components/combat/amount.h"
#include "components/combat/energy.h"
#include "components/combat/targeting.h"
#include "components/effects/ownership.h"
#include "components/effects/status.h"
#include "core/events/battle_events.h"
#include "core/events/combat_events.h"
#include "core/events/object_events.h"
#include "core/physics/physics_comp.h"

namespace ferrowick {
namespace {

constexpr std::string_view kKnockBack = "knockback";
constexpr std::string_view kGravityZ = "gravityZ";
constexpr std::string_view kRagePercent = "ragePercent";

template <class Value>
void setParam(const GameObject& object, std::string_view name, Value value) {
    if (auto* trigger = object.get<TriggerComp>())
        trigger->setParam(name, value);
}

template <class Value>
void setParam(const GameObjectPtr& object, std::string_view name, Value value) {
    // An event may name no object; the write is then dropped, as it is for an object without a
    // TriggerComp.
    if (object)
        setParam(*object, name, value);
}

bool declares(const GameObject& object, std::string_view name) {
    const auto* trigger = object.get<TriggerComp>();
    return trigger && trigger->hasParam(name);
}

bool declares(const GameObjectPtr& object, std::string_view name) { return object && declares(*object, name); }

void turnTo(const GameObject& unit, const GameObjectPtr& target) {
    if (auto* targets = unit.get<TargetComp>())
        targets->setTarget(target);
}

} // namespace

template <class Event>
void TriggerSystem::raiseOn(std::string_view flag) {
    // The closure keeps a view and not a copy, so the text behind `flag` has to outlive the
    // subscription, as the string literals in onStart do.
    subscribe<Event>([flag](const Event& event) { setParam(event.object, flag, true); });
}

template <class Value>
void TriggerSystem::setOnAll(std::string_view name, Value value) const {
    for (const auto& trigger : components())
        trigger->setParam(name, value);
}

void TriggerSystem::onStart() {
    raiseOn<DeadEvent>("dead");
    subscribe<BeginBattleEvent>([this](const BeginBattleEvent&) { setOnAll("beginBattle", true); });
    raiseOn<GroundedEvent>("grounded");
    subscribe(&TriggerSystem::onUpdateRobotHud);
    raiseOn<ExplosionEvent>("explosion");
    subscribe(&TriggerSystem::onCollide);
    subscribe(&TriggerSystem::onRageChange);
    subscribe<SelfTouchEvent>([](const SelfTouchEvent& event) {
        if (event.phase == TouchPhase::Began)
            setParam(event.object, "selftouchbegan", true);
    });
    subscribe<SwitchAttackEvent>(
        [](const SwitchAttackEvent& event) { setParam(event.object, "switchAttack", event.index); });
    subscribe(&TriggerSystem::onFollowerApproach);
}

void TriggerSystem::onUpdateRobotHud(const UpdateRobotHudEvent& event) const {
    if (event.type == RobotGauge::Energy)
        setOnAll("robotEnergyPercent", ratioOf(event.currentEnergy, event.maxEnergy));
}

/// A dasher that is being pulled down meets an enemy that can be knocked back.
void TriggerSystem::onCollide(const CollideEvent& event) const {
    if (!event.isBetween(CollisionGroup::Dash, CollisionGroup::Body) || !declares(*event.first, kKnockBack) ||
        !declares(*event.first, kGravityZ))
        return;
    const GameObject& dasher = *event.first;
    const GameObject& victim = *event.second;
    // There may be no owner, and then only the dasher's own side decides who is an ally.
    const GameObjectPtr owner = ownerOf(dasher);
    if (areAllies(dasher, victim) || (owner && areAllies(*owner, victim)) || resists(victim, Resistance::KnockBack))
        return;

    const auto* physics = dasher.get<PhysicsComp>();
    // A gravity of -10 with a scale of 2 gives -20 and goes on. Without a PhysicsComp, or with a
    // scale of 0, the result is 0 and the collision is ignored.
    const float gravity = physics ? physics->getGravity().z * physics->getGravityScale() : 0;
    if (gravity >= 0)
        return;
    // The gravity is written last, so that the conditions tested by that write find the victim
    // already set as the target and the knock-back flag lowered.
    turnTo(dasher, event.second->shared_from_this());
    setParam(dasher, kKnockBack, false);
    setParam(dasher, kGravityZ, gravity);
}

void TriggerSystem::onRageChange(const RageEvent& event) const {
    // This also turns away an empty object, which is dereferenced further down.
    if (!declares(event.object, kRagePercent))
        return;
    // A rage of 50 out of 100 is written as 0.5 and leaves the bar alone; 100 out of 100 is
    // written as 1 and empties it.
    const float ratio = ratioOf(event.currentRage, event.maxRage);
    setParam(event.object, kRagePercent, ratio);
    // A full bar is spent as soon as the skills have heard of it.
    if (auto* rage = event.object->get<RageComp>(); rage && ratio == 1)
        rage->setCurrentRage(0);
}

void TriggerSystem::onFollowerApproach(const FollowerApproachEvent& event) const {
    // A unit without a TriggerComp keeps its old target too.
    if (!componentOf<TriggerComp>(event.target))
        return;
    turnTo(*event.target, event.follower);
    setParam(event.target, "followerApproached", true);
}

} // namespace ferrowick
