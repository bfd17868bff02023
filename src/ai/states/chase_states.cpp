/*
 * Steers a unit, step by step, towards a target or its idle position, and feeds the state machine
 * the distances that its transitions test. A step first makes sure that target and place exist,
 * then works out an aim, reports the distances and hands the aim to the unit's AIComp. The two
 * lane chases share one calculation of the meeting point, and that calculation also reports
 * "distance". The multi-case check leans on this side effect: it places an attacker, which
 * overwrites "distance", and then asks the transition again.
 */
#include "ai/states/chase_states.h"

#include "ai/body.h"
#include "ai/fsm_controler.h"
#include "components/combat/attack.h"
#include "components/combat/health.h"
#include "components/combat/ranged_attack.h"

#include <cmath>

namespace ferrowick {
namespace {

constexpr float kLaneDeadZone = 10;
constexpr float kPostTolerance = 10;
constexpr float kHeightTolerance = 20;

/// The "idleDistance" before it has been measured.
constexpr int kFarFromPost = 1000;

/// Bends the way of a unit that is well above or below its aim.
Vec3 withHeightRule(Vec3 aim, Vec3 unit, float idleHeight) {
    // Both heights are taken relative to the aim, so a positive value lies above it and a negative
    // one below.
    const float height = unit.z - aim.z;
    const float idle = idleHeight - aim.z;
    const float gap = std::abs(height);
    const float ahead = unit.x - aim.x;
    // Near the aim's height there is nothing to bend. Once the way ahead is no longer than the
    // height gap, the unit may head straight for the aim, at 45 degrees or steeper.
    if (gap <= kHeightTolerance || std::abs(ahead) <= gap)
        return aim;

    // Beyond idle means farther from the aim than the idle height, on the same side of it.
    const bool isBeyondIdle = (idle > 0 && height > idle) || (idle < 0 && height < idle);
    // The first branch closes the height gap at 45 degrees, the second flies level. With the aim
    // at x 500, z 0 and an idle height of 100, a unit at x 0, z 200 is 100 beyond idle and gets x
    // 200, z 0. At z 100 it is not beyond, so it keeps z 100 until x is within 100 of the aim.
    if (isBeyondIdle ? gap - std::abs(idle) > kHeightTolerance : idle < 0)
        aim.x = unit.x + std::copysign(gap, ahead);
    else if (!isBeyondIdle || std::abs(idle) > kHeightTolerance)
        aim.z = unit.z;
    return aim;
}

} // namespace

void ChaseState::reportRange(const IAttack* attack) const {
    // A unit without an attack reports no range at all.
    if (attack)
        report(fsm_param::kRange, attack->getRange());
}

void AIChaseMelee::onEnter() { reportRange(own<MeleeAttackComp>()); }

void AIChaseMelee::update(float) {
    const GameObject* target = peekCheckedTarget();
    if (!target)
        return;
    const auto body = Body::of(*target);
    const auto here = position();
    if (!body || !here)
        return reportTargetLost();

    Vec3 aim = body->meleeContact(*here).point;
    // A ground unit aims at its own height, so the distance below holds no height part and it is
    // not steered off the ground.
    if (self().containTag(Tag::Ground))
        aim.z = here->z;
    report(fsm_param::kDistanceY, body->depthGap(here->y));
    report(fsm_param::kDistance, glm::distance(aim, *here));
    own<AIComp>()->setMovingTarget(aim);
}

void AIChaseRange::onEnter() { reportRange(own<RangeAttackComp>()); }

void AIChaseRange::update(float) {
    const GameObject* target = peekCheckedTarget();
    if (!target)
        return;
    // A target can be dead and still be set, so it is given up before any distance to it is
    // reported.
    if (isDead(*target))
        return reportTargetLost();
    const auto body = Body::of(*target);
    const auto here = position();
    if (!body || !here)
        return;

    const float depthGap = body->depthGap(here->y);
    // A negative depth gap lets the unit keep its own depth. The height is always its own.
    Vec3 aim(body->position.x, depthGap < 0 ? here->y : body->position.y, here->z);
    const Vec3 way = aim - *here;
    // Reported before the aim is bent, so that transitions see the whole way and not just the
    // diagonal leg.
    report(fsm_param::kDistance, glm::length(way));
    report(fsm_param::kDistanceY, depthGap);
    // Shortens the way in x to the way in depth. From (100, 200) to a body at (500, 260) the way
    // is 400 by 60, so the aim becomes (160, 260), a 45 degree line.
    if (depthGap > 0 && std::abs(way.x) > std::abs(way.y))
        aim.x = here->x + std::copysign(way.y, way.x);
    own<AIComp>()->setMovingTarget(aim);
}

const IAttack* LaneChaseState::mainAttack() const {
    if (const IAttack* melee = std::get<MeleeAttackComp*>(lookUps()))
        return melee;
    return own<RangeAttackComp>();
}

std::optional<Vec3> LaneChaseState::getTargetPosistion(const GameObject& other, Vec3 here, const AIComp& ai,
                                                       const MeleeAttackComp* melee) const {
    const auto body = Body::of(other);
    if (!body)
        return std::nullopt;

    const Vec3 idle = ai.getIdlePosition();
    // The idle lane and idle height are kept wherever the body's gap to them is zero or less;
    // otherwise the body's own depth or height is taken.
    Vec3 aim(body->position.x, body->depthGap(idle.y) <= 0 ? idle.y : body->position.y,
             body->heightGap(idle.z) <= 0 ? idle.z : body->position.z);
    if (melee) {
        aim.x = body->nearSide(here.x);
        report(fsm_param::kDistanceY, body->depthGap(here.y));
    }
    // Must come before the distance, which is measured to the adjusted aim.
    aim = withDeadZone(aim, here, kLaneDeadZone);
    report(fsm_param::kDistance, glm::distance(aim, here));
    return aim;
}

bool LaneChaseState::checkMultiCase(const FSMTransition& transition) {
    // The values as they stand go first, because trying attackers overwrites "distance".
    if (transition.check())
        return true;
    // Most units have no attacker, and need not be placed. The machine's component knows of those that have none
    // since they were last looked at, so that their targetables are left where they lie.
    if (!getFSM()->mayHaveAttackers())
        return false;
    const auto* targetable = own<TargetableComp>();
    if (!targetable || targetable->getNumAttacker() == 0) {
        getFSM()->noteNoAttackers();
        return false;
    }
    return turnsOnAnAttacker(transition, *targetable);
}

bool LaneChaseState::turnsOnAnAttacker(const FSMTransition& transition, const TargetableComp& targetable) const {
    const auto here = position();
    for (int index = 0; here && index < targetable.getNumAttacker(); ++index) {
        const GameObjectPtr attacker = targetable.getAttackerAt(index);
        // The order matters: placing the attacker reports its distance, and only then does the
        // check see it. If a transition wants less than 50 and the attackers are 120 and 40 away,
        // the second one is taken.
        if (attacker->get<TargetableComp>() && getTargetPosistion(*attacker, *here) && transition.check()) {
            turnOn(attacker);
            return true;
        }
    }
    return false;
}

void LaneChaseState::turnOn(const GameObjectPtr& attacker) const {
    std::get<AIComp*>(lookUps())->setTarget(attacker, /*asAttacker=*/false, /*isMelee=*/true);
}

void AIChaseMonster::onEnter() { reportRange(mainAttack()); }

void AIChaseMonster::update(float) {
    const auto [ai, melee] = lookUps();
    const GameObject* target = peekCheckedTarget(ai);
    if (!target)
        return;
    const auto* transform = steeredTransform(ai);
    // The zero place is used only without a transform, when the aim is empty too and the step ends
    // below.
    const Vec3 here = transform ? transform->getPosition() : Vec3(0);
    const auto aim = transform ? getTargetPosistion(*target, here, *ai, melee) : std::nullopt;
    if (!aim)
        return reportTargetLost();
    // The bend comes after the distance was reported, so "distance" refers to the true meeting
    // point.
    ai->setMovingTarget(withHeightRule(*aim, here, ai->getIdlePosition().z));
}

void AIChasePosition::onEnter() {
    resetTime();
    if (const IAttack* attack = mainAttack()) {
        reportRange(attack);
        // Just out of reach, so that only an attacker's distance can bring it within.
        report(fsm_param::kDistance, attack->getRange() + 1);
    }
    // Keeps a transition that waits for a small distance from firing before the first step has
    // measured it.
    report(fsm_param::kIdleDistance, kFarFromPost);
}

void AIChasePosition::update(float dt) {
    reportTime(dt);
    if (!position())
        return;
    // An idle position with x 0 counts as no post, and "idleDistance" then stays at its entry
    // value.
    if (const Vec3 post = own<AIComp>()->getIdlePosition(); post.x != 0)
        report(fsm_param::kIdleDistance, approach(post, kPostTolerance));
}

void AIChasePosition::turnOn(const GameObjectPtr& attacker) const {
    // The base only sets the target on the AI, so the machine has to be told here that there is
    // one.
    report(fsm_param::kHasTarget, true);
    LaneChaseState::turnOn(attacker);
}

} // namespace ferrowick
