#include "core/physics/physics_comp.h"

namespace ferrowick {

void PhysicsComp::forgetRest() {
    isResting_ = false;
    // Only the first enabled body steps, and its rest is kept on the transform that the look-up finds; a rest kept
    // for another body is forgotten whenever the look-up may come to find another.
    if (GameObject* const object = peekGameObject())
        TransformComp::forgetBodyRestOf(*object);
}

} // namespace ferrowick
