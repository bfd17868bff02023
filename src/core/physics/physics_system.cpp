#include "core/physics/physics_system.h"

#include "core/scene/render_comp.h"

#include <cstring>

namespace ferrowick {
namespace {

/// How many objects ahead the walk begins to fetch.
constexpr std::size_t kBodyFetchAhead = 8;

/// Equal to the bit: a write that is skipped because of it leaves exactly what the write would have, signed zeros too.
bool isSame(Vec3 one, Vec3 other) { return std::memcmp(&one, &other, sizeof one) == 0; }

/// Takes `drag` speed per second off the new velocity, and gives the acceleration that this amounts to.
Vec3 slowDown(Vec3& velocity, Vec3 startVelocity, float drag, float dt) {
    const Vec3 braking = -engine::unit((startVelocity + velocity) * 0.5f) * drag;
    const float speed = glm::length(velocity);
    const float loss = drag * dt;
    if (speed > loss) {
        // The same as scaling its unit vector, without measuring its length a second time.
        velocity = (speed > 0 ? velocity / speed : Vec3(0)) * (speed - loss);
        return braking;
    }
    // It stops within the step, so only the braking that this takes counts.
    velocity = Vec3(0);
    return loss > 0 ? braking * (speed / loss) : braking;
}

void move(const GameObject& object, PhysicsComp& body, TransformComp& transform, float dt) {
    const Vec3 start = transform.getPosition();
    const Vec3 startVelocity = body.getVelocity();
    Vec3 acceleration = body.getAcceleration() + body.getGravity() * body.getGravityScale();
    Vec3 velocity = startVelocity + acceleration * dt;

    if (const auto* material = object.get<PhysicsMaterialComp>()) {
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
}

} // namespace

void PhysicsSystem::update(float dt) {
    // A move goes on through the render proxy to the drawable, so where the components' pointers lie is fetched a few
    // objects ahead and the drawable, reached through the proxy, a little nearer.
    // A step changes nothing but the body and where the object is drawn, so the walk borrows the objects.
    for (auto cursor = objects().borrowed().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
        if (const GameObject* coming = cursor.ahead(kBodyFetchAhead))
            coming->prefetchSlots<PhysicsComp, TransformComp, PhysicsMaterialComp, RenderComp>();
        if (const GameObject* near = cursor.ahead(kBodyFetchAhead / 4))
            if (const auto* render = near->get<RenderComp>())
                __builtin_prefetch(render->getIRender());

        const GameObject& object = **cursor;
        auto* body = object.get<PhysicsComp>();
        auto* transform = object.get<TransformComp>();
        if (body && transform)
            move(object, *body, *transform, dt);
    }
}

} // namespace ferrowick
