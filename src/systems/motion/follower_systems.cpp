#include "systems/motion/follower_systems.h"

#include "components/combat/health.h"
#include "components/effects/lifetime.h"
#include "core/events/object_events.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "render/drawables/effect_drawables.h"
#include "render/size_comp.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ferrowick {
namespace {

/// Seconds that a lost follower's particles get to die out.
constexpr float kParticleFadeTime = 0.5f;

void giveUp(const FollowerComp& follower, GameObject& object) {
    if (const auto* particles = object.get<ParticleComp>()) {
        particles->getEmitter()->stop();
        // A removal that is already set, sooner or later, stands.
        if (!object.has<DestroyComp>())
            destroyAfter(object, kParticleFadeTime);
    }
    if (follower.getIsDestroyWhenMissTarget())
        destroyAfter(object, 0);
}

void follow(FollowerComp& follower, float dt) {
    auto* transform = follower.sibling<TransformComp>();
    const auto* target = follower.getTarget()->get<TransformComp>();
    if (!transform || !target)
        return;

    const Vec3 goal = target->getPosition() + follower.getOffset();
    const Vec3 way = goal - transform->getPosition();
    const float step = follower.getSpeed() * dt;
    if (follower.getSpeed() <= 0) {
        transform->setPosition(goal);
    } else if (glm::length(way) >= step) {
        transform->setPosition(transform->getPosition() + engine::unit(way) * step);
    } else {
        const GameObjectPtr object = follower.getGameObject();
        publish(FollowerApproachEvent{.follower = object, .target = follower.getTarget()});
        if (follower.getIsRemoveWhenApproach())
            return object->selfRemove();
    }

    if (follower.getIsDuration() && countDown(follower, &FollowerComp::getDuration, &FollowerComp::setDuration, dt))
        follower.removeFromObject();
}

/// Nothing when the type asks for no scaling, or for a ratio along an axis on which either has no size.
std::optional<Vec2> fittingScale(CreateObjectFollowComp::ScaleType type, Vec3 carrier, Vec3 rider) {
    using enum CreateObjectFollowComp::ScaleType;
    const float width = rider.x != 0 ? carrier.x / rider.x : 0;
    const float height = rider.z != 0 ? carrier.z / rider.z : 0;
    if ((type != Height && width == 0) || (type != Width && height == 0))
        return std::nullopt;

    switch (type) {
    case Width: return Vec2(width);
    case Height: return Vec2(height);
    case Larger: return Vec2(std::max(width, height));
    case Smaller: return Vec2(std::min(width, height));
    case Average: return Vec2((width + height) / 2);
    case Stretch: return Vec2(width, height);
    case None: break;
    }
    return std::nullopt;
}

void mount(const GameObject& rider, const CreateObjectFollowComp& request) {
    // A request that waits for its place names its carrier already.
    const GameObjectPtr carrier = request.getGameObject();
    const auto* seat = carrier->get<TransformComp>();
    auto* transform = rider.get<TransformComp>();
    if (!seat || !transform)
        return;

    const Vec3 size = sizeOf(*carrier);
    if (const auto scale = fittingScale(request.getScaleType(), size, sizeOf(rider)))
        transform->setScale(*scale);
    const Vec2 shift = request.getOffset() * Vec2{size.x, size.z} * seat->getScale();
    const Vec3 offset{shift.x, 0, shift.y + size.z / 2};
    transform->setPosition(seat->getPosition() + offset);

    if (auto* follower = rider.get<FollowerComp>()) {
        follower->setTarget(carrier);
        if (size != Vec3(0))
            follower->setOffset(offset);
    }
}

/// Counts one frame of the rider's life; true when it is over.
bool isRideOver(CreateObjectFollowComp& request, float dt) {
    if (request.getDuration() >= 0) {
        request.setCurrentTime(request.getCurrentTime() + dt);
        if (request.getCurrentTime() >= request.getDuration())
            return true;
    }
    if (!request.getIsDeleteWhenOwnerDead())
        return false;
    const auto* health = request.sibling<HealComp>();
    return health && health->getIsDead();
}

/// Makes the rider of a request whose delay is over. False when the field refuses it: a request without a rider has
/// nothing left to do.
bool seatRider(CreateObjectFollowComp& request) {
    request.setIsActive(true);
    GameObjectPtr rider = spawn(request.getPrefabName(), [&](const GameObjectPtr& made) { mount(*made, request); });
    if (!rider)
        return false;
    request.setCreatedObject(std::move(rider));
    return true;
}

} // namespace

void FollowerSystem::update(float dt) {
    // Each follower reaches its object through itself: a copy of the object's pointer would write its shared count
    // in every frame.
    for (FollowerComp* const follower : components().borrowed()) {
        if (!follower->hasTarget())
            giveUp(*follower, *follower->getGameObject());
        else if (follower->getIsActive())
            follow(*follower, dt);
    }
}

void CreateObjectFollowSystem::update(float dt) {
    for (CreateObjectFollowComp* const request : components().borrowed()) {
        // A full field refuses the rider. A crowd's heals ask for thousands, which would otherwise be counted down for
        // the whole of their time. Kept on their carriers, the spent requests of a long battle would pile up without
        // end.
        if (request->waitOut(dt) && !request->getIsActive() && !seatRider(*request)) {
            request->removeFromObject();
            continue;
        }
        // A request whose ride is over has nothing more to do: it goes, and its rider with it. Kept, each would cost
        // a look in every frame and its memory for as long as its carrier lives: the units of a crowded battle would
        // gather over a hundred thousand in a minute.
        if (request->getIsActive() && isRideOver(*request, dt))
            request->removeFromObject();
    }
    // Those that came since the last frame stand behind every listed one, as they would on the list. Most are refused
    // their rider here, and so never take a place that they would give up again at once.
    settling_.swap(waiting_);
    for (const Waiting& waiting : settling_)
        settle(waiting, dt);
    settling_.clear();
}

void CreateObjectFollowSystem::settle(const Waiting& waiting, float dt) {
    CreateObjectFollowComp& request = *waiting.request;
    // One that is gone with its carrier is let go as a removal would have; one let go meanwhile, by its skill, is over.
    if (waiting.carrier->isRemoved())
        waiting.carrier->dismiss(request);
    if (request.peekGameObject() != waiting.carrier.get())
        return;
    if (request.waitOut(dt) && !seatRider(request)) {
        waiting.carrier->dismiss(request);
        return;
    }
    if (!waiting.carrier->admit(waiting.request)) {
        removeFromPlay(request.getCreatedObject());
        return;
    }
    if (request.getIsActive() && isRideOver(request, dt))
        request.removeFromObject();
}

void CreateObjectFollowSystem::onAwaited(const std::shared_ptr<CreateObjectFollowComp>& request,
                                         const GameObjectPtr& carrier) {
    waiting_.push_back({request, carrier});
}

void CreateObjectFollowSystem::onRemoved(CreateObjectFollowComp& request, const GameObjectPtr&) {
    removeFromPlay(request.getCreatedObject());
}

} // namespace ferrowick
