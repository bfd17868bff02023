#pragma once

#include "core/ecs/fwd.h"
#include "core/events/event_bus.h"
#include "core/geometry.h"

#include <string>

// The events of objects that are created, move, animate and go, and the pause.

namespace ferrowick {

/// An object's height has reached the ground.
struct GroundedEvent {
    GameObjectPtr object{};
};

/// An object explodes.
struct ExplosionEvent {
    GameObjectPtr object{};
};

/// A follower has reached its target.
struct FollowerApproachEvent {
    GameObjectPtr follower{};
    GameObjectPtr target{};
};

/// A buff has created an object for its holder.
struct CreatedObjectEvent {
    GameObjectPtr created{};
    GameObjectPtr creator{};
};

/// Asks whether a second object like this newly created one is due.
struct CreateDoubleObjectEvent {
    GameObjectPtr object{};
    bool* isDouble = nullptr; ///< Starts false.
};

/// An object that has an owner is about to go.
struct PreDestroyObjectEvent {
    GameObjectPtr object{};
    GameObjectPtr owner{};
};

/// Asks the wave spawner for a monster. A zero velocity or idle position leaves the prefab's.
struct CreateMonsterEvent {
    std::string prefabName{};
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    Vec3 idlePosition{0.0f};
};

/// An object changes to another of its attacks.
struct SwitchAttackEvent {
    GameObjectPtr object{};
    int index = 0;
};

/// Asks for a curved flight from the object to the target.
struct HandleProjectileTrajectoryEvent {
    GameObjectPtr object{};
    GameObjectPtr target{};
};

/// An animator's state has reached its trigger time.
struct AnimateTriggerEvent {
    static constexpr bool kReachesNewcomers = true;

    std::string name{}; ///< The state's name.
    GameObjectPtr object{};
};

/// One of an object's trigger parameters was set.
struct TriggerEvent {
    static constexpr bool kReachesNewcomers = true;

    GameObjectPtr object{};
};

/// The game was paused or resumed.
struct SystemStatusEvent {
    bool isPause = false;
};

/// The speed of the game changes.
struct ChangeScaleTimeEvent {
    float scale = 1;
};

} // namespace ferrowick
