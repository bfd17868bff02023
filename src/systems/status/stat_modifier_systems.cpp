/*
 * Modifiers change a unit's attack speed, maximum health or life time, each by an amount worked
 * out from a base value, so they do not build on one another. Health and life time are changed
 * directly, and the applied amount is kept for removal to reverse. For attack speed the modifier
 * is given the attack's base, and the attack then reloads its own speed.
 */
#include "systems/status/stat_modifier_systems.h"

#include "components/combat/attack.h"
#include "components/combat/health.h"
#include "components/effects/lifetime.h"

namespace ferrowick {
namespace {

// Whole and remaining time move together: adding 3 to 10 seconds with 4 left makes 13 with 7 left.
void extend(LifeTimeComp& life, float seconds) {
    life.setTime(life.getTime() + seconds);
    life.setCurrentTime(life.getCurrentTime() + seconds);
}

} // namespace

void ExtraAttackSpeedSystem::onAdded(ExtraAttackSpeedComp& modifier, const GameObjectPtr& unit) {
    if (IAttack* attack = currentAttackOf(*unit)) {
        // The modifier needs its base before the reload, so that the reload can take it into
        // account.
        modifier.begin(attack->getBaseAttackSpeed());
        attack->reloadAttackSpeed();
    }
}

void ExtraAttackSpeedSystem::onSwitchAttack(const SwitchAttackEvent& change) {
    IAttack* attack = currentAttackOf(*change.object);
    if (!attack)
        return;
    change.object->forEach<ExtraAttackSpeedComp>([attack](ExtraAttackSpeedComp& modifier) {
        // The earlier amount rested on the previous attack's base speed, so it has to be set
        // against the new one.
        modifier.rebase(attack->getBaseAttackSpeed());
        attack->reloadAttackSpeed();
    });
}

void ExtraHealSystem::onAdded(ExtraHealComp& modifier, const GameObjectPtr& unit) {
    if (auto* health = unit->get<HealComp>()) {
        // With a base of 200, 25 percent adds 50, and removal takes off that same 50 even if the
        // base has changed since.
        modifier.setAppliedAmount(modifier.amountOf(health->getBaseHP()));
        health->changeMaxHP(modifier.getAppliedAmount());
    }
}

void ExtraHealSystem::onRemoved(ExtraHealComp& modifier, const GameObjectPtr& unit) {
    if (auto* health = unit->get<HealComp>())
        health->changeMaxHP(-modifier.getAppliedAmount());
}

void ExtraLifeTimeSystem::onAdded(ExtraLifeTimeComp& modifier, const GameObjectPtr& unit) {
    if (auto* life = unit->get<LifeTimeComp>()) {
        modifier.setAppliedAmount(modifier.amountOf(life->getBaseTime()));
        extend(*life, modifier.getAppliedAmount());
    }
}

void ExtraLifeTimeSystem::onRemoved(ExtraLifeTimeComp& modifier, const GameObjectPtr& unit) {
    if (auto* life = unit->get<LifeTimeComp>())
        extend(*life, -modifier.getAppliedAmount());
}

} // namespace ferrowick
