/*
 * Runs a cycle from kills to damage: a death spawns souls that follow their collectors, an arrival
 * raises the count on the collector's buff, and that count adds flat damage to the collector's
 * later hits. The count lives in the buff component, so a soul still on its way adds nothing.
 */
#include "systems/status/damnation_system.h"

#include "components/combat/targeting.h"
#include "components/effects/following.h"
#include "components/effects/ownership.h"
#include "core/math/chance.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {
namespace {

constexpr const char* kSoulPrefab = "Soul";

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
        // Each collector rolls for itself, so one death can raise several souls, one for each
        // winner.
        if (areEnemies(*collector, *death.object) && buff->getDamnationPercent() >= rollPercent())
            raiseSoul(*death.object, collector);
    }
}

void BuffDamnationSystem::onFollowerApproach(const FollowerApproachEvent& arrival) {
    if (auto* buff = componentOf<BuffDamnationComp>(arrival.target))
        buff->setCurrentSoul(buff->getCurrentSoul() + 1);
}

void BuffDamnationSystem::onCalculateDamage(const CalculateDamageEvent& query) {
    // The buff is looked up on the attacker's owner if it has one. At 3 damage per soul, 4 souls
    // add 12.
    if (const auto* buff = componentOf<BuffDamnationComp>(ownerOrSelf(query.attacker)))
        query.combat->damage += buff->getDamgePerSoulDamnation() * static_cast<float>(buff->getCurrentSoul());
}

} // namespace ferrowick
