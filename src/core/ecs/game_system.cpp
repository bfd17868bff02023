#include "core/ecs/game_system.h"

namespace ferrowick {

GameSystem::~GameSystem() = default;

void GameSystem::attach(const ComponentPtr&, const GameObjectPtr& object) {
    if (!object->containComponentMask(mask_))
        return;
    // An earlier system may have completed the mask while it was offered this component, and so listed the object.
    if (!isComponentCached_ && mask_.count() > 1 && objects_.contains(object.get()))
        return;
    objects_.add(object);
    onJoin(object);
}

void GameSystem::detach(const ComponentPtr&, const GameObjectPtr& object) { objects_.remove(object.get()); }

} // namespace ferrowick
