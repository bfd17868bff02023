#pragma once

#include "core/ecs/component.h"

namespace ferrowick {

/// A unit's level and what each level above the first adds to its stats. Growth is added to the present values, so
/// whoever makes the unit applies it once.
class LevelComp final : public Component<LevelComp, ComponentType::Level> {
public:
    PROPERTY(int, Level);
    PROPERTY(float, DamageUpgrade);
    PROPERTY(float, HealUpgrade);
    PROPERTY(float, ArmorUpgrade);
    PROPERTY(float, EnergyUpgrade);
    PROPERTY(float, HealRegenUpgrade);
    /// Growth of the energy regeneration.
    PROPERTY(float, EnemyRegenUpgrade);
    DATA_FIELDS(Level, DamageUpgrade, HealUpgrade, ArmorUpgrade, EnergyUpgrade, HealRegenUpgrade, EnemyRegenUpgrade);

    /// Each adds the growth for Level to one of the unit's components, if it has that one, and fills pools to the brim.
    void applyToHealth() const;
    void applyToArmor() const;
    void applyToDamage() const;
    void applyToEnergy() const;

private:
    float growth(float perLevel) const { return perLevel * static_cast<float>(getLevel() - 1); }
};

} // namespace ferrowick
