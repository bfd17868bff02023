#pragma once

#include "components/effects/following.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

/// Moves followers toward their targets, announces in every frame that they have arrived, and ends those that have
/// nothing left to follow.
class FollowerSystem final : public ComponentSystem<FollowerComp> {
public:
    void update(float dt) override;
};

/// Creates the objects that ride on a unit, such as a shield's bubble, fitted to its size. A rider never outlasts the
/// component that made it.
class CreateObjectFollowSystem final : public ComponentSystem<CreateObjectFollowComp> {
public:
    void update(float dt) override;

private:
    void onRemoved(CreateObjectFollowComp& request, const GameObjectPtr& carrier) override;
};

} // namespace ferrowick
