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
    struct Waiting {
        std::shared_ptr<CreateObjectFollowComp> request;
        GameObjectPtr carrier;
    };

    void onAwaited(const std::shared_ptr<CreateObjectFollowComp>& request, const GameObjectPtr& carrier) override;
    void onRemoved(CreateObjectFollowComp& request, const GameObjectPtr& carrier) override;
    /// Counts the first frame of a request that waits for its place, which it takes only if it stays.
    void settle(const Waiting& waiting, float dt);

    /// In the order in which they came, after every listed request, as they would stand on the list.
    std::vector<Waiting> waiting_;
    /// The storage of the last frame's requests, kept for the next ones.
    std::vector<Waiting> settling_;
};

} // namespace ferrowick
