/*
 * Enters a component in the AttackComp of its unit and takes it out again, remembering that
 * AttackComp weakly in between.
 */
#include "components/combat/projectile_assign.h"

#include "components/combat/attack.h"
#include "core/ecs/game_object.h"

#include <utility>

namespace ferrowick {

bool IProjectileAssign::subcribeProjectileAssign(const GameObjectPtr& owner, GameComponent& component) {
    if (auto* attacks = owner->get<AttackComp>()) {
        attacks->addProjectileAssign(component.shared_from_this());
        shooter_ = share(*attacks);
    }
    return true;
}

bool IProjectileAssign::unSubcribeProjectileAssign(const GameObjectPtr&, const GameComponent& component) {
    // The exchange empties shooter_, so a repeated withdrawal does nothing, nor does one after the
    // AttackComp is gone.
    if (const auto attacks = std::exchange(shooter_, {}).lock())
        attacks->removeProjectileAssign(component);
    return true;
}

} // namespace ferrowick
