#pragma once

#include "components/effects/visual_effects.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

/// Lays a row of pieces from an object to its target. The beam is built once and does not follow either afterwards.
class LinkEffectSystem final : public ComponentSystem<LinkEffectComp, Listed::FirstOfObject> {
public:
    void update(float dt) override;
};

/// Drives a laser's head along the ground and keeps a line stretched to it from the unit. The head does the damage.
/// Both go with the component, and the component goes when its time is up or its head is gone.
class LaserFireGroundSystem final : public ComponentSystem<LaserFireGroundComp> {
public:
    void update(float dt) override;

private:
    void onAdded(LaserFireGroundComp& laser, const GameObjectPtr& unit) override;
    void onRemoved(LaserFireGroundComp& laser, const GameObjectPtr& unit) override;
};

} // namespace ferrowick
