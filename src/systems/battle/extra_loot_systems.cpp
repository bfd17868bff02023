/*
 * Adds earnings on top of normal drops, each system reacting to one kind of event. Buffs enlarge a
 * drop while its amount is being worked out, and deaths and hits publish TakeLootEvents of their
 * own. The coin effect listens to that same event, so it also answers coins paid by the other
 * systems here.
 */
#include "systems/battle/extra_loot_systems.h"

#include "components/combat/health.h"
#include "components/combat/targeting.h"
#include "core/scene/transform_comp.h"
#include "systems/battle/floating_marks.h"
#include "systems/battle/loot_system.h"
#include "systems/status/hit_parties.h"

#include <cmath>

namespace ferrowick {
namespace {

// A percent share of 25 on loot worth 40 pays 10. Gift coins pay nothing, and a material is thrown
// as a pick-up without regard to the amount. Coins run into the default case on purpose, as they
// need both the coin call and the event.
void takeShare(const LootByHitComp& share, const LootComp& loot, const GameObject& carrier) {
    const float whole = buffedValueOf(loot);
    const float amount = share.getBuffType() == AmountType::Percent ? percentOf(whole, share.getLoot()) : whole;

    switch (loot.getLootType()) {
    case LootType::GiftCoin: break;
    case LootType::Material: throwPickUp(loot, Toss::Far); break;
    case LootType::Coin: onLootCoin(carrier, amount); [[fallthrough]];
    default: publish(TakeLootEvent{.lootId = loot.getLootId(), .lootType = loot.getLootType(), .value = amount});
    }
}

} // namespace

void BuffLootSystem::onBuffLoot(const BuffLootEvent& drop) {
    for (const auto& buff : components()) {
        if (buff->getLootType() != drop.lootType)
            continue;
        // Percentages come from the base value and not from the running amount: two buffs of 20
        // percent on a base of 100 add 20 each, not 20 and 24.
        if (buff->getBuffType() == AmountType::Percent)
            *drop.amount += percentOf(drop.value, buff->getBuffValue());
        else if (buff->getBuffType() == AmountType::Flat)
            *drop.amount += drop.value;
    }
}

void BuffGiveLootWhenDeadSystem::onDead(const DeadEvent& death) {
    const auto buff = components().front();
    const auto* health = componentOf<HealComp>(death.object);
    // Also covers the case that no buff exists.
    if (!buff || !health || !areAllies(*buff->getGameObject(), *death.object))
        return;
    const float amount = percentOf(health->getMaxHP(), buff->getValue());
    publish(TakeLootEvent{.lootId = LootComp::kNoLootId, .lootType = buff->getLootType(), .value = amount});
    onLootCoin(*death.object, percentOf(std::trunc(health->getMaxHP()), buff->getValue()));
}

void LootByHitSystem::onHit(const HitEvent& hit) {
    // Every share is matched with every loot of its type, so two coin shares on one coin loot pay
    // twice for the same hit.
    for (const auto* share : componentsOf<LootByHitComp>(hitterOf(hit)))
        for (const auto* loot : componentsOf<LootComp>(hit.target))
            if (share->getBuffType() != AmountType::Flat && share->getLootType() == loot->getLootType())
                takeShare(*share, *loot, *hit.target);
}

void FxLootSystem::onTakeLoot(const TakeLootEvent& loot) {
    if (loot.lootType != LootType::Coin || loot.value <= 0)
        return;
    for (const auto& holder : components())
        if (const auto* transform = holder->sibling<TransformComp>())
            showCoinPop(transform->getRenderedPosition());
}

} // namespace ferrowick
