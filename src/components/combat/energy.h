#pragma once

#include "components/combat/timers.h"
#include "components/combat/unit_bar.h"
#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

namespace ferrowick {

/// The pool that pays for skills, with its own regeneration.
class EnergyComp final : public Component<EnergyComp, ComponentType::Energy> {
public:
    PROPERTY(float, BaseEnergy);
    PROPERTY(float, MaxEnergy);
    /// Energy gained per tick; only a positive amount ticks.
    PROPERTY(float, EnergyRegen);
    PROPERTY(float, EnergyRegenInterval);
    PROPERTY(float, EnergyRegenCurrentInterval);
    DATA_FIELDS(BaseEnergy, MaxEnergy, CurrentEnergy, EnergyRegen, EnergyRegenInterval, EnergyRegenCurrentInterval);

    float getCurrentEnergy() const { return currentEnergy_; }
    /// Clamps to 0..MaxEnergy and announces the change, which is measured before the floor at 0.
    void setCurrentEnergy(float value);
    void changeCurrentEnergy(float amount) { setCurrentEnergy(currentEnergy_ + amount); }
    /// What a skill's cost comes to in this pool.
    float costOf(float energy, EnergyCostType type) const;
    /// Runs the pool's own regeneration for one frame.
    void regenerate(float dt);

private:
    float currentEnergy_ = 0;
};

/// Adds energy to its unit's pool on every tick.
class EnergyRegenComp final : public Component<EnergyRegenComp, ComponentType::EnergyRegen>, public Ticking {
public:
    PROPERTY(float, EnergyRegen);
    DATA_FIELDS(EnergyRegen, Interval, CurrentInterval);
};

/// Turns a share of the damage its unit deals into energy, for the unit and optionally for the robot.
class EnergyStealComp final : public Component<EnergyStealComp, ComponentType::EnergySteal>, public Timed {
public:
    PROPERTY(bool, IsEnergyStealForRobot);
    PROPERTY(float, Probability);
    PROPERTY(float, EnergyStealPercent);
    DATA_FIELDS(IsEnergyStealForRobot, Probability, EnergyStealPercent, Duration, CurrentDuration);
};

/// Fills by one with every projectile hit its unit lands; a full bar sets off the unit's trigger. The bar is built
/// hidden, above the bars of the unit's active skills, so this component comes after the skills.
class RageComp final : public Component<RageComp, ComponentType::Rage> {
public:
    PROPERTY(float, MaxRage, 1);
    PROPERTY(Vec2, CoolDownBarOffset);
    DATA_FIELDS(MaxRage, CurrentRage, CoolDownBarOffset);

    float getCurrentRage() const { return currentRage_; }
    /// Stores the value unclamped and moves the bar.
    void setCurrentRage(float value);
    /// Adds the rage of one hit. It stops exactly at MaxRage, even a fractional one, because only a full bar resets.
    void gainRage();

    UnitBar& getBar() { return bar_; }

private:
    bool onAttach(const GameObjectPtr& owner) override;

    float currentRage_ = 1;
    UnitBar bar_;
};

} // namespace ferrowick
