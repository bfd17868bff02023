/*
 * Deaths and drops become gains for the holders of buffs. A soul passes through three events: an
 * enemy's death may spawn it and set it after the collector, an arrival raises the collector's
 * count, and later damage calculations add a bonus for the whole count. Loot buffs add to a total
 * that the event points to, while the payment for a fallen ally goes out as a loot event.
 */
#include "systems/status/spoils_systems.h"

#include "components/combat/health.h"
#include "components/combat/targeting.h"
#include "components/effects/following.h"
#include "components/effects/ownership.h"
#include "core/math/chance.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "systems/status/floating_texts.h"

#include <cmath>

namespace ferrowick {
namespace {

constexpr const char* kSoulPrefab = "Soul";

// A body without a position still yields a soul, spawned without a given place.
void raiseSoul(const GameObject& body, const GameObjectPtr& collector) {
    const auto* place = body.get<TransformComp>();
    const GameObjectPtr soul = place ? spawnAt(kSoulPrefab, place->getPosition()) : spawn(kSoulPrefab);
    if (auto* follower = componentOf<FollowerComp>(soul))
        follower->setTarget(collector);
}

} // namespace

void BuffDamnationSystem::onStart() {
    subscribe(&BuffDamnationSystem::onDead);
    subscribe(&BuffDamnationSystem::onFollowerApproach);
    subscribe(&BuffDamnationSystem::onCalculateDamage);
}

void BuffDamnationSystem::onDead(const DeadEvent& death) {
    for (const auto& buff : components()) {
        const GameObjectPtr collector = buff->getGameObject();
        // The side is tested before the roll, so only the death of an enemy draws a random number.
        if (areEnemies(*collector, *death.object) && buff->getDamnationPercent() >= rollPercent())
            raiseSoul(*death.object, collector);
    }
}

void BuffDamnationSystem::onFollowerApproach(const FollowerApproachEvent& arrival) {
    if (auto* buff = componentOf<BuffDamnationComp>(arrival.target))
        buff->setCurrentSoul(buff->getCurrentSoul() + 1);
}

void BuffDamnationSystem::onCalculateDamage(const CalculateDamageEvent& query) {
    // A projectile counts the souls of its owner. With 5 souls and 3 damage for each, 15 is added.
    if (const auto* buff = componentOf<BuffDamnationComp>(ownerOrSelf(query.attacker)))
        query.combat->damage += buff->getDamgePerSoulDamnation() * static_cast<float>(buff->getCurrentSoul());
}

void BuffLootSystem::onBuffLoot(const BuffLootEvent& drop) {
    for (const auto& buff : components()) {
        if (buff->getLootType() != drop.lootType)
            continue;
        // The share is of the drop's base value and not of the running total, so percentages do
        // not compound: on a drop of 100, two buffs of 50 percent add 50 each.
        if (buff->getBuffType() == AmountType::Percent)
            *drop.amount += percentOf(drop.value, buff->getBuffValue());
        else if (buff->getBuffType() == AmountType::Flat)
            *drop.amount += drop.value;
    }
}

void BuffGiveLootWhenDeadSystem::onDead(const DeadEvent& death) {
    const auto buff = components().front();
    const auto* health = componentOf<HealComp>(death.object);
    if (!buff || !health || !areAllies(*buff->getGameObject(), *death.object))
        return;
    const float maxHp = health->getMaxHP();
    publish(TakeLootEvent{.lootId = LootComp::kNoLootId, .lootType = buff->getLootType(), .value = percentOf(maxHp, buff->getValue())});
    // The text works from the whole part of the hit points: with a maximum of 250.8 and 10
    // percent, the event carries 25.08 and the text gets 25.
    showCoinGain(*death.object, buff->getValue() * std::trunc(static_cast<double>(maxHp)) / kFullPercent);
}

} // namespace ferrowick
