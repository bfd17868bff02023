/*
 * Finds who stands behind an object through its OwnerComp; a null pointer given to ownerOrSelf
 * comes back null and is not dereferenced.
 */
#include "components/effects/ownership.h"

#include "core/ecs/game_object.h"

namespace ferrowick {

GameObjectPtr ownerOf(const GameObject& object) {
    const auto* ownership = object.get<OwnerComp>();
    return ownership ? ownership->getOwner() : nullptr;
}

GameObjectPtr ownerOrSelf(const GameObjectPtr& object) {
    const GameObjectPtr owner = object ? ownerOf(*object) : nullptr;
    return owner ? owner : object;
}

} // namespace ferrowick
