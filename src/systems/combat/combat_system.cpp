#include "systems/combat/combat_system.h"

#include "components/combat/on_hit.h"
#include "components/combat/stats.h"
#include "components/combat/targeting.h"
#include "components/effects/ownership.h"
#include "core/ecs/system_manager.h"
#include "core/physics/collision_system.h"
#include "core/trigger/trigger_comp.h"

#include <algorithm>

namespace ferrowick {
namespace {

bool mayHit(const GameObjectPtr& attacker, const GameObjectPtr& target) {
    if (!isInPlay(attacker) || !isInPlay(target) || areAllies(*attacker, *target))
        return false;
    bool isAllowed = true;
    publish(AfterImpactEvent{.attacker = attacker, .target = target, .isAllowed = &isAllowed});
    return isAllowed;
}

/// The charges hear enemies alone, and a charger's dash box touches the lingering bodies of the fallen, who have left
/// their side, as often as it touches enemies. Only a bomb or a trigger of the dasher hears those contacts as well; a
/// bomb that is turned off still hears them.
bool hearsEnemiesOnly(const CollisionBoxComp& box, CollisionGroup group) {
    if (group != CollisionGroup::Dash)
        return false;
    const GameObject& dasher = *box.peekGameObject();
    return !dasher.has<ExplosionComp>() && !dasher.has<TriggerComp>();
}

/// Every listener of a contact turns away two objects of one side, and in a crowd most contacts are such: a charging
/// horde's dash boxes touch the bodies of its own ranks. The test is that of `areAllies`, read through the boxes so
/// that it takes no hold on either object.
bool isContactHeard(const CollisionBoxComp& first, const CollisionBoxComp& second, CollisionGroup firstGroup,
                    CollisionGroup) {
    const auto* side = first.sibling<TeamComp>();
    const auto* otherSide = second.sibling<TeamComp>();
    if (side && otherSide)
        return side->getTeamId() != otherSide->getTeamId();
    return !hearsEnemiesOnly(first, firstGroup);
}

/// The sides of the same test, so that the search for contacts can pass by those that no one hears.
int sideOf(const CollisionBoxComp& box) {
    const auto* side = box.sibling<TeamComp>();
    return side ? static_cast<int>(side->getTeamId()) : CollisionSystem::kNoSide;
}

/// What the sides and `hearsEnemiesOnly` read.
std::uint64_t sideChanges() {
    return GameObject::changesOf(ComponentType::Team) + TeamComp::idChanges() +
           GameObject::changesOf(ComponentType::Explosion) + GameObject::changesOf(ComponentType::Trigger);
}

float baseDamageOf(const GameObject& attacker) {
    const auto* damage = attacker.get<DamageComp>();
    return damage ? damage->getCalculatedDamage() : 0;
}

/// The steps that attacks and skills share, from the bonuses on.
void landHit(CombatData& combat, const GameObjectPtr& attacker, const GameObjectPtr& target, bool applyCrowdControl) {
    publish(CalculateBonusDamageEvent{.combat = &combat, .attacker = attacker, .target = target});
    publish(CalculateReduceDamageEvent{.combat = &combat, .attacker = attacker, .target = target});

    bool isIgnoreArmor = false;
    publish(IgnoreArmorEvent{.owner = ownerOf(*attacker), .attacker = attacker, .isIgnoreArmor = &isIgnoreArmor});
    if (!isIgnoreArmor)
        publish(CalculateDamageByArmor{.combat = &combat, .target = target});

    if (applyCrowdControl)
        publish(CrowdControlEvent{.owner = ownerOf(*attacker), .attacker = attacker, .target = target});

    const float damage = std::max(combat.damage, 0.f);
    publish(HitEvent{.damage = damage, .owner = ownerOf(*attacker), .attacker = attacker, .target = target});
}

} // namespace

void CombatSystem::onStart() {
    subscribe(&CombatSystem::onCollide);
    subscribe(&CombatSystem::onEffectExcuted);
    subscribe(&CombatSystem::onDirectAttack);
    if (auto* collisions = SystemManager::instance().getSystem<CollisionSystem>()) {
        collisions->setIsHeard(isContactHeard);
        collisions->setSides({.of = sideOf, .hearsEnemiesOnly = hearsEnemiesOnly, .changes = sideChanges});
        // The sides are the teams, and every change of an object's team comes through its hook. Whether a box hears
        // enemies alone follows whether its object carries a bomb or a trigger, whose coming and going come through
        // theirs.
        for (const ComponentType type : {ComponentType::Team, ComponentType::Explosion, ComponentType::Trigger})
            GameObject::addChangeHook(type, CollisionSystem::forgetSidesOf);
    }
}

void CombatSystem::handleCombatNormal(const GameObjectPtr& attacker, const GameObjectPtr& target) {
    if (!mayHit(attacker, target))
        return;

    CombatData combat;
    publish(CheckMissEvent{.combat = &combat, .attacker = attacker, .target = target});
    publish(CheckEvasionEvent{.combat = &combat, .attacker = attacker, .target = target});
    if (combat.isMissed)
        return;

    combat.damage = baseDamageOf(*attacker);
    publish(CalculateCriticalEvent{.combat = &combat, .attacker = attacker, .target = target});
    landHit(combat, attacker, target, /*applyCrowdControl=*/true);
}

void CombatSystem::handleCombatSKill(const GameObjectPtr& attacker, const GameObjectPtr& target,
                                     bool applyCrowdControl) {
    if (!mayHit(attacker, target))
        return;

    CombatData combat{.damage = baseDamageOf(*attacker)};
    publish(CalculateMultipleDamagePercentEvent{.combat = &combat, .attacker = attacker});
    landHit(combat, attacker, target, applyCrowdControl);
}

void CombatSystem::onCollide(const CollideEvent& contact) {
    if (contact.isBetween(CollisionGroup::Shot, CollisionGroup::Body) ||
        contact.isBetween(CollisionGroup::Striker, CollisionGroup::Struck))
        handleCombatNormal(contact.first->shared_from_this(), contact.second->shared_from_this());
}

void CombatSystem::onEffectExcuted(const EffectExcutedEvent& effect) {
    handleCombatSKill(effect.attacker, effect.target, effect.isApplyCrowdControl);
}

void CombatSystem::onDirectAttack(const DirectAttackEvent& attack) {
    handleCombatNormal(attack.attacker, attack.target);
}

} // namespace ferrowick
