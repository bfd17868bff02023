#pragma once

#include "components/combat/element.h"
#include "components/combat/stats.h"
#include "components/combat/timers.h"
#include "components/effects/buffs.h"
#include "components/effects/crowd_control.h"
#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/events/combat_data.h"

#include <memory>

// What elemental hits leave on their victims. Each status works out its contribution once, when it arrives; a further
// hit of the same element only renews its time.

namespace ferrowick {

/// Adds its numbers to the element table for its holder's hits.
class BuffElementComp final : public Component<BuffElementComp, ComponentType::BuffElement>,
                              public TimedBuff,
                              public ElementData {
public:
    /// It works for a holder of any element, not only for one of ElementType.
    PROPERTY(bool, IsBuffAll, true);
    PROPERTY(ElementType, ElementType, ElementType::None);
    DATA_FIELDS(IsAffectForever, Duration, CurrentDuration, IsBuffAll, AS_INT(ElementType), GeneratedBuffPercent,
                AdvantageDamage, DisadvantageDamage, ThunderStunChance, ThunderStunDuration, PoisonArmorReduction,
                PoisonArmorReductionDuration, IceSlowPercent, IceSlowDuration, FireDamageBuff, WindDamageReduction,
                WindDamageReductionDuration);
};

/// Ice: slows its victim.
class IceElementEffectComp final
    : public ControlComponent<IceElementEffectComp, ComponentType::IceElementEffect, CrowdControlType::Slow, IMovement>,
      public Tinted {
public:
    /// Percent of the victim's speed that is added; negative slows.
    PROPERTY(float, SlowMovementPercent);
    DATA_FIELDS(Duration, SlowMovementPercent);

    PROPERTY(float, CurrentMovement);

    float getCalculateMovementSpeed() const override { return getCurrentMovement(); }
};

/// Poison: eats its victim's armour.
class PoisonElementEffectComp final
    : public RoleComponent<PoisonElementEffectComp, ComponentType::PoisonElementEffect, IArmor>,
      public Fleeting,
      public Marked {
public:
    /// Percent of the victim's base armour that is added; negative lowers it.
    PROPERTY(float, ArmorPercent);
    DATA_FIELDS(ArmorPercent, Duration, CurrentDuration);

    PROPERTY(float, CurrentArmor);

    float getCalculateArmor() const override { return getCurrentArmor(); }
};

/// Wind: weakens its victim's blows.
class WindElementEffectComp final
    : public RoleComponent<WindElementEffectComp, ComponentType::WindElementEffect, IDamage>,
      public Fleeting,
      public Marked {
public:
    /// Percent of the victim's base damage that is added; negative lowers it.
    PROPERTY(float, DamagePercent);
    DATA_FIELDS(DamagePercent, Duration, CurrentDuration);

    PROPERTY(float, CurrentDamage);

    float getCalculateDamage() const override { return getCurrentDamage(); }
};

} // namespace ferrowick
