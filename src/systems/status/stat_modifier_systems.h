#pragma once

#include "components/combat/stat_modifiers.h"
#include "components/effects/movement.h"
#include "core/events/object_events.h"
#include "systems/combat/expiry_system.h"

// Each modifier is worked out once, when it arrives, and comes to nothing on a unit that lacks the stat.

namespace ferrowick {

/// Base of a system of modifiers that contribute to the stat of a `Holder`, whose base value `kBase` reads.
template <class Modifier, class Holder, float (Holder::*kBase)() const>
class ContributionSystem : public ExpirySystem<Modifier> {
private:
    void onAdded(Modifier& modifier, const GameObjectPtr& unit) override {
        if (const auto* holder = unit->get<Holder>())
            modifier.begin((holder->*kBase)());
    }
};

class ExtraArmorSystem final : public ContributionSystem<ExtraArmorComp, ArmorComp, &ArmorComp::getArmor> {};
class ExtraDamageSystem final : public ContributionSystem<ExtraDamageComp, DamageComp, &DamageComp::getDamage> {};
class ExtraMovementSystem final : public ContributionSystem<ExtraMovementComp, MovementComp, &MovementComp::getSpeed> {
};

/// Measures attack-speed modifiers against the current attack, anew whenever that is switched. A running cool-down
/// follows at those two moments; a ramp's steps and a modifier's end count from the next attack.
class ExtraAttackSpeedSystem final : public ExpirySystem<ExtraAttackSpeedComp> {
public:
    void onStart() override { subscribe(&ExtraAttackSpeedSystem::onSwitchAttack); }

private:
    void onAdded(ExtraAttackSpeedComp& modifier, const GameObjectPtr& unit) override;
    void onSwitchAttack(const SwitchAttackEvent& change);
};

/// Lends a unit hit points. Taking them back can kill one that is wounded.
class ExtraHealSystem final : public ExpirySystem<ExtraHealComp> {
private:
    void onAdded(ExtraHealComp& modifier, const GameObjectPtr& unit) override;
    void onRemoved(ExtraHealComp& modifier, const GameObjectPtr& unit) override;
};

/// Lends a summoned unit time.
class ExtraLifeTimeSystem final : public ExpirySystem<ExtraLifeTimeComp> {
private:
    void onAdded(ExtraLifeTimeComp& modifier, const GameObjectPtr& unit) override;
    void onRemoved(ExtraLifeTimeComp& modifier, const GameObjectPtr& unit) override;
};

} // namespace ferrowick
