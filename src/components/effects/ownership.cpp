#include "components/effects/ownership.h"

#include "core/ecs/game_object.h"

namespace ferrowick {

GameObjectPtr ownerOf(const GameObject& object) {
    const auto* ownership = object.get<OwnerComp>();
    return ownership ? ownership->getOwner() : nullptr;
}

} // namespace ferrowick
