/*
 * Changes the damage figure in a hit's shared CombatData while the hit is being worked out.
 * Bonuses are added in answer to one event and the block is taken off in answer to another, each
 * handler building on the figure that the earlier ones left.
 */
#include "systems/status/damage_systems.h"

#include "components/combat/health.h"
#include "components/effects/ownership.h"
#include "core/math/chance.h"

namespace ferrowick {
namespace {

// With 200 damage so far, a flat bonus of 20 gives 220 and a 20 percent bonus gives 240. The
// percentage applies to the running figure, so earlier bonuses enlarge it.
void calculateDamage(const BonusDamageAttackingComp& bonus, CombatData& combat) {
    const bool isFlat = bonus.getBonusType() == AmountType::Flat;
    combat.damage += isFlat ? bonus.getDamage() : percentOf(combat.damage, bonus.getDamage());
}

} // namespace

void BonusDamageAttackingSystem::onCalculateDamage(const CalculateBonusDamageEvent& hit) {
    const TagSet& tags = hit.target->getObjectTag();
    for (const auto* bonus : ownerOrSelf(hit.attacker)->getComponents<BonusDamageAttackingComp>()) {
        // A tagged bonus that loses its roll is merely skipped and does not end the loop.
        if (bonus->getChance() <= rollPercent() || !bonus->getAffectTags().admits(tags))
            continue;
        if (!bonus->getExcludeAffectTags().matches(tags))
            calculateDamage(*bonus, *hit.combat);
        if (!bonus->getAffectTags().empty())
            return;
    }
}

void DamageSystem::onCalculateDamage(const CalculateBonusDamageEvent& hit) {
    const auto* bonus = hit.attacker->get<DamageBaseHpComp>();
    const auto* health = hit.target->get<HealComp>();
    // The share is of maximum, not remaining, hit points, so it does not shrink as the target is
    // worn down.
    if (bonus && health)
        hit.combat->damage += percentOf(health->getMaxHP(), bonus->getDamagePercent());
}

void BlockDamageSystem::onCalculateDamage(const CalculateReduceDamageEvent& hit) {
    if (const auto* block = hit.target->get<BlockDamageComp>())
        hit.combat->damage -= block->amountOf(hit.combat->damage);
}

GameComponent* BuffBlockDamageSystem::grant(const BuffBlockDamageComp& buff, GameObject& holder) {
    return holder.add<BlockDamageComp>([&](BlockDamageComp& block) {
        block.setBlockType(buff.getBlockType());
        block.setBlockDamage(buff.getBlockDamage());
    });
}

} // namespace ferrowick
