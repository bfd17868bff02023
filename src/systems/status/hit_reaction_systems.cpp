/*
 * Each handler turns a landed hit into a consequence for the side that dealt it: stolen health or
 * energy, a returned blow, rage, or a thrown object's way back. The steals, the rage and the
 * reflection first settle who stands behind a projectile, each by its own rule. Only the
 * reflection publishes another hit, which passes through these same handlers with its flag set.
 */
#include "systems/status/hit_reaction_systems.h"

#include "components/combat/health.h"
#include "components/effects/following.h"
#include "components/effects/markers.h"
#include "components/effects/ownership.h"
#include "core/events/battle_events.h"
#include "core/math/chance.h"
#include "systems/status/hit_parties.h"

#include <algorithm>

namespace ferrowick {
namespace {

bool isShot(const HitEvent& hit) { return hit.attacker && hit.attacker->containTag(Tag::Projectile); }

/// A projectile steals for its shooter, but a summon for itself.
const GameObjectPtr& thiefOf(const HitEvent& hit) { return isShot(hit) ? hitterOf(hit) : hit.attacker; }

// The thief's own pool and that of its linked robot each receive the full amount; it is not split.
// A pool that is missing is skipped.
template <class Pool>
void payOut(const GameObject& thief, void (Pool::*gain)(float), float amount, bool isForRobotToo) {
    if (auto* pool = thief.get<Pool>())
        (pool->*gain)(amount);

    const auto* link = isForRobotToo ? thief.get<RobotComp>() : nullptr;
    if (auto* pool = link ? componentOf<Pool>(link->getRobot()) : nullptr)
        (pool->*gain)(amount);
}

/// Where a reflection goes: to the shooter of a shot, to the attacker itself when nothing owns it, and nowhere for a
/// shot whose owner is unknown, which must not take the blow in its shooter's stead.
GameObjectPtr sourceOf(const GameObjectPtr& attacker) {
    if (!attacker || !attacker->get<OwnerComp>())
        return attacker;
    return ownerOf(*attacker);
}

} // namespace

void LifeStealSystem::onLifeSteal(const HitEvent& hit) {
    const GameObjectPtr& thief = thiefOf(hit);
    for (const auto* steal : componentsOf<LifeStealComp>(thief))
        if (steal->getProbability() >= rollPercent())
            payOut(*thief, &HealComp::changeCurrentHP, percentOf(hit.damage, steal->getLifeStealPercent()),
                   steal->getIsLifeStealForRobot());
}

void EnergyStealSystem::onEnergySteal(const HitEvent& hit) {
    const GameObjectPtr& thief = thiefOf(hit);
    if (const auto* steal = componentOf<EnergyStealComp>(thief); steal && steal->getProbability() >= rollPercent())
        payOut(*thief, &EnergyComp::changeCurrentEnergy, percentOf(hit.damage, steal->getEnergyStealPercent()),
               steal->getIsEnergyStealForRobot());
}

void ReflectDamageSystem::onHit(const HitEvent& hit) {
    if (hit.isReflected)
        return;
    const GameObjectPtr source = sourceOf(hit.attacker);
    if (!source)
        return;
    for (const auto* thorns : componentsOf<ReflectDamageComp>(hit.target)) {
        if (thorns->getChance() <= rollPercent())
            continue;
        // With 30 percent reflected and a limit of 50, a hit of 200 returns 50 and not 60. Each
        // component is capped and published by itself, so two of them together may return more
        // than one limit.
        const float damage =
            std::min(percentOf(hit.damage, thorns->getPercentDamageReflected()), thorns->getReflectLimit());
        // The flag ends the exchange, since this handler returns at once on a reflected hit. The
        // struck unit is now the attacker, so its own life and energy steals may act on the
        // returned damage.
        publish(HitEvent{.damage = damage, .attacker = hit.target, .target = source, .isReflected = true});
    }
}

void RageSystem::onStart() {
    subscribe(&RageSystem::onHit);
    subscribe<BeginBattleEvent>([this](const BeginBattleEvent&) {
        for (const auto& rage : components())
            rage->getBar().setVisible(true);
    });
}

void RageSystem::onHit(const HitEvent& hit) {
    // A blow struck without a projectile earns no rage. The shot test also proves that there is an
    // attacker, so hitterOf cannot give null here.
    auto* rage = isShot(hit) ? hitterOf(hit)->get<RageComp>() : nullptr;
    if (!rage)
        return;
    rage->gainRage();
    publish(RageEvent{.maxRage = rage->getMaxRage(), .currentRage = rage->getCurrentRage(), .object = hitterOf(hit)});
}

void RetrieveSystem::onRetrieve(const HitEvent& hit) {
    if (!componentOf<RetrieveComp>(hit.attacker))
        return;
    // Without its boxes the object no longer collides on the way back. Its follower, if it has
    // one, then leads it to the owner named in the hit.
    hit.attacker->removeAllComponents(ComponentType::CollisionBox);
    if (auto* follower = hit.attacker->get<FollowerComp>()) {
        follower->setTarget(hit.owner);
        follower->setIsActive(true);
    }
}

} // namespace ferrowick
