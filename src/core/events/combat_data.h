#pragma once

#include "core/property.h"

namespace ferrowick {

/// The record of one hit. The events of the hit all carry it, so each listener sees the changes of those before.
struct CombatData {
    float damage = 0;
    float armor = 0;
    float hitChance = 100; ///< In percent.
    bool isMissed = false;
};

/// The element values that apply to one object, which its extra-element components add to.
class ElementData {
public:
    PROPERTY(float, GeneratedBuffPercent);
    PROPERTY(float, AdvantageDamage);
    PROPERTY(float, DisadvantageDamage);
    PROPERTY(float, ThunderStunChance);
    PROPERTY(float, ThunderStunDuration);
    PROPERTY(float, PoisonArmorReduction);
    PROPERTY(float, PoisonArmorReductionDuration);
    PROPERTY(float, IceSlowPercent);
    PROPERTY(float, IceSlowDuration);
    PROPERTY(float, FireDamageBuff);
    PROPERTY(float, WindDamageReduction);
    PROPERTY(float, WindDamageReductionDuration);
};

} // namespace ferrowick
