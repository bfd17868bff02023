/*
 * Settles what a projectile does after a contact, by the type in its AfterImpactComp: go, stay, or
 * pass on through. AfterImpactSystem gives its verdict on the contact through the event's
 * isAllowed. PenetrationSystem sets the type to Pierce while a PenetrationComp is there and sets
 * it back afterwards, so the two systems meet only in the AfterImpactComp.
 */
#include "systems/combat/impact_systems.h"

#include "components/effects/lifetime.h"
#include "components/effects/movement.h"
#include "core/physics/collision_box_comp.h"

namespace ferrowick {

using AfterImpactType = AfterImpactComp::AfterImpactType;

void AfterImpactSystem::onAfterImpact(const AfterImpactEvent& impact) {
    GameObject& projectile = *impact.attacker;
    auto* outcome = projectile.get<AfterImpactComp>();
    if (!outcome)
        return;

    switch (outcome->getAfterImpactType()) {
    case AfterImpactType::Destroy:
        destroyAfter(projectile, 0);
        projectile.removeFirst<CollisionBoxComp>();
        break;
    case AfterImpactType::Stay: *impact.isAllowed = true; break;
    case AfterImpactType::Pierce:
        if (outcome->getIsRemoveCurveMove())
            projectile.removeFirst<CurveMoveComp>();
        // A target that the list takes in leaves isAllowed as it came; one that add turns down
        // makes the contact not count.
        if (!outcome->hitObjects.add(impact.target))
            *impact.isAllowed = false;
        break;
    }
}

void PenetrationSystem::onAdded(PenetrationComp& penetration, const GameObjectPtr& projectile) {
    if (auto* outcome = projectile->get<AfterImpactComp>()) {
        // Has to be read before the next line overwrites the type. onRemoved turns false into
        // Destroy and true into Stay.
        penetration.setBaseAfterImpactType(outcome->getAfterImpactType() != AfterImpactType::Destroy);
        outcome->setAfterImpactType(AfterImpactType::Pierce);
    }
}

void PenetrationSystem::onRemoved(PenetrationComp& penetration, const GameObjectPtr& projectile) {
    if (auto* outcome = projectile->get<AfterImpactComp>())
        outcome->setAfterImpactType(penetration.getBaseAfterImpactType() ? AfterImpactType::Stay
                                                                         : AfterImpactType::Destroy);
}

} // namespace ferrowick
