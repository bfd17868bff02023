#include "core/physics/physics_system.h"

#include <cstring>

namespace ferrowick {
namespace {

/// Equal to the bit: a write that is skipped because of it leaves exactly what the write would have, signed zeros too.
bool isSame(Vec3 one, Vec3 other) { return std::memcmp(&one, &other, sizeof one) == 0; }

/// Takes `drag` speed per second off the new velocity, and gives the acceleration that this amounts to.
Vec3 slowDown(Vec3& velocity, Vec3 startVelocity, float drag, float dt) {
    const Vec3 braking = -engine::unit((startVelocity + velocity) * 0.5f) * drag;
    const float speed = glm::length(velocity);
    const float loss = drag * dt;
    if (speed > loss) {
        velocity = engine::unit(velocity) * (speed - loss);
        return braking;
    }
    // It stops within the step, so only the braking that this takes counts.
    velocity = Vec3(0);
    return loss > 0 ? braking * (speed / loss) : braking;
}

} // namespace

void PhysicsSystem::update(float dt) {
    forEach([dt](const GameObjectPtr& object, PhysicsComp& body, TransformComp& transform) {
        const Vec3 start = transform.getPosition();
        const Vec3 startVelocity = body.getVelocity();
        Vec3 acceleration = body.getAcceleration() + body.getGravity() * body.getGravityScale();
        Vec3 velocity = startVelocity + acceleration * dt;

        if (const auto* material = object->get<PhysicsMaterialComp>()) {
            const bool isSliding = start.z <= 0 && start.z + velocity.z * dt <= 0;
            const float drag = isSliding ? material->getFriction() : material->getDamping();
            acceleration += slowDown(velocity, startVelocity, drag, dt);
        }

        Vec3 position = start + (startVelocity * dt + acceleration * 0.5f * dt * dt);
        body.setIsOnGround(position.z <= body.getHeightGround());
        if (body.getIsOnGround()) {
            position.z = body.getHeightGround();
            velocity.z = 0;
        }
        body.setVelocity(velocity);
        // Most bodies rest while their units walk, and every move of the transform reaches the node.
        if (!isSame(position, start))
            transform.setPosition(position);
    });
}

} // namespace ferrowick
