/*
 * Lets behaviours find their unit's attack and steer it through its AI.
 */
#include "ai/state_logic.h"

#include "ai/body.h"
#include "components/combat/attack.h"
#include "components/combat/targeting.h"

namespace ferrowick {

IAttack* IStateLogic::currentAttack() const {
    const auto* attacks = own<AttackComp>();
    return attacks ? attacks->getAttack() : nullptr;
}

void IStateLogic::stand() const {
    if (auto* ai = own<AIComp>())
        ai->removeMovingTarget();
}

float IStateLogic::approach(Vec3 goal, float tolerance) const {
    // With a tolerance of 3, a distance of 10 leaves 7, while 2 gives -1 and the unit stands.
    const float wayLeft = glm::distance(goal, *position()) - tolerance;
    if (wayLeft <= 0) {
        stand();
        return 0;
    }
    // A unit with a `position` has an `AIComp`, so this is not null.
    own<AIComp>()->setMovingTarget(goal);
    return wayLeft;
}

} // namespace ferrowick
