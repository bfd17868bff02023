#pragma once

#include "core/ecs/component.h"
#include "core/scene/owner_link.h"

#include <vector>

namespace ferrowick {

/// Names the object that made this one: the shooter of a projectile, the caster of a summon. Only code sets it.
class OwnerComp final : public Component<OwnerComp, ComponentType::Owner>, public OwnerLink {};

/// The object named by `object`'s OwnerComp; empty when it has none.
GameObjectPtr ownerOf(const GameObject& object);
/// Who answers for what `object` does: its owner or, without one, the object itself.
GameObjectPtr ownerOrSelf(const GameObjectPtr& object);

/// Tracks the objects its carrier has created for as long as they live.
class RefObjCreatedComp final : public Component<RefObjCreatedComp, ComponentType::RefObjCreated> {
public:
    std::vector<GameObjectPtr> refObjects;
};

} // namespace ferrowick
