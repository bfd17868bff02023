#include "ai/state_logic.h"

#include "ai/body.h"
#include "components/combat/attack.h"
#include "components/combat/targeting.h"

namespace ferrowick {
namespace {

/// Reads the target in place, so that only one that is still in play is copied.
GameObjectPtr aiTargetInPlay(const AIComp* ai) {
    if (!ai || ai->getNumTarget() == 0)
        return nullptr;
    const GameObjectPtr& target = ai->getTargetAt(0);
    return isInPlay(target) ? target : nullptr;
}

} // namespace

IAttack* IStateLogic::currentAttack() const {
    const auto* attacks = own<AttackComp>();
    return attacks ? attacks->getAttack() : nullptr;
}

std::optional<Vec3> IStateLogic::position() const {
    const auto* transform = own<TransformComp>();
    return transform && own<AIComp>() ? std::optional(transform->getPosition()) : std::nullopt;
}

GameObjectPtr IStateLogic::presentTarget() const { return aiTargetInPlay(own<AIComp>()); }

GameObjectPtr IStateLogic::checkedTarget() const {
    const auto* ai = own<AIComp>();
    GameObjectPtr target = aiTargetInPlay(ai);
    if (!target && ai)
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
