/*
 * Places and launches what a carrier creates. One component shares the carrier's transform from
 * attach until detach, when the object left behind takes its position and, if asked, its scale.
 * The other does all its work on attach, so the creation it reads must already be on the carrier.
 */
#include "components/effects/creation.h"

#include "components/combat/ranged_attack.h"
#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "components/effects/following.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"

#include <utility>

namespace ferrowick {

std::optional<Vec2> skillAimOf(const GameObject& carrier) {
    const auto* manager = carrier.get<SkillManagerComp>();
    const SkillComp* skill = manager ? manager->getCurrentSkill().get() : nullptr;
    // A target of exactly (0, 0) reads as not aimed, so a skill aimed at the origin yields
    // nothing.
    if (!skill || skill->getTargetPosition() == Vec2(0))
        return std::nullopt;
    return skill->getTargetPosition();
}

bool CreateObjectOnDestroy::onAttach(const GameObjectPtr& owner) {
    auto* transform = owner->get<TransformComp>();
    if (transform)
        ownerTransform_ = share(*transform);
    return transform != nullptr;
}

bool CreateObjectOnDestroy::onDetach(const GameObjectPtr&) {
    // Emptying the member first lets a repeated detach find no place and spawn nothing more.
    const auto place = std::exchange(ownerTransform_, nullptr);
    if (!place)
        return true;
    const GameObjectPtr left = spawnAt(getCreatedPrefab(), place->getPosition() + getOffset());
    if (auto* transform = componentOf<TransformComp>(left); transform && getTransferScale())
        transform->setScale(place->getScale());
    return true;
}

bool FireCreatedObjectComp::onAttach(const GameObjectPtr& carrier) {
    const BuffCreateObjectComp* creation = currentCreationOf(*carrier);
    const auto* place = carrier->get<TransformComp>();
    const std::optional<Vec2> aim = skillAimOf(*carrier);
    // Lacking a creation, a transform or an aim is no failure: the attach succeeds and nothing is
    // launched.
    if (!creation || !place || !aim)
        return true;

    const float angle = RangeAttackComp::handleProjectileTrajectory(getTrajectoryType(), creation->createdObjects,
                                                                    place->getPosition(), Vec3(*aim, 0));
    for (const GameObjectPtr& created : creation->createdObjects)
        if (auto* transform = created->get<TransformComp>())
            transform->setPosition(place->getPosition());
    // The carrier's last barrel turns to the launch angle.
    if (auto* barrel = carrier->getComponentAt<RotateComp>(-1))
        barrel->rotateTo(angle);
    return true;
}

} // namespace ferrowick
