#include "components/effects/movement.h"

#include "core/ecs/game_object.h"
#include "core/physics/physics_comp.h"

namespace ferrowick {

bool CustomPhysicComp::onAttach(const GameObjectPtr& owner) {
    const auto* material = owner->get<PhysicsMaterialComp>();
    if (!material)
        return false;
    if (getDuration() > 0)
        setDampPerSecond((getDampTo() - material->getDamping()) / getDuration());
    setCurrentTime(0);
    return true;
}

} // namespace ferrowick
