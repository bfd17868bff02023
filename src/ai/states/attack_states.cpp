#include "ai/states/attack_states.h"

#include "ai/body.h"
#include "components/combat/attack.h"
#include "components/combat/health.h"
#include "components/combat/ranged_attack.h"
#include "components/effects/movement.h"
#include "components/effects/status.h"
#include "game/play_areas.h"

#include <cmath>
#include <utility>

namespace ferrowick {
namespace {

/// How much further than its range a target may stray before a melee unit gives up standing.
constexpr float kMeleeRangeSlack = 20;

bool canStrike(const IAttack* attack, float distance) {
    return attack && attack->isReady() && distance <= attack->getRange();
}

} // namespace

const GameObject* AttackState::targetToAttack(AIComp* ai) const {
    // A unit without an AI has no target to attack. The AI keeps what the status allows, so that the status is left
    // unread.
    return ai && ai->mayAttack(own<StatusComp>()) ? peekCheckedTarget(ai) : nullptr;
}

void CountingAttackState::onEnter() {
    resetTime();
    reportTime();
    attackCount_ = 0;
    report(fsm_param::kNumAttack, attackCount_);
}

void CountingAttackState::engage(float targetX, float distance, AIComp* ai, AttackComp* attacks) {
    auto* transform = own<TransformComp>();
    transform->setIsFliped(targetX < transform->getPosition().x);
    if (canStrike(currentAttack(attacks), distance)) {
        attacks->attack(presentTarget(ai));
        report(fsm_param::kNumAttack, ++attackCount_);
    }
}

void AIAttackMelee::update(float dt) {
    reportTime(dt);
    const auto [ai, attacks] = lookUps();
    const GameObject* target = targetToAttack(ai);
    if (!target)
        return;
    const auto body = Body::of(*target);
    const auto* transform = steeredTransform(ai);
    if (!body || !transform || isDead(*target) || !target->get<TargetableComp>())
        return reportTargetLost();

    const Vec3 here = transform->getPosition();
    const Vec3 way = body->meleeContact(here).way;
    engage(body->position.x, glm::length(way), ai, attacks);
    report(fsm_param::kDistanceY, body->depthGap(here.y));
    // A unit on the ground leaves the way's height out. A way at the unit's own height gives the same length either
    // way, and so the unit's tags are read only for a way that climbs or falls.
    const bool isLevel = way.z == 0;
    report(fsm_param::kDistance, isLevel || self().containTag(Tag::Ground) ? glm::length(Vec2(way)) : glm::length(way));

    const IAttack* attack = currentAttack(attacks);
    if (const auto* movement = own<MovementComp>(); movement && attack)
        report(fsm_param::kRange,
               attack->getRange() + movement->getSpeed() * attack->getCurrentCoolDown() + kMeleeRangeSlack);
}

void AIAttackRange::update(float dt) {
    reportTime(dt);
    const auto [ai, attacks] = lookUps();
    const GameObject* target = targetToAttack(ai);
    const auto body = target ? Body::of(*target) : std::nullopt;
    const auto* transform = steeredTransform(ai);
    if (!body || !transform)
        return;
    const Vec3 here = transform->getPosition();
    if (const Rect mapArea = PlayAreas::getMapArea(); !mapArea.contains(Vec2(here)))
        return ai->setMovingTarget(Vec3(mapArea.center(), here.z));

    // A gap in depth counts half, and not at all while that half lies within the target.
    const float halfGap = std::abs(body->position.y - here.y) / 2;
    const float distance = glm::length(Vec2(body->position.x - here.x, halfGap < body->size.y / 2 ? 0 : halfGap));
    report(fsm_param::kDistance, distance);
    engage(body->position.x, distance, ai, attacks);
}

void AIAttackRangeAhead::update(float) {
    const GameObject* target = targetToAttack(std::get<AIComp*>(lookUps()));
    const auto* there = target ? target->get<TransformComp>() : nullptr;
    const auto* here = own<TransformComp>();
    if (!there || !here)
        return;

    const float distance = glm::distance(there->get2dPosition(), here->get2dPosition());
    report(fsm_param::kDistance, distance);
    if (!isAhead(*here, there->getPosition().x))
        reportTargetLost();
    if (canStrike(own<RangeAttackComp>(), distance))
        attack();
}

void AIAttackRangeAhead::attack() const {
    GameObjectPtr target = presentTarget();
    own<RangeAttackComp>()->attack();
    if (auto* targets = own<TargetComp>())
        targets->setTarget(std::move(target));
}

} // namespace ferrowick
