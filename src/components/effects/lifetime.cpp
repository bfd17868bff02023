/*
 * Sets, shortens or replaces the delay of an object's removal timer.
 */
#include "components/effects/lifetime.h"

#include "core/ecs/game_object.h"

namespace ferrowick {

void destroyAfter(GameObject& object, float delay) {
    if (auto* timer = object.getOrAdd<DestroyComp>())
        timer->setDelayTime(delay);
}

void destroyWithin(GameObject& object, float delay) {
    // With 5 seconds left, a delay of 2 replaces it; with 1 left, the 1 stays.
    if (const auto* timer = object.get<DestroyComp>(); !timer || timer->getDelayTime() > delay)
        destroyAfter(object, delay);
}

bool UpdateDestroyComp::onAttach(const GameObjectPtr& owner) {
    if (auto* timer = owner->get<DestroyComp>())
        timer->setDelayTime(getDelayTime());
    return true;
}

} // namespace ferrowick
