#pragma once

#include "components/effects/area_effects.h"
#include "core/ecs/game_system.h"

#include <vector>

namespace ferrowick {

/// Fires area effects and ends them. Every enemy that a firing reaches takes a skill hit from the effect's own object,
/// which therefore carries the damage, the team and the on-hit effects.
class EffectSystem final : public ComponentSystem<EffectComp, Listed::FirstOfObject> {
public:
    void update(float dt) override;

private:
    static void fire(EffectComp& effect, const GameObjectPtr& object);
    static std::vector<GameObjectPtr> findTargets(const EffectComp& effect, const GameObjectPtr& object);
};

/// Gives an object its collision box after a delay, so that it begins to touch others only then. An object waits on
/// one request at a time: one that comes while another waits is never turned into a box.
class CreateCollisionBoxSystem final : public ComponentSystem<CreateCollisionBoxComp, Listed::FirstOfObject> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
