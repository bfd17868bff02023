#pragma once

#include "components/combat/amount.h"
#include "components/combat/crowd_control_role.h"
#include "components/combat/projectile_assign.h"
#include "components/combat/role_component.h"
#include "components/combat/timers.h"
#include "components/effects/status_signs.h"
#include "core/ecs/component.h"

// Components that change single hits. Chances are in percent, and a unit may carry several of each.

namespace ferrowick {

/// A chance of a critical hit, and what it adds to the critical multiplier.
class CriticalComp final : public RoleComponent<CriticalComp, ComponentType::Critical, IProjectileAssign>,
                           public Timed {
public:
    PROPERTY(float, Probability);
    PROPERTY(float, CriticalPercent);
    DATA_FIELDS(Probability, CriticalPercent, Duration, CurrentDuration);
};

/// Blindness: lowers the hit chance of its carrier's attacks. It is a crowd control that forbids nothing.
class MissComp final
    : public ControlComponent<MissComp, ComponentType::Miss, CrowdControlType::Blind, IProjectileAssign>,
      public Marked {
public:
    PROPERTY(float, Probability);
    DATA_FIELDS(Duration, Probability);
};

/// A chance to dodge an attack.
class EvasionComp final : public Component<EvasionComp, ComponentType::Evasion>, public Timed {
public:
    PROPERTY(float, Probability);
    DATA_FIELDS(Probability, Duration, CurrentDuration);
};

/// Takes a flat amount or a share off every hit its carrier receives.
class BlockDamageComp final : public Component<BlockDamageComp, ComponentType::BlockDamage> {
public:
    PROPERTY(AmountType, BlockType, AmountType::Flat);
    PROPERTY(float, BlockDamage);
    DATA_FIELDS(AS_INT(BlockType), BlockDamage);

    /// How much of a hit of `damage` is blocked.
    float amountOf(float damage) const {
        return getBlockType() == AmountType::Percent ? percentOf(damage, getBlockDamage()) : getBlockDamage();
    }
};

/// A chance that the hits of its carrier, and of what it fires, pass through armour.
class IgnoreArmorComp final : public Component<IgnoreArmorComp, ComponentType::IgnoreArmor> {
public:
    PROPERTY(float, Chance);
    DATA_FIELDS(Chance);
};

/// A chance to send a share of a received hit back to whoever dealt it.
class ReflectDamageComp final : public Component<ReflectDamageComp, ComponentType::ReflectDamage> {
public:
    PROPERTY(float, Chance);
    PROPERTY(float, PercentDamageReflected);
    /// The most that one reflection deals.
    PROPERTY(float, ReflectLimit);
    DATA_FIELDS(Chance, PercentDamageReflected, ReflectLimit);
};

/// A chance to turn a share of the damage dealt into hit points, for the unit and optionally for the robot.
class LifeStealComp final : public RoleComponent<LifeStealComp, ComponentType::LifeSteal, IProjectileAssign>,
                            public Timed {
public:
    PROPERTY(bool, IsLifeStealForRobot);
    PROPERTY(float, Probability);
    PROPERTY(float, LifeStealPercent);
    DATA_FIELDS(IsLifeStealForRobot, Probability, LifeStealPercent, Duration, CurrentDuration);
};

/// A chance of extra damage against targets with certain tags. A projectile uses its shooter's.
class BonusDamageAttackingComp final : public Component<BonusDamageAttackingComp, ComponentType::BonusDamageAttacking>,
                                       public Timed {
public:
    using BonusType = AmountType;

    PROPERTY(TagMasks, AffectTags);
    PROPERTY(TagMasks, ExcludeAffectTags);
    PROPERTY(AmountType, BonusType, AmountType::Flat);
    PROPERTY(float, Damage);
    PROPERTY(float, Chance);
    DATA_FIELDS(AffectTags, ExcludeAffectTags, AS_ENUM(BonusType, "BonusDamageAttackingComp::BonusType"), Damage,
                Chance, Duration, CurrentDuration);
};

/// Adds a share of the target's maximum hit points to each hit its carrier deals.
class DamageBaseHpComp final : public Component<DamageBaseHpComp, ComponentType::DamageBaseHp> {
public:
    PROPERTY(float, DamagePercent);
    DATA_FIELDS(DamagePercent);
};

} // namespace ferrowick
