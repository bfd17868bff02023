/*
 * Raises a unit's health, armour, damage and energy by the growth of its level. Each method reads
 * the present value and writes back the sum, so a second call would add the growth again.
 */
#include "components/combat/level.h"

#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/stats.h"
#include "core/ecs/game_object.h"

namespace ferrowick {

void LevelComp::applyToHealth() const {
    if (auto* health = sibling<HealComp>()) {
        // At level 4 with a HealUpgrade of 50, the base grows by 150; at level 1 nothing is added.
        health->resetToBaseHP(health->getBaseHP() + growth(getHealUpgrade()));
        health->setHealRegen(health->getHealRegen() + growth(getHealRegenUpgrade()));
    }
}

void LevelComp::applyToArmor() const {
    if (auto* armor = sibling<ArmorComp>())
        armor->setArmor(armor->getArmor() + growth(getArmorUpgrade()));
}

void LevelComp::applyToDamage() const {
    if (auto* damage = sibling<DamageComp>())
        damage->setDamage(damage->getDamage() + growth(getDamageUpgrade()));
}

void LevelComp::applyToEnergy() const {
    if (auto* energy = sibling<EnergyComp>()) {
        energy->setBaseEnergy(energy->getBaseEnergy() + growth(getEnergyUpgrade()));
        // The maximum follows the raised base and the current energy follows that maximum, so this
        // order matters.
        energy->setMaxEnergy(energy->getBaseEnergy());
        energy->setCurrentEnergy(energy->getMaxEnergy());
        energy->setEnergyRegen(energy->getEnergyRegen() + growth(getEnemyRegenUpgrade()));
    }
}

} // namespace ferrowick
