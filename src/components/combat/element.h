#pragma once

#include "components/combat/projectile_assign.h"
#include "components/combat/role_component.h"
#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/events/combat_data.h"

#include <memory>
#include <utility>
#include <vector>

namespace ferrowick {

class ExtraHealComp;

/// A bonus that a unit has from an ally whose element generates its own.
struct GeneratedElementBuff {
    GameObjectPtr generator;
    std::shared_ptr<ExtraHealComp> extraHeal;
};

/// The element of a unit and of the projectiles it fires.
class ElementComp final : public RoleComponent<ElementComp, ComponentType::Element, IProjectileAssign> {
public:
    PROPERTY(ElementType, ElementType, ElementType::None);
    /// On joining the battle the unit exchanges hit-point bonuses with allies of a generating element.
    PROPERTY(bool, EnableGenaratingBuff);
    DATA_FIELDS(ElementType, EnableGenaratingBuff);

    void addGeneratingBuff(GeneratedElementBuff buff) { buffs_.push_back(std::move(buff)); }
    /// Takes back every bonus that `generator` gave this unit, the latest first.
    void removeGeneratingBuffFrom(const GameObjectPtr& generator);

private:
    std::vector<GeneratedElementBuff> buffs_;
};

/// The game's one table of element numbers; the rules copy it afresh for every hit.
class ElementStatComp final : public Component<ElementStatComp, ComponentType::ElementStat>, public ElementData {
public:
    PROPERTY(int, SlowId);
    DATA_FIELDS(GeneratedBuffPercent, AdvantageDamage, DisadvantageDamage, ThunderStunChance, ThunderStunDuration,
                PoisonArmorReduction, PoisonArmorReductionDuration, SlowId, IceSlowPercent, IceSlowDuration,
                FireDamageBuff, WindDamageReduction, WindDamageReductionDuration);
};

/// Adds its numbers to the element table for every hit of its object, until whoever gave it takes it away.
class ExtraElementComp final : public RoleComponent<ExtraElementComp, ComponentType::ExtraElement, IProjectileAssign>,
                               public ElementData {
public:
    DATA_FIELDS(GeneratedBuffPercent, AdvantageDamage, DisadvantageDamage, ThunderStunChance, ThunderStunDuration,
                PoisonArmorReduction, PoisonArmorReductionDuration, IceSlowPercent, IceSlowDuration, FireDamageBuff,
                WindDamageReduction, WindDamageReductionDuration);
};

} // namespace ferrowick
