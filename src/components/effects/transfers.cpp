/*
 * Writes the values set on a skill's transfers into the objects that its creation has just made.
 * The base class calls transferTo once for each created object while the transfer is being
 * attached, so the values must be set before that. The overrides look up the component to be
 * written on the created object, and some also read a component of the carrier, to turn a
 * percentage into an amount or to pass on what the carrier has.
 */
#include "components/effects/transfers.h"

#include "components/combat/amount.h"
#include "components/combat/element.h"
#include "components/combat/health.h"
#include "components/combat/hit_modifiers.h"
#include "components/combat/stats.h"
#include "components/effects/area_effects.h"
#include "components/effects/control_givers.h"
#include "components/effects/following.h"
#include "components/effects/lifetime.h"
#include "components/effects/markers.h"
#include "core/physics/physics_comp.h"
#include "render/drawables/effect_drawables.h"

namespace ferrowick {
namespace {

/// Particles stop being born this long before their effect ends, so that the last ones fade with it.
constexpr float kParticleFadeTime = 0.5f;

float maxHpOf(const GameObjectPtr& unit) {
    // A unit without health counts as 0, so a percentage of its maximum comes to 0 as well.
    const auto* health = componentOf<HealComp>(unit);
    return health ? health->getMaxHP() : 0;
}

} // namespace

void TransferDamageBaseHpComp::transferTo(GameObject& created) const {
    if (auto* damage = created.get<DamageBaseHpComp>())
        damage->setDamagePercent(getDamagePercent());
}

void TransferDamageComp::transferTo(GameObject& created) const {
    auto* damage = created.get<DamageComp>();
    if (!damage)
        return;
    const auto* own = sibling<DamageComp>();
    // With IsSelfTransfer, a Damage of 50 on a carrier whose calculated damage is 200 gives 100;
    // without it, 50 is written as it stands. A carrier without damage counts as 0.
    damage->setDamage(getIsSelfTransfer() ? percentOf(own ? own->getCalculatedDamage() : 0, getDamage()) : getDamage());
}

void TransferDataComp::transferTo(GameObject& created) const {
    for (const ComponentPtr& component : created.getAllComponent()) {
        // The field is sought only in components whose name matches. Another component or an
        // unknown field gives a negative index, so a misspelt name changes nothing.
        const int field = component->getName() == getCompName() ? component->getClass().findField(getDataHandle()) : -1;
        if (field < 0)
            continue;
        // One index serves both getData and setData, so the two must keep to the same order of
        // fields.
        ComponentDataHandler value = component->getData()[static_cast<std::size_t>(field)];
        value.setNumber(getValue());
        component->setData(field, value);
    }
}

void TransferDestroyComp::transferTo(GameObject& created) const {
    if (auto* destroy = created.get<DestroyComp>())
        destroy->setDelayTime(getDelayTime());
}

void TransferEffectComp::transferTo(GameObject& created) const {
    if (auto* effect = created.get<EffectComp>()) {
        effect->setDuration(getDuration());
        // The running value is set along with the duration, or it would keep what the object was
        // created with.
        effect->setCurrentDuration(getDuration());
    }
    // A Duration of 3 lets particles be born for 2.5 seconds.
    if (auto* particles = created.get<ParticleComp>())
        particles->setTimeFx(getDuration() - kParticleFadeTime);
}

void TransferElementComp::transferTo(GameObject& created) const {
    if (auto* element = created.get<ElementComp>()) {
        const auto* own = sibling<ElementComp>();
        // A carrier without an element passes on None, which replaces the element that the object
        // came with.
        const ElementType ownType = own ? own->getElementType() : ElementType::None;
        element->setElementType(getIsSelfTransfer() ? ownType : getElementType());
    }
    // This happens whatever IsSelfTransfer says, and also for an object without an ElementComp.
    // Each object gets clones of its own, and the carrier keeps its modifiers.
    for (const ExtraElementComp* extra : getGameObject()->getComponents<ExtraElementComp>())
        created.addComponent(extra->clone());
}

void TransferFollowerComp::transferTo(GameObject& created) const {
    if (auto* follower = created.get<FollowerComp>()) {
        follower->setTarget(getGameObject());
        follower->setOffset(getOffset());
    }
}

void TransferFreezeComp::transferTo(GameObject& created) const {
    if (auto* freeze = created.get<FreezeComp>())
        freeze->setFreezeDuration(getDuration());
}

void TransferHealComp::transferTo(GameObject& created) const {
    auto* health = created.get<HealComp>();
    if (!health)
        return;
    if (getIsSelfTransfer()) {
        // A carrier with a maximum of 400 and a Heal of 25 gives the object 100 hit points.
        health->resetToBaseHP(percentOf(maxHpOf(getGameObject()), getHeal()));
    } else if (getIsFromRobotTransfer()) {
        const auto* link = sibling<RobotComp>();
        health->resetToBaseHP(percentOf(maxHpOf(link ? link->getRobot() : nullptr), getHeal()));
    } else {
        health->resetToBaseHP(getHeal());
    }
}

void TransferLifeTimeComp::transferTo(GameObject& created) const {
    if (auto* life = created.get<LifeTimeComp>()) {
        life->setTime(getLifeTime());
        life->setCurrentTime(getLifeTime());
        life->setBaseTime(getLifeTime());
    }
}

void TransferPhysicComp::transferTo(GameObject& created) const {
    if (auto* physics = created.get<PhysicsComp>()) {
        // All four are written, so one left at zero in the data clears the object's own value.
        physics->setVelocity(getVelocity());
        physics->setAcceleration(getAcceleration());
        physics->setGravity(getGravity());
        physics->setGravityScale(getGravityScale());
    }
}

} // namespace ferrowick
