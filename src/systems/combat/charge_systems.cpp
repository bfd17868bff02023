#include "systems/combat/charge_systems.h"

#include "components/combat/amount.h"
#include "components/combat/tag_filter.h"
#include "components/combat/targeting.h"
#include "components/effects/crowd_control.h"
#include "components/effects/status.h"
#include "core/scene/transform_comp.h"
#include "game/play_areas.h"
#include "render/animation/animator_comp.h"

namespace ferrowick {
namespace {

constexpr const char* kDashFlag = "isSkillHeadbutt";

/// Everything that could stop or hurt a dashing unit, but for a break of its passive skills.
std::vector<Resistance> dashResistances() {
    using enum Resistance;
    return {Blind, HealthLoss, AttackBlock, Fear, Freeze, KnockBack, Root, SkillBlock, Slow, Stun, Taunt};
}

/// The share of its charging speed that counts as all of it, since a slanted unit vector may round to just below 1.
constexpr float kFullSpeed = 0.9999f;

/// The charger's component of the class, if the contact is that of a dash box with a body. Whether the body is an
/// enemy is left to the caller.
template <class Charge>
Charge* chargeIn(const CollideEvent& contact) {
    return contact.isBetween(CollisionGroup::Dash, CollisionGroup::Body) ? contact.first->get<Charge>() : nullptr;
}

void runInto(const CollideEvent& contact) {
    publish(EffectExcutedEvent{.isApplyCrowdControl = false,
                               .attacker = contact.first->shared_from_this(),
                               .target = contact.second->shared_from_this()});
}

/// At the unit's target or, without one, where it was walking.
void aim(HeadbuttComp& dash, const GameObject& unit, TransformComp& transform) {
    const Vec3 start = transform.getPosition();
    const auto* ai = unit.get<AIComp>();
    dash.setStartPosition(start);
    if (const GameObjectPtr target = liveTargetOf(unit)) {
        if (const auto* place = target->get<TransformComp>())
            dash.setDirection(engine::unit(place->getPosition() - start));
    } else if (const Vec3* goal = ai ? ai->getMovingTarget() : nullptr; goal && *goal != Vec3(0)) {
        dash.setDirection(engine::unit(*goal - start));
        transform.setIsFliped(goal->x < start.x);
    }
}

/// Moves the unit on by one frame; true when that ends the dash.
bool rush(const HeadbuttComp& dash, TransformComp& transform, float dt) {
    const Vec3 velocity = dash.getDirection() * dash.getSpeed();
    transform.setPosition(transform.getPosition() + velocity * dt);
    if (const Rect bounds = PlayAreas::getBoundingArea(); !bounds.contains(transform.get2dPosition())) {
        transform.setPosition(bounds.clamp(transform.get2dPosition()));
        return true;
    }
    return velocity == Vec3(0) || glm::distance(transform.getPosition(), dash.getStartPosition()) >= dash.getRange();
}

} // namespace

void HeadbuttSystem::onStart() {
    subscribe(&HeadbuttSystem::onCollide);
    subscribe(&HeadbuttSystem::onCalculateMultipleDamagePercent);
}

void HeadbuttSystem::update(float dt) {
    for (const auto& dash : components()) {
        if (auto* transform = dash->sibling<TransformComp>(); transform && !rush(*dash, *transform, dt))
            continue;
        if (SkillComponentData* reward = dash->getComponentDataSkillSelf())
            reward->addCompToObject(dash->getGameObject(), nullptr);
        dash->removeFromObject();
    }
}

void HeadbuttSystem::onAdded(HeadbuttComp& dash, const GameObjectPtr& unit) {
    if (auto* transform = unit->get<TransformComp>())
        aim(dash, *unit, *transform);
    setAnimatorFlag(*unit, kDashFlag, true);
    dash.setResistance(grantResistance(*unit, dashResistances()));
}

void HeadbuttSystem::onRemoved(HeadbuttComp& dash, const GameObjectPtr& unit) {
    setAnimatorFlag(*unit, kDashFlag, false);
    unit->removeComponent(dash.getResistance().get());
}

void HeadbuttSystem::onCollide(const CollideEvent& contact) {
    auto* dash = chargeIn<HeadbuttComp>(contact);
    if (!dash || !areEnemies(*contact.first, *contact.second) ||
        !passesTagFilter(*contact.second, dash->getTargetTags(), dash->getExcludeTags()) ||
        !dash->hitObjects.add(contact.second->shared_from_this()))
        return;
    runInto(contact);
    if (SkillComponentData* effects = dash->getComponentDataSkillTarget())
        effects->addCompToObject(contact.second->shared_from_this(), nullptr);
}

void HeadbuttSystem::onCalculateMultipleDamagePercent(const CalculateMultipleDamagePercentEvent& hit) {
    if (const auto* dash = componentOf<HeadbuttComp>(hit.attacker))
        hit.combat->damage = percentOf(hit.combat->damage, dash->getDamagePercent());
}

void GoreSystem::onJoin(const GameObjectPtr& unit) {
    const auto* gore = unit->get<GoreComp>();
    if (auto* movement = unit->get<MovementComp>(); movement && gore) {
        movement->setBaseSpeed(gore->getSpeed());
        movement->setSpeed(gore->getSpeed());
    }
}

void GoreSystem::onCollide(const CollideEvent& contact) {
    // The contacts of allies are not heard, and in a crowd most of the others are with objects of no side, which the
    // test of enemies turns away before the charger's speed is worked out.
    auto* gore = chargeIn<GoreComp>(contact);
    if (!gore || !areEnemies(*contact.first, *contact.second))
        return;
    const auto* movement = gore->sibling<MovementComp>();
    if (!movement || glm::length(movement->getSpeed() * movement->getDirection()) < gore->getSpeed() * kFullSpeed ||
        !contact.second->containTag(Tag::Ground) || !gore->hitObjects.add(contact.second->shared_from_this()))
        return;
    contact.second->add<TakeKnockBackComp>([&](TakeKnockBackComp& toss) { toss.setForce(gore->getForce()); });
    runInto(contact);
}

} // namespace ferrowick
