/*
 * Crowd-control hits become components on the victim, and those components change how it moves. A
 * throw sets the body's velocity once, when its component arrives; physics does the rest until the
 * update finds the unit at rest and removes the component. A slow holds a separate speed modifier
 * and shows a sign for as long as it lasts. The handlers use the event's attacker and target
 * unchecked, so a publisher must supply both.
 */
#include "systems/status/push_systems.h"

#include "components/combat/on_hit.h"
#include "components/combat/stat_modifiers.h"
#include "components/effects/control_givers.h"
#include "core/math/chance.h"
#include "core/physics/physics_comp.h"
#include "core/scene/transform_comp.h"
#include "render/shaders/shader_manager.h"

#include <algorithm>

namespace ferrowick {
namespace {

/// A weightless unit gets this share of a force, and full gravity adds the second.
constexpr float kWeightlessShare = 0.5f;
constexpr float kWeightShare = 1 / 1.5f;
/// Friction well below gravity only ever takes a share of a slide's speed, so that it never quite reaches zero.
constexpr float kRestingSpeed = 0.0001f;

// A positive x in the giver's force means away from the attacker: it is flipped when the target
// stands to the left, and kept when both share the same x. Without both positions there is no
// direction, and so no throw.
void throwBack(const CrowdControlEvent& hit, Vec3 force) {
    const auto* attacker = hit.attacker->get<TransformComp>();
    const auto* target = hit.target->get<TransformComp>();
    if (!attacker || !target)
        return;
    if (target->getPosition().x < attacker->getPosition().x)
        force.x = -force.x;
    hit.target->add<TakeKnockBackComp>([force](TakeKnockBackComp& knockBack) { knockBack.setForce(force); });
}

// In the air only an exact zero counts as rest, so a unit that is merely slow at the top of its
// arc is not freed in mid-flight.
bool isAtRest(const PhysicsComp& body) {
    return body.getVelocity() == Vec3(0) || (body.getIsOnGround() && glm::length(body.getVelocity()) < kRestingSpeed);
}

/// False when the giver has no slow on the victim.
bool refresh(EffectMovementComp& giver, const GameObjectPtr& victim) {
    // Ended slows are dropped first, so that only a live one can match the victim and the list
    // does not keep every slow ever given.
    std::erase_if(giver.givenEffects, [](const auto& slow) { return !slow->isAttached(); });
    const auto found = std::ranges::find(giver.givenEffects, victim, &GameComponent::getGameObject);
    if (found == giver.givenEffects.end())
        return false;
    (*found)->setDuration(giver.getDuration());
    (*found)->renewSign(giver.getDuration());
    return true;
}

} // namespace

void TakeKnockBackSystem::update(float) {
    // A unit without physics is never thrown, so nothing would bring it to rest: held, it would stand for good.
    for (const auto& knockBack : components())
        if (const auto* body = knockBack->sibling<PhysicsComp>(); !body || isAtRest(*body))
            knockBack->removeFromObject();
}

void TakeKnockBackSystem::onAdded(TakeKnockBackComp& knockBack, const GameObjectPtr& victim) {
    if (auto* body = victim->get<PhysicsComp>()) {
        // The scale is held between 0 and 1. A force of 6 thus gives a speed of 3 without gravity,
        // 5 at half gravity and 7 at full gravity or more.
        const float weight = std::clamp(body->getGravityScale(), 0.f, 1.f);
        // The velocity is replaced, not added to, so earlier motion is lost and the last of
        // several throws decides.
        body->setVelocity(knockBack.getForce() * (kWeightlessShare + weight * kWeightShare));
    }
}

void TakeKnockBackSystem::onHit(const CrowdControlEvent& hit) {
    for (const auto* giver : hit.attacker->getComponents<KnockBackComp>())
        if (giver->getProbability() >= rollPercent())
            throwBack(hit, giver->getForce());
}

void ForceSystem::onForce(const CrowdControlEvent& hit) {
    if (const auto* giver = hit.attacker->get<ForceComp>())
        throwBack(hit, giver->getForce());
}

void EffectMovementSystem::onAdded(TakeEffectMovementComp& slow, const GameObjectPtr& victim) {
    const auto modifier = std::make_shared<ExtraMovementComp>();
    modifier->setBuffType(AmountType::Percent);
    modifier->setSpeed(slow.getBuffPercent());
    modifier->lastFor(slow.getDuration());
    slow.setSpeedModifier(modifier);
    victim->addComponent(modifier);
    slow.showSign(*victim, ShaderType::Slow, slow.getDuration());
}

void EffectMovementSystem::onRemoved(TakeEffectMovementComp& slow, const GameObjectPtr& victim) {
    // The slow kept its modifier for this moment. The base class's own clean-up has to be called
    // by name, because this override replaces it.
    slow.getSpeedModifier()->removeFromObject();
    VisibleStatusSystem::onRemoved(slow, victim);
}

void EffectMovementSystem::onEffectMovement(const CrowdControlEvent& hit) {
    auto* giver = hit.attacker->get<EffectMovementComp>();
    if (!giver || (!giver->getIsAllowStack() && refresh(*giver, hit.target)))
        return;
    // Percentage and duration are set before the slow is attached, because onAdded copies both
    // into the speed modifier.
    const auto slow = std::make_shared<TakeEffectMovementComp>();
    slow->setBuffPercent(giver->getBuffPercent());
    slow->setDuration(giver->getDuration());
    hit.target->addComponent(slow);
    // Only slows that do not stack are recorded, since refresh looks them up at the next hit.
    if (!giver->getIsAllowStack())
        giver->givenEffects.push_back(slow);
}

} // namespace ferrowick
