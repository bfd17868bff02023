/*
 * Keeps objects in an array indexed by id. Creation takes an id and fills its slot; removal
 * empties the object, then the slot, then queues the id for reuse. What was removed lives on in a
 * list until `releaseRemoved`.
 */
#include "core/ecs/game_manager.h"

#include "engine/base/object_arena.h"

#include <utility>

namespace ferrowick {

GameManager::~GameManager() {
    for (const GameObjectPtr& object : objects_) {
        if (object)
            object->abandon();
    }
}

EntityId GameManager::generateNewEid() {
    // With none freed and `nextEid_` at 2000, this gives 2000 and leaves the counter alone.
    if (freeEids_.empty())
        return nextEid_ < kMaxEntities ? nextEid_++ : kMaxEntities;
    const EntityId eid = freeEids_.front();
    freeEids_.pop_front();
    return eid;
}

GameObjectPtr GameManager::createGameObject() {
    const EntityId eid = generateNewEid();
    if (eid == kMaxEntities)
        return nullptr;
    return objects_[eid] = engine::makeInArena<GameObject>(eid);
}

void GameManager::removeGameObject(EntityId eid) {
    const GameObjectPtr object = getGameObject(eid);
    if (!object || object->state_ != GameObject::State::Alive)
        return;
    // Hooks run here may create objects; the id is freed only afterwards, so none can take this
    // slot.
    object->dismantle();
    keepUntilFrameEnds(std::exchange(objects_[eid], nullptr));
    freeEids_.push_back(eid);
}

std::vector<GameObjectPtr> GameManager::getAllGameObjects(const ComponentMask& mask) const {
    return collect([&mask](const GameObject& object) { return object.containComponentMask(mask); });
}

std::vector<GameObjectPtr> GameManager::getAllGameObjectsByTag(const TagSet& tags) const {
    return collect([&tags](const GameObject& object) { return object.containTag(tags); });
}

void GameManager::releaseRemoved() {
    // One at a time, since a destructor may remove something else.
    while (!removed_.empty()) {
        // Moved out first, so that the destructor runs after `pop_back` and may add to the list.
        const std::shared_ptr<void> last = std::move(removed_.back());
        removed_.pop_back();
    }
}

} // namespace ferrowick
