#pragma once

#include "components/combat/hit_list.h"
#include "components/combat/timers.h"
#include "core/ecs/component.h"
#include "core/physics/collision_box_comp.h"

#include <vector>

namespace ferrowick {

/// An area effect: it fires at intervals, hits the enemies it reaches, and destroys its object when its charges or its
/// time are used up.
class EffectComp final : public Component<EffectComp, ComponentType::Effect> {
public:
    enum class AreaTargetType { Everywhere, WithinRadius, TouchingBox };
    enum class ExpireType { ByCharges, ByTime };
    enum class ExcuteType { WhenActivated, AtIntervals };

    PROPERTY(AreaTargetType, AreTargetType, AreaTargetType::Everywhere);
    PROPERTY(ExpireType, ExpireType, ExpireType::ByCharges);
    PROPERTY(ExcuteType, ExcuteType, ExcuteType::WhenActivated);
    PROPERTY(float, Charge);
    PROPERTY(float, CurentCharge);
    /// 0 or less is no time limit.
    PROPERTY(float, Duration);
    PROPERTY(float, CurrentDuration);
    PROPERTY(float, Interval);
    PROPERTY(float, CurrentInterval);
    PROPERTY(TagMasks, TargetTags);
    PROPERTY(TagMasks, ExcludeTargetTags);
    PROPERTY(float, Radius);
    DATA_FIELDS(AreTargetType, ExpireType, ExcuteType, Charge, CurentCharge, Duration, CurrentDuration, Interval,
                CurrentInterval, TargetTags, ExcludeTargetTags, Radius);

    /// Due to fire in this update.
    PROPERTY(bool, IsActive);
};

/// How far a chain goes and what it leaves on its victims.
class Chain {
public:
    /// How many objects it reaches in all, the first victim included.
    PROPERTY(int, LeapNumber);
    PROPERTY(float, LeapRadius);

    /// Prototypes that are cloned onto every victim.
    std::vector<ComponentPtr> viralComponents;

    void setChain(const Chain& chain) { *this = chain; }
};

/// Makes its object's hits start a chain that leaps from victim to victim.
class EffectViralComp final : public Component<EffectViralComp, ComponentType::EffectViral>, public Chain {
public:
    DATA_FIELDS(LeapNumber, LeapRadius);

    PROPERTY(bool, IsActive);
};

/// One link of a running chain. It sits on the latest victim for one update and then passes to the next.
class TakeEffectViralComp final : public Component<TakeEffectViralComp, ComponentType::TakeEffectViral>, public Chain {
public:
    PROPERTY(float, DamageViral);
    PROPERTY(GameObjectPtr, OwnerLastHit);
    /// The attacking object that started the chain.
    PROPERTY(GameObjectPtr, ObjectLastHit);

    HitList hitObjects;

    /// Takes over all that the link before it knows.
    void continueFrom(const TakeEffectViralComp& link) {
        setChain(link);
        setDamageViral(link.getDamageViral());
        setOwnerLastHit(link.getOwnerLastHit());
        setObjectLastHit(link.getObjectLastHit());
        hitObjects = link.hitObjects;
    }
};

/// Hits every enemy near its unit when the unit dies, with the unit's own damage.
class ExplosionWhenDeadComp final : public Component<ExplosionWhenDeadComp, ComponentType::ExplosionWhenDead> {
public:
    PROPERTY(float, Radius);
    PROPERTY(float, Damage);
    DATA_FIELDS(Radius, Damage);
};

/// Strikes one random enemy with a bolt as soon as there is one in reach, and then leaves.
class LightningStrikeComp final : public Component<LightningStrikeComp, ComponentType::LightningStrike> {
public:
    LightningStrikeComp() { setIsAllowMutiple(false); }

    PROPERTY(int, NumberTarget);
    PROPERTY(float, Radius);
    DATA_FIELDS(NumberTarget, Radius);

    PROPERTY(bool, IsActive, true);
};

/// Turns into a collision box with these values after a delay.
class CreateCollisionBoxComp final : public Component<CreateCollisionBoxComp, ComponentType::CreateCollisionBox>,
                                     public Delayed,
                                     public CollisionBoxShape {
public:
    CreateCollisionBoxComp() { setNumFixCheck(0); }

    DATA_FIELDS(DelayTime, Offset, Size, AS_FLAGS(Mask, CollisionBit), Ignore3dCheck, RotationCheck, NumFixCheck);
};

} // namespace ferrowick
