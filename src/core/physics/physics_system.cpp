#include "core/physics/physics_system.h"

#include "core/scene/render_comp.h"
#include "engine/scene/node.h"

namespace ferrowick {
namespace {

/// How many objects ahead the walk begins to fetch.
constexpr std::size_t kBodyFetchAhead = 8;

/// A body lives in one block with its reference counts, which lie in front of it.
constexpr std::size_t kLineSize = 64;
constexpr std::size_t kCountsSize = 2 * sizeof(int) + sizeof(void*);
static_assert((kCountsSize + sizeof(PhysicsComp)) % kLineSize == 0,
              "a body's block takes whole lines, so that it starts on a line");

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

/// Hints that the object's node is placed soon, unless its body is at rest: most bodies are, and stay so, and their
/// steps place nothing, so fetching it would only take room in the cache. A moving body mostly keeps its drag, so its
/// material is not fetched. A rest that the transform keeps is asked first, so that the body of one is not read.
void prefetchPlacement(const GameObject& object) {
    const auto* transform = object.get<TransformComp>();
    if (!transform || transform->keepsBodyRest())
        return;
    if (const auto* body = object.get<PhysicsComp>(); !body || body->isAtRest())
        return;
    if (const engine::Node* node = nodeOf(object, *transform))
        node->prefetchPosition();
}

/// The drag that the body keeps, which it takes from the object's material first if it has been woken since it last
/// kept one.
const PhysicsDrag& dragOf(const GameObject& object, PhysicsComp& body) {
    if (!body.getKnownDrag()) {
        PhysicsDrag drag;
        if (const auto* material = object.get<PhysicsMaterialComp>())
            drag = {.isSlowed = true, .friction = material->getFriction(), .damping = material->getDamping()};
        body.keepDrag(drag);
    }
    return *body.getKnownDrag();
}

void move(const GameObject& object, PhysicsComp& body, TransformComp& transform, float dt) {
    // Most bodies rest on the ground, step after step, while their units walk or fight: a step that reads what the
    // last one read, of a body that it left as it was, would change nothing again. The material would have woken it.
    const Vec3 start = transform.getPosition();
    const PhysicsInputs inputs{start.z, dt};
    if (body.restsAt(inputs, transform.get2dPosition())) {
        transform.keepBodyRest(body.getRestDrift());
        return;
    }
    if (body.isAtRest())
        body.stopRestingOn(transform);

    const Vec3 startVelocity = body.getVelocity();
    Vec3 acceleration = body.getAcceleration() + body.getGravity() * body.getGravityScale();
    Vec3 velocity = startVelocity + acceleration * dt;

    if (const PhysicsDrag& drag = dragOf(object, body); drag.isSlowed) {
        const bool isSliding = start.z <= 0 && start.z + velocity.z * dt <= 0;
        acceleration += slowDown(velocity, startVelocity, isSliding ? drag.friction : drag.damping, dt);
    }

    const Vec3 drift = startVelocity * dt + acceleration * 0.5f * dt * dt;
    Vec3 position = start + drift;
    body.setIsOnGround(position.z <= body.getHeightGround());
    if (body.getIsOnGround()) {
        position.z = body.getHeightGround();
        velocity.z = 0;
    }
    body.setVelocity(velocity);
    // Every move of the transform reaches the node.
    if (!isSameBits(position, start))
        transform.setPosition(position);
    else if (isSameBits(velocity, startVelocity)) {
        body.rest(inputs, {drift.x, drift.y});
        transform.keepBodyRest({drift.x, drift.y});
    }
}

} // namespace

void PhysicsSystem::onStart() {
    GameObject::addChangeHook(ComponentType::Physics, TransformComp::forgetBodyRestOf);
    GameObject::addChangeHook(ComponentType::Transform, TransformComp::forgetBodyRestOf);
}

void PhysicsSystem::update(float dt) {
    // The rests that the transforms keep were all made with the step of the last walk, and hold for one of the same.
    const bool areRestsKept = keptRestStep_ && isSameBits(*keptRestStep_, dt);
    keptRestStep_ = dt;

    // A move goes on through the transform to the node, so where the components' pointers lie is fetched a few objects
    // ahead and the material and node of a body that moves, which the transform knows, a little nearer.
    // A step changes nothing but the body and where the object is drawn, so the walk borrows the objects.
    for (auto cursor = objects().borrowed().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
        if (const GameObject* coming = cursor.ahead(kBodyFetchAhead))
            coming->prefetchSlots<PhysicsComp, TransformComp, RenderComp>();
        if (const GameObject* near = cursor.ahead(kBodyFetchAhead / 4))
            prefetchPlacement(*near);

        const GameObject& object = **cursor;
        auto* body = object.get<PhysicsComp>();
        auto* transform = object.get<TransformComp>();
        if (body && transform && !(areRestsKept && transform->keepsBodyRest()))
            move(object, *body, *transform, dt);
    }
}

} // namespace ferrowick
