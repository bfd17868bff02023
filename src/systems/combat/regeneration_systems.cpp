/*
 * Gives back energy and health over time: each component is advanced by the frame's time, and a
 * granted regeneration changes the pool on its own object when it ticks.
 */
#include "systems/combat/regeneration_systems.h"

namespace ferrowick {

void EnergySystem::update(float dt) {
    for (const auto& energy : components())
        energy->regenerate(dt);
}

void EnergyRegenSystem::update(float dt) {
    // The tick comes first in the test, so the timer runs on even while there is no pool to fill.
    for (const auto& regen : components())
        if (auto* energy = regen->sibling<EnergyComp>(); regen->tick(dt) && energy)
            energy->changeCurrentEnergy(regen->getEnergyRegen());
}

void HealRegenSystem::update(float dt) {
    for (const auto& regen : components())
        if (auto* health = regen->sibling<HealComp>(); regen->tick(dt) && health)
            health->changeCurrentHP(regen->getHealRegen());
}

} // namespace ferrowick
