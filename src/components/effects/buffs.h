#pragma once

#include "components/combat/amount.h"
#include "components/combat/attack_profile.h"
#include "components/combat/skill_changes.h"
#include "components/combat/timers.h"
#include "components/combat/trajectory.h"
#include "components/effects/area_effects.h"
#include "core/ecs/component.h"
#include "core/ecs/walk_list.h"
#include "core/geometry.h"

#include <memory>

// Buffs are what skills put on units. Most grant a modifier component for exactly as long as they last; several buffs
// of one kind stack, each with its own modifier.

namespace ferrowick {

class TakeStunComp;

/// A buff that lasts until its time is below zero, or for ever, and remembers the component it granted.
class TimedBuff {
public:
    PROPERTY(bool, IsAffectForever);
    PROPERTY(float, Duration);
    PROPERTY(float, CurrentDuration);
    PROPERTY(ComponentPtr, AddedComp);

    /// Counts one frame off; true when the buff is over. Unlike Timed, it survives a time left of exactly zero.
    bool runOut(float dt) {
        setCurrentDuration(getCurrentDuration() - dt);
        return getCurrentDuration() < 0 && !getIsAffectForever();
    }
};

/// For an effect that has no permanent form: it is over when its time is, whatever its Duration.
class Fleeting : public Timed {
public:
    bool runOut(float dt) { return countDown(*this, &Timed::getCurrentDuration, &Timed::setCurrentDuration, dt); }
};

/// A buff that gives its amount at once or on every tick.
class RegenBuff : public TimedBuff {
public:
    PROPERTY(ExecuteTimeType, ExecuteTimeType, ExecuteTimeType::AtOnce);
    PROPERTY(float, ExecuteInterval);
    /// Seconds until the first tick.
    PROPERTY(float, CurrentExecuteInterval);

    /// Whether it gives its amount at once and is over at its first count, so that it leaves nothing to do after it has
    /// come. A crowd's instant heals are of this kind.
    bool isOverOnArrival() const {
        return getExecuteTimeType() == ExecuteTimeType::AtOnce && !getIsAffectForever() && getCurrentDuration() <= 0;
    }
};

/// Takes a flat amount or a share off every hit its holder receives.
class BuffBlockDamageComp final : public Component<BuffBlockDamageComp, ComponentType::BuffBlockDamage>,
                                  public TimedBuff {
public:
    using BlockType = AmountType;

    PROPERTY(AmountType, BlockType, AmountType::Flat);
    PROPERTY(float, BlockDamage);
    DATA_FIELDS(IsAffectForever, AS_ENUM(BlockType, "BuffBlockDamageComp::BlockType"), BlockDamage, Duration,
                CurrentDuration);
};

/// Makes its holder fire faster, and at any range, at the spot its current skill was aimed at.
class BuffContinuousShotComp final
    : public RoleComponent<BuffContinuousShotComp, ComponentType::BuffContinuousShot, IProfileOverride>,
      public TimedBuff {
public:
    PROPERTY(float, AttackSpeed);
    /// Half the size of the box in which the aim jitters.
    PROPERTY(Vec2, RandomRange);
    DATA_FIELDS(IsAffectForever, AttackSpeed, Duration, CurrentDuration, RandomRange);

    PROPERTY(Vec2, AttackPosition);
    /// The invisible object that is shot at.
    PROPERTY(GameObjectPtr, FakeTarget);

    void reshape(RangeAttackProfile& profile) const override;
};

/// While any object holds one, summoned objects of the doubling kind come in pairs.
class BuffCreateDoubleObjectComp final
    : public Component<BuffCreateDoubleObjectComp, ComponentType::BuffCreateDoubleObject> {};

/// Changes, once, how long each of its holder's skills still has to wait.
class BuffCurrentCoolDownComp final : public Component<BuffCurrentCoolDownComp, ComponentType::BuffCurrentCoolDown> {
public:
    using BuffType = AmountType;

    /// A percentage is of each skill's base cool-down.
    PROPERTY(AmountType, BuffType, AmountType::Flat);
    PROPERTY(float, BuffCurrentCoolDown);
    DATA_FIELDS(AS_ENUM(BuffType, "BuffCurrentCoolDownComp::BuffType"), BuffCurrentCoolDown);
};

/// Lets its holder collect the souls of dead enemies.
class BuffDamnationComp final : public Component<BuffDamnationComp, ComponentType::BuffDamnation> {
public:
    /// The chance that a death yields a soul.
    PROPERTY(float, DamnationPercent);
    PROPERTY(float, DamgePerSoulDamnation);
    DATA_FIELDS(DamnationPercent, DamgePerSoulDamnation);

    PROPERTY(int, CurrentSoul);
};

/// Makes its holder's hits leap on from victim to victim.
class BuffEffectViralComp final : public Component<BuffEffectViralComp, ComponentType::BuffEffectViral>,
                                  public TimedBuff {
public:
    PROPERTY(int, LeapNumber);
    PROPERTY(float, LeapRadius);
    DATA_FIELDS(IsAffectForever, LeapNumber, LeapRadius, Duration, CurrentDuration);
};

/// Gives energy. A percentage is of the maximum when given at once, and of the holder's own regeneration over time.
class BuffEnergyRegenComp final : public Component<BuffEnergyRegenComp, ComponentType::BuffEnergyRegen>,
                                  public RegenBuff {
public:
    using BuffType = AmountType;

    PROPERTY(AmountType, BuffType, AmountType::Flat);
    PROPERTY(float, EnergyRegen);
    DATA_FIELDS(IsAffectForever, ExecuteTimeType, AS_ENUM(BuffType, "BuffCurrentCoolDownComp::BuffType"), EnergyRegen,
                ExecuteInterval, CurrentExecuteInterval, Duration, CurrentDuration);

    bool isSpentOnArrival() const override { return isOverOnArrival(); }
};

/// Gives hit points, or takes them when the amount is negative.
class BuffHealRegenComp final : public Component<BuffHealRegenComp, ComponentType::BuffHealRegen>, public RegenBuff {
public:
    using BuffType = HealAmountType;

    PROPERTY(HealAmountType, BuffType, HealAmountType::Flat);
    PROPERTY(float, HealRegen);
    DATA_FIELDS(IsAffectForever, AS_ENUM(ExecuteTimeType, "BuffEnergyRegenComp::ExecuteTimeType"),
                AS_ENUM(BuffType, "BuffHealRegenComp::BuffType"), HealRegen, ExecuteInterval, CurrentExecuteInterval,
                Duration, CurrentDuration);

    bool isSpentOnArrival() const override { return isOverOnArrival(); }

    /// A crowd's heals come and go by the hundred in every frame: its system finds each through the buff itself. It
    /// fills the room that the fields leave at the end.
    WalkPlace walkPlace;
};

/// Gives its holder's next hit a chance to kill outright. Bosses are exempt.
class BuffKOComp final : public Component<BuffKOComp, ComponentType::BuffKO>, public Fleeting {
public:
    PROPERTY(float, Probability);
    DATA_FIELDS(Probability, Duration, CurrentDuration);
};

/// Blinds its holder.
class BuffMissComp final : public Component<BuffMissComp, ComponentType::BuffMiss>, public TimedBuff {
public:
    /// Percentage points taken off the holder's hit chance.
    PROPERTY(float, BuffProbability);
    DATA_FIELDS(IsAffectForever, BuffProbability, Duration, CurrentDuration);
};

/// Multiplies the projectiles of its holder's shots and changes how they fly.
class BuffMultiShotComp final : public RoleComponent<BuffMultiShotComp, ComponentType::BuffMultiShot, IProfileOverride>,
                                public TimedBuff {
public:
    PROPERTY(Trajectory, TrajectoryType, Trajectory::Arc);
    /// The factor on the number of projectiles.
    PROPERTY(float, ProjectileNumber);
    DATA_FIELDS(IsAffectForever, AS_INT(TrajectoryType), ProjectileNumber, Duration, CurrentDuration);

    void reshape(RangeAttackProfile& profile) const override;
};

/// Makes its holder's projectiles pierce.
class BuffPenetrationShotComp final : public Component<BuffPenetrationShotComp, ComponentType::BuffPenetrationShot>,
                                      public TimedBuff {
public:
    DATA_FIELDS(IsAffectForever, Duration, CurrentDuration);
};

/// Changes the energy cost of each of its holder's skills; a negative amount makes them cheaper.
class BuffSkillEnergyComp final : public Component<BuffSkillEnergyComp, ComponentType::BuffSkillEnergy>,
                                  public TimedBuff {
public:
    using BuffType = AmountType;

    PROPERTY(AmountType, BuffType, AmountType::Flat);
    PROPERTY(float, BuffEnergy);
    DATA_FIELDS(IsAffectForever, AS_ENUM(BuffType, "BuffCurrentCoolDownComp::BuffType"), BuffEnergy, Duration,
                CurrentDuration);

    SkillChanges given;
};

/// Makes its holder's chains stun everything they reach, for a number of chains or for a time.
class BuffStunEffectViralComp final : public Component<BuffStunEffectViralComp, ComponentType::BuffStunEffectViral> {
public:
    using ExpireType = EffectComp::ExpireType;

    PROPERTY(ExpireType, ExpireType, ExpireType::ByCharges);
    PROPERTY(float, StunDuration);
    PROPERTY(float, Charge);
    PROPERTY(float, CurentCharge);
    PROPERTY(float, BuffAttackSpeed);
    /// Seconds left.
    PROPERTY(float, Duration);
    DATA_FIELDS(AS_ENUM(ExpireType, "EffectComp::ExpireType"), StunDuration, Charge, CurentCharge, BuffAttackSpeed,
                Duration);

    /// The stun that the chain copies onto its victims.
    PROPERTY(std::shared_ptr<TakeStunComp>, AddedComp);

    /// Counts one frame off; true when the time or the charges are used up.
    bool runOut(float dt);
};

} // namespace ferrowick
