#include "systems/combat/armor_systems.h"

#include "components/combat/hit_modifiers.h"
#include "components/combat/stats.h"
#include "core/math/chance.h"

#include <cmath>

namespace ferrowick {
namespace {

constexpr float kHalvingArmor = 100;

} // namespace

void ArmorSystem::onCalculateDamage(const CalculateDamageByArmor& hit) {
    CombatData& combat = *hit.combat;
    if (const auto* armor = hit.target->get<ArmorComp>())
        combat.armor = armor->getCalculatedArmor();
    combat.damage *= 1 - combat.armor / (std::abs(combat.armor) + kHalvingArmor);
}

void IgnoreArmorSystem::onIgnoreArmor(const IgnoreArmorEvent& hit) {
    const GameObjectPtr& holder = hit.owner ? hit.owner : hit.attacker;
    holder->forEach<IgnoreArmorComp>([&](const IgnoreArmorComp& piercing) {
        *hit.isIgnoreArmor = *hit.isIgnoreArmor || piercing.getChance() > rollPercent();
    });
}

} // namespace ferrowick
