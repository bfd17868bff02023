#pragma once

#include "components/effects/movement.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/game_system.h"
#include "core/events/object_events.h"

// These systems only carry on a flight. Whoever fires an object gives it its first velocity or its target.

namespace ferrowick {

/// Flies arcing and straight projectiles, turns them along their course and ends the flight at the ground.
class CurveMoveSystem final : public ComponentSystem<CurveMoveComp> {
public:
    void onStart() override { subscribe(&CurveMoveSystem::onHandleTrajectory); }
    void update(float dt) override;

private:
    /// Sends the object on the arc that lands on the target.
    void onHandleTrajectory(const HandleProjectileTrajectoryEvent& flight);
};

/// Steers rockets at a bounded turn rate: to and fro about their swing point, then onto their target.
class RocketMovementSystem final : public ObjectSystem<RocketMovementComp> {
public:
    void update(float dt) override;

    /// `current` turned toward `wanted` by at most `maxAngle` radians.
    static Vec3 turn(Vec3 current, Vec3 wanted, float maxAngle);
};

/// Keeps a flame or ray stretched from a shooter's muzzle to the object it fired, and the shooter aimed at that object.
class GraphicFireStraightSystem final : public ComponentSystem<GraphicFireStraightComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
