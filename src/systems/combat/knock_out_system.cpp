/*
 * Runs a knock-out from the first hold to the release. onAdded pins the unit's live target and
 * readies the unit, the animator's trigger starts the leap, and update counts the leap down and
 * then fires the strike trigger. What was granted to either side is kept in the KnockOutComp, so
 * that onRemoved can take back just that. update removes the component once the target is out of
 * play.
 */
#include "systems/combat/knock_out_system.h"

#include "components/combat/health.h"
#include "components/combat/stat_modifiers.h"
#include "components/combat/state_machine.h"
#include "components/combat/targeting.h"
#include "components/effects/crowd_control.h"
#include "components/effects/status.h"
#include "core/scene/transform_comp.h"
#include "render/animation/animator_comp.h"

#include <limits>

namespace ferrowick {
namespace {

constexpr const char* kLeapState = "jumpKO";
constexpr const char* kStrikeTrigger = "skillKOAttack";
constexpr const char* kOverFlag = "enemyDead";
constexpr float kAttackSpeedBonus = 300;

void pin(KnockOutComp& knockOut, GameObject& victim) {
    using enum Resistance;
    // Read before the next line strips the components, so that letGo knows whether to give
    // targeting back.
    knockOut.setWasTargetable(victim.has<TargetableComp>());
    victim.removeAllComponents<TargetableComp>();
    // The stun has no practical end of its own. Its handle is kept so that letGo removes this stun
    // and not another one on the victim.
    knockOut.setTargetStun(
        victim.add<TakeStunComp>([](TakeStunComp& stun) { stun.setDuration(std::numeric_limits<float>::max()); }));
    knockOut.setTargetResistance(grantResistance(victim, {KnockBack, AttackBlock, SkillBlock, Fear, Blind, Break}));
    knockOut.targetLift.raise(victim, knockOut.getJumpHeight(), knockOut.getJumpTime());
}

void letGo(KnockOutComp& knockOut, GameObject& victim) {
    victim.removeComponent(knockOut.getTargetStun().get());
    victim.removeComponent(knockOut.getTargetResistance().get());
    knockOut.targetLift.drop(victim);
    // A victim that could not be targeted before, or that is dead by now, stays untargetable.
    if (knockOut.getWasTargetable() && !isDead(victim))
        victim.getOrAdd<TargetableComp>();
}

// Flips the unit when the victim stands at the smaller x: a unit at 300 and a victim at 100 give
// true, equal positions give false.
void face(const GameObject& unit, const GameObject& victim) {
    const auto* goal = victim.get<TransformComp>();
    if (auto* transform = unit.get<TransformComp>(); transform && goal)
        transform->setIsFliped(goal->getPosition().x < transform->getPosition().x);
}

} // namespace

void KnockOutSystem::update(float dt) {
    for (const auto& knockOut : components()) {
        if (!isInPlay(knockOut->getTarget())) {
            knockOut->removeFromObject();
        } else if (knockOut->getIsJumping() && countDown(*knockOut, &KnockOutComp::getCurrentDurationJump,
                                                         &KnockOutComp::setCurrentDurationJump, dt)) {
            setAnimatorTrigger(*knockOut->getGameObject(), kStrikeTrigger);
        }
    }
}

void KnockOutSystem::onAdded(KnockOutComp& knockOut, const GameObjectPtr& unit) {
    const GameObjectPtr victim = liveTargetOf(*unit);
    if (!victim)
        return;
    // A victim that resists knock-back is not pinned. The unit drops its targets, and nothing has
    // been granted yet that would need undoing.
    if (resists(*victim, Resistance::KnockBack)) {
        unit->get<TargetComp>()->clearTargets();
        return;
    }

    knockOut.setSpeedBonus(unit->add<ExtraAttackSpeedComp>([](ExtraAttackSpeedComp& bonus) {
        bonus.setAttackSpeed(kAttackSpeedBonus);
        bonus.setDuration(Timed::kPermanent);
    }));
    knockOut.setTarget(victim);
    pin(knockOut, *victim);
    knockOut.setResistance(grantResistance(*unit, resistancesUpTo(Resistance::Break)));
    // From here the animator leads the unit, until onRemoved lets the state machine run again and
    // raises the flag that is cleared below.
    haltStateMachine(*unit, true);
    face(*unit, *victim);
    setAnimatorFlag(*unit, kOverFlag, false);
}

void KnockOutSystem::onRemoved(KnockOutComp& knockOut, const GameObjectPtr& unit) {
    knockOut.setIsJumping(false);
    // The knock-out can end before the animator's trigger arrives, so this may run for a leap that
    // was never raised.
    knockOut.leap.drop(*unit);
    haltStateMachine(*unit, false);
    setAnimatorFlag(*unit, kOverFlag, true);
    unit->removeComponent(knockOut.getSpeedBonus().get());
    unit->removeComponent(knockOut.getResistance().get());
    if (isInPlay(knockOut.getTarget()))
        letGo(knockOut, *knockOut.getTarget());
}

void KnockOutSystem::onAnimTrigger(const AnimateTriggerEvent& trigger) {
    auto* knockOut = componentOf<KnockOutComp>(trigger.object);
    if (!knockOut || trigger.name != kLeapState)
        return;
    knockOut->leap.raise(*trigger.object, knockOut->getJumpHeight(), knockOut->getJumpTime());
    // The countdown starts from the same time that the lift was given, so update fires the strike
    // when the jump time is up.
    knockOut->setCurrentDurationJump(knockOut->getJumpTime());
    knockOut->setIsJumping(true);
}

} // namespace ferrowick
