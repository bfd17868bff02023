#pragma once

#include "core/ecs/component.h"

namespace ferrowick {

/// Lets an object fly and fall. z is up; nothing bounces.
class PhysicsComp final : public Component<PhysicsComp, ComponentType::Physics> {
public:
    PROPERTY(Vec3, Velocity, 0.0f);
    PROPERTY(Vec3, Acceleration, 0.0f);
    PROPERTY(Vec3, Gravity, 0.0f);
    PROPERTY(float, GravityScale, 1);
    /// The lowest height that the object can reach.
    PROPERTY(float, HeightGround);
    DATA_FIELDS(Velocity, Acceleration, Gravity, GravityScale, HeightGround);

    /// Whether the last step ended at that height.
    PROPERTY(bool, IsOnGround);
};

/// Slows an object that has a `PhysicsComp`.
class PhysicsMaterialComp final : public Component<PhysicsMaterialComp, ComponentType::PhysicsMaterial> {
public:
    /// Speed lost per second at height 0.
    PROPERTY(float, Friction);
    /// Speed lost per second in the air.
    PROPERTY(float, Damping);
    /// Data files carry it; it has no effect.
    PROPERTY(float, Impulsion);
    DATA_FIELDS(Friction, Damping, Impulsion);
};

} // namespace ferrowick
