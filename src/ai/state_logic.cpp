#include "ai/state_logic.h"

#include "ai/body.h"
#include "components/combat/targeting.h"

namespace ferrowick {

std::optional<Vec3> IStateLogic::position() const {
    const auto* transform = own<TransformComp>();
    return transform && own<AIComp>() ? std::optional(transform->getPosition()) : std::nullopt;
}

GameObjectPtr IStateLogic::presentTarget() const {
    const auto* ai = own<AIComp>();
    GameObjectPtr target = ai ? ai->getTarget() : nullptr;
    return isInPlay(target) ? target : nullptr;
}

GameObjectPtr IStateLogic::checkedTarget() const {
    GameObjectPtr target = presentTarget();
    if (!target && own<AIComp>())
        reportTargetLost();
    return target;
}

void IStateLogic::stand() const {
    if (auto* ai = own<AIComp>())
        ai->removeMovingTarget();
}

float IStateLogic::approach(Vec3 goal, float tolerance) const {
    const float wayLeft = glm::distance(goal, *position()) - tolerance;
    if (wayLeft <= 0) {
        stand();
        return 0;
    }
    own<AIComp>()->setMovingTarget(goal);
    return wayLeft;
}

} // namespace ferrowick
