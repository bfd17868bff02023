/*
 * Changes how bodies move through their physics components, not their positions: one system
 * rewrites velocity and ramps damping, one swaps gravity, friction and damping for a time, and one
 * watches for touchdown. The swap stores the old values in the UpdatePhysicComp itself, written by
 * onAdded and read back by onRemoved. The ramp and the swap share the damping of one
 * PhysicsMaterialComp, where the later write stands.
 */
#include "systems/motion/physics_systems.h"

#include "components/combat/timers.h"
#include "components/effects/following.h"
#include "core/events/object_events.h"
#include "core/physics/collision_box_comp.h"
#include "core/scene/transform_comp.h"

#include <algorithm>

namespace ferrowick {
namespace {

void rampDamping(CustomPhysicComp& drift, float dt) {
    // A finished ramp writes nothing more, so later changes to the damping stand. A duration of
    // zero leaves the damping untouched.
    if (drift.getCurrentTime() >= drift.getDuration())
        return;
    drift.setCurrentTime(drift.getCurrentTime() + dt);
    // The last step sets the end value outright, so uneven frames cannot miss it. With a duration
    // of 1 and steps of 0.4, two steps add 0.4 of the rate each, and the third, at 1.2, lands on
    // getDampTo().
    if (auto* material = drift.sibling<PhysicsMaterialComp>())
        material->setDamping(drift.getCurrentTime() >= drift.getDuration()
                                 ? drift.getDampTo()
                                 : material->getDamping() + dt * drift.getDampPerSecond());
}

/// `velocity`, made at least as fast as `least` in that one's direction along each axis.
Vec3 atLeast(Vec3 velocity, Vec3 least) {
    // An axis whose least is zero is left alone. A velocity of (1, 5, -4) with a least of (3, 0,
    // -2) becomes (3, 5, -4).
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (least[axis] > 0)
            velocity[axis] = std::max(velocity[axis], least[axis]);
        else if (least[axis] < 0)
            velocity[axis] = std::min(velocity[axis], least[axis]);
    }
    return velocity;
}

// An object that actively follows another does not count as landed even at height zero, nor does
// one without a transform.
bool hasLanded(const GameObject& object) {
    const auto* follower = object.get<FollowerComp>();
    const auto* transform = object.get<TransformComp>();
    return !(follower && follower->getIsActive()) && transform && transform->getPosition().z <= 0;
}

} // namespace

void CustomPhysicSystem::update(float dt) {
    forEach([dt](GameObject& object, PhysicsComp& body, CustomPhysicComp& drift) {
        const auto* transform = object.get<TransformComp>();
        if (!transform)
            return;
        rampDamping(drift, dt);
        Vec3 velocity = atLeast(body.getVelocity(), drift.getMovingVelocity());
        // The lift comes after the least velocity, which would otherwise swallow it. With a least
        // z of -2, a z of -1 first becomes -2, and a force of 10 over 0.1 seconds then brings it
        // back to -1.
        if (transform->getPosition().z < drift.getBouncingPitch())
            velocity.z += dt * drift.getBoundingForce();
        body.setVelocity(velocity);
    });
}

void UpdatePhysicSystem::update(float dt) {
    for (const auto& change : components())
        if (countDown(*change, &UpdatePhysicComp::getDuration, &UpdatePhysicComp::setDuration, dt))
            change->removeFromObject();
}

void UpdatePhysicSystem::onAdded(UpdatePhysicComp& change, const GameObjectPtr& object) {
    if (auto* body = object->get<PhysicsComp>()) {
        // The old values must be read before the new ones are written, or onRemoved would restore
        // the override.
        change.setGravityOrigin(body->getGravity());
        change.setGravityScaleOrigin(body->getGravityScale());
        body->setGravity(change.getGravity());
        body->setGravityScale(change.getGravityScale());
    }
    if (auto* material = object->get<PhysicsMaterialComp>()) {
        change.setFrictionOrigin(material->getFriction());
        change.setDampingOrigin(material->getDamping());
        material->setFriction(change.getFriction());
        material->setDamping(change.getDamping());
    }
}

// Put back on any removal, not only when the time runs out: a skill that takes its components back early would
// otherwise leave a change meant for a moment on its object for good.
void UpdatePhysicSystem::onRemoved(UpdatePhysicComp& change, const GameObjectPtr& object) {
    if (auto* body = object->get<PhysicsComp>()) {
        body->setGravity(change.getGravityOrigin());
        body->setGravityScale(change.getGravityScaleOrigin());
    }
    if (auto* material = object->get<PhysicsMaterialComp>()) {
        material->setFriction(change.getFrictionOrigin());
        material->setDamping(change.getDampingOrigin());
    }
}

void GroundedSystem::update(float) {
    for (const auto& landing : components()) {
        if (landing->getIsGrounded())
            continue;
        const GameObjectPtr object = landing->getGameObject();
        if (!hasLanded(*object))
            continue;

        if (landing->getIsRemoveCollisionBox())
            object->removeFirst<CollisionBoxComp>();
        // Set so that a component which stays on its object is passed over from now on. The event
        // also starts the timer of DestroyAfterGroundedSystem.
        landing->setIsGrounded(true);
        publish(GroundedEvent{.object = object});
        if (landing->getIsRemoveComp())
            landing->removeFromObject();
    }
}

} // namespace ferrowick
