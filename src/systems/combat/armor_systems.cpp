/*
 * Answers a hit's armour events through the records they point to: the target's armour goes into
 * CombatData first, and the damage is scaled from there.
 */
#include "systems/combat/armor_systems.h"

#include "components/combat/hit_modifiers.h"
#include "components/combat/stats.h"
#include "core/math/chance.h"

#include <cmath>

namespace ferrowick {
namespace {

constexpr float kHalvingArmor = 100;

/// Without armour the record keeps what it holds.
void noteArmor(CombatData& combat, const GameObject& target) {
    if (const auto* armor = target.get<ArmorComp>())
        combat.armor = armor->getCalculatedArmor();
}

} // namespace

void ArmorSystem::onCalculateDamage(const CalculateDamageByArmor& hit) {
    CombatData& combat = *hit.combat;
    noteArmor(combat, *hit.target);
    // The absolute value keeps the divisor at 100 or more: armour 50 leaves 1 - 50/150, about
    // 0.67, and -100 gives 1.5.
    combat.damage *= 1 - combat.armor / (std::abs(combat.armor) + kHalvingArmor);
}

void ArmorSystem::onCalculateArmor(const CalculateArmorEvent& asked) { noteArmor(*asked.combat, *asked.target); }

void IgnoreArmorSystem::onIgnoreArmor(const IgnoreArmorEvent& hit) {
    const GameObjectPtr& holder = hit.owner ? hit.owner : hit.attacker;
    // One successful roll is enough, and once the flag is true no further roll is made.
    holder->forEach<IgnoreArmorComp>([&](const IgnoreArmorComp& piercing) {
        *hit.isIgnoreArmor = *hit.isIgnoreArmor || piercing.getChance() > rollPercent();
    });
}

} // namespace ferrowick
