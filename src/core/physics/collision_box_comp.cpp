/*
 * Attaching finds or adds the object's transform and counts one reference on it, failing if there
 * is none; detaching gives that reference back at most once.
 */
#include "core/physics/collision_box_comp.h"

#include <utility>

namespace ferrowick {

bool CollisionBoxComp::onAttach(const GameObjectPtr& object) {
    TransformComp* const transform = object->getOrAdd<TransformComp>();
    if (!transform)
        return false;
    transform->addReference();
    transform_ = share(*transform);
    return true;
}

bool CollisionBoxComp::onDetach(const GameObjectPtr&) {
    if (const auto transform = std::exchange(transform_, nullptr))
        transform->removeReference();
    return true;
}

} // namespace ferrowick
