#pragma once

#include "components/combat/amount.h"
#include "components/combat/projectile_assign.h"
#include "components/combat/role_component.h"
#include "components/combat/skill_changes.h"
#include "components/combat/stats.h"
#include "components/combat/timers.h"
#include "core/ecs/component.h"

#include <limits>

// Modifiers that change one value of their object for a time, or for good with a negative Duration. Any number of them
// may sit on one object, and each counts by itself.

namespace ferrowick {

/// A flat amount or a percentage of some base value, given for a time.
class TimedAmount : public Timed {
public:
    using BuffType = AmountType;

    PROPERTY(AmountType, BuffType, AmountType::Flat);
    /// Each component stores it in data files under the name of its stat.
    PROPERTY(float, Amount);

    /// What the modifier comes to against `base`.
    float amountOf(float base) const { return resolveAmount(getBuffType(), getAmount(), base); }
};

/// A contribution to a stat that is there at once or grows in equal steps over a ramp time.
class RampedAmount : public TimedAmount {
public:
    PROPERTY(ExecuteTimeType, ExecuteTimeType, ExecuteTimeType::AtOnce);
    /// The ramp time left.
    PROPERTY(float, ExecuteTime);
    PROPERTY(float, ExecuteInterval);
    PROPERTY(float, CurrentExecuteInterval);

    /// The contribution so far.
    READONLY_PROPERTY(float, CurrentAmount);

    /// Works the total out against the holder's base value. Later changes of that value do not count.
    void begin(float base);
    /// Works it out against another base and keeps the steps taken, even those that come to more than the total: only
    /// the next step of the ramp holds it to the total again.
    void rebase(float base);
    /// Counts one frame off the lifetime and, while any of that is left, off the ramp; true when the modifier is over.
    bool runOut(float dt);

private:
    /// Whether the steps taken may come to more than the total.
    enum class Reach { UpToTotal, AsStepsTaken };

    void advanceRamp(float dt);
    void settle(Reach reach);

    float wholeExecuteTime_ = 0;
    float total_ = 0;
    int stepsTaken_ = 0;
};

/// Changes its unit's armour. Its data hold no CurrentDuration, which starts at Duration unless code has set it.
class ExtraArmorComp final : public RoleComponent<ExtraArmorComp, ComponentType::ExtraArmor, IArmor>,
                             public RampedAmount {
public:
    ExtraArmorComp() { setCurrentDuration(kNotSet); }

    DATA_FIELDS(AS_ENUM(BuffType, "ExtraArmorComp::BuffType"), ExecuteTimeType, Armor, ExecuteTime, ExecuteInterval,
                CurrentExecuteInterval, Duration);

    float getArmor() const { return getAmount(); }
    void setArmor(float amount) { setAmount(amount); }
    float getCalculateArmor() const override { return getCurrentAmount(); }

private:
    static constexpr float kNotSet = std::numeric_limits<float>::lowest();

    bool onAttach(const GameObjectPtr& owner) override;
};

/// Changes the speed of its unit's attacks; a percentage is of the current attack's base speed.
class ExtraAttackSpeedComp final
    : public RoleComponent<ExtraAttackSpeedComp, ComponentType::ExtraAttackSpeed, IAttackSpeed>,
      public RampedAmount {
public:
    DATA_FIELDS(AS_ENUM(BuffType, "ExtraAttackSpeedComp::BuffType"), ExecuteTimeType, AttackSpeed, ExecuteTime,
                ExecuteInterval, CurrentExecuteInterval, Duration, CurrentDuration);

    float getAttackSpeed() const { return getAmount(); }
    void setAttackSpeed(float amount) { setAmount(amount); }
    float getCalculateAttackSpeed() const override { return getCurrentAmount(); }
};

/// Changes the damage of its unit and of the projectiles it fires.
class ExtraDamageComp final
    : public RoleComponent<ExtraDamageComp, ComponentType::ExtraDamage, IProjectileAssign, IDamage>,
      public RampedAmount {
public:
    DATA_FIELDS(AS_ENUM(BuffType, "ExtraDamageComp::BuffType"), ExecuteTimeType, Damage, ExecuteTime, ExecuteInterval,
                CurrentExecuteInterval, Duration, CurrentDuration);

    float getDamage() const { return getAmount(); }
    void setDamage(float amount) { setAmount(amount); }
    float getCalculateDamage() const override { return getCurrentAmount(); }
};

/// Changes its unit's walking speed; a percentage is of Speed, not of BaseSpeed.
class ExtraMovementComp final : public RoleComponent<ExtraMovementComp, ComponentType::ExtraMovement, IMovement>,
                                public RampedAmount {
public:
    DATA_FIELDS(AS_ENUM(BuffType, "ExtraMovementComp::BuffType"), ExecuteTimeType, Speed, ExecuteTime, ExecuteInterval,
                CurrentExecuteInterval, Duration, CurrentDuration);

    float getSpeed() const { return getAmount(); }
    void setSpeed(float amount) { setAmount(amount); }
    float getCalculateMovementSpeed() const override { return getCurrentAmount(); }
};

/// Raises its unit's maximum and current hit points, and takes both back when it goes.
class ExtraHealComp final : public Component<ExtraHealComp, ComponentType::ExtraHeal>, public TimedAmount {
public:
    DATA_FIELDS(AS_ENUM(BuffType, "ExtraHealComp::BuffType"), Hp, Duration, CurrentDuration);

    /// The hit points actually given.
    PROPERTY(float, AppliedAmount);

    float getHp() const { return getAmount(); }
    void setHp(float amount) { setAmount(amount); }
};

/// Lengthens the life of a summoned object while it lasts.
class ExtraLifeTimeComp final : public Component<ExtraLifeTimeComp, ComponentType::ExtraLifeTime>, public TimedAmount {
public:
    DATA_FIELDS(AS_ENUM(BuffType, "ExtraLifeTimeComp::BuffType"), LifeTime, Duration, CurrentDuration);

    /// The seconds actually given.
    PROPERTY(float, AppliedAmount);

    float getLifeTime() const { return getAmount(); }
    void setLifeTime(float amount) { setAmount(amount); }
};

/// Changes the cool-down of each of its unit's skills; a negative amount shortens them.
class ExtraCoolDownComp final : public Component<ExtraCoolDownComp, ComponentType::ExtraCoolDown>, public TimedAmount {
public:
    DATA_FIELDS(AS_ENUM(BuffType, "ExtraCoolDownComp::BuffType"), CoolDown, Duration, CurrentDuration);

    SkillChanges given;

    float getCoolDown() const { return getAmount(); }
    void setCoolDown(float amount) { setAmount(amount); }
};

} // namespace ferrowick
