#include "systems/motion/movement_system.h"

#include "components/effects/status.h"
#include "core/events/battle_events.h"
#include "core/physics/physics_comp.h"
#include "core/scene/transform_comp.h"
#include "game/play_areas.h"
#include "render/animation/animator_comp.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ferrowick {
namespace {

const AnimatorParameter kSpeedParameter("speed");
/// What the animator is told of a step shorter than kShortestStep, so that "below zero" means standing.
constexpr float kStanding = -0.1f;
constexpr float kShortestStep = 0.1f;
constexpr float kLeastTurn = 0.0001f;

/// How many units ahead the walk begins to fetch.
constexpr std::size_t kUnitFetchAhead = 8;

constexpr std::size_t kCacheLine = 64;

template <std::size_t... Line>
void prefetchLinesFrom(const char* start, std::index_sequence<Line...>) {
    (__builtin_prefetch(start + Line * kCacheLine), ...);
}

/// Hints that all of a block is read soon, one hint for each cache line that it may touch. The hints are written out:
/// the compiler drops a loop of hints that runs only on a condition, as the walk's stages do, and a call to one that
/// it keeps costs more than the hints.
template <class T>
void prefetchLines(const T& block) {
    prefetchLinesFrom(reinterpret_cast<const char*>(&block),
                      std::make_index_sequence<(sizeof(T) + kCacheLine - 1) / kCacheLine>{});
}

void walk(const GameObject& unit, MovementComp& movement, TransformComp& transform, float dt) {
    auto* animator = unit.get<AnimatorComp>();
    if (!animator)
        return;
    if (!movement.mayWalk(unit.get<StatusComp>())) {
        movement.tellSpeed(*animator, kSpeedParameter, kStanding);
        return;
    }

    const Vec3 direction = movement.getDirection();
    const bool isAirborne = transform.getPosition().z > 0 && !unit.containTag(Tag::Flying);
    const float speed = isAirborne ? 0 : std::max(movement.getCalculatedMovementSpeed(), 0.f);
    const Vec3 step = direction * dt * speed;
    const float stride = glm::length(step);
    // The animator takes the new speed into account only in its own step, so the unit walks by the state it is in.
    const bool isRunning = movement.tellSpeed(*animator, kSpeedParameter, stride < kShortestStep ? kStanding : stride);
    if (isRunning && !movement.isPushedBy(unit.get<PhysicsComp>()))
        transform.setPosition(transform.getPosition() + step);
    if (std::abs(direction.x) > kLeastTurn)
        transform.setIsFliped(direction.x < 0);
}

void bounceOffSides(PhysicsComp& body, float x, const Rect& bounds) {
    // Nearly every unit is within the bounds, and so need not read its body, which lies in a block of its own.
    if (bounds.minX() <= x && x <= bounds.maxX())
        return;
    const Vec3 velocity = body.getVelocity();
    const bool isLeaving = (x < bounds.minX() && velocity.x < 0) || (x > bounds.maxX() && velocity.x > 0);
    if (isLeaving && body.getGravityScale() > 0)
        body.setVelocity({-velocity.x, velocity.y, velocity.z});
}

void keepInside(TransformComp& transform, const Rect& limits) {
    if (const Vec2 place = transform.get2dPosition(); !limits.contains(place))
        transform.setPosition(limits.clamp(place));
}

void measureVelocity(MovementComp& movement, Vec3 position, float dt) {
    if (movement.getLastPosition() != Vec3{0} && dt > 0)
        movement.setLastVelocity((position - movement.getLastPosition()) / dt);
    movement.setLastPosition(position);
}

} // namespace

void MovementSystem::onStart() {
    GameObject::addChangeHook(ComponentType::Physics, MovementComp::forgetBodyOf);
    subscribe<InitGameEvent>([this](const InitGameEvent&) { setIsEnable(false); });
    subscribe<BeginBattleEvent>([this](const BeginBattleEvent&) { setIsEnable(true); });
    subscribe<EndBattleEvent>([this](const EndBattleEvent&) { setIsEnable(false); });
}

void MovementSystem::update(float dt) {
    const Rect bounds = PlayAreas::getBoundingArea();
    const Rect limits = PlayAreas::getLimitedArea();

    // A walking unit reads three of its components, each a block of its own, and looks up a fourth, its body, whose
    // block only a unit out of side bounds reads. Where their pointers lie is fetched a few units ahead, then the
    // blocks of two of them, so that the waits for memory overlap.
    // A step only sets the unit's own fields and its drawing, so the walk borrows the units.
    for (auto cursor = objects().borrowed().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
        if (const GameObject* coming = cursor.ahead(kUnitFetchAhead))
            coming->prefetchSlots<MovementComp, TransformComp, AnimatorComp, PhysicsComp>();
        if (const GameObject* next = cursor.ahead(kUnitFetchAhead / 2)) {
            next->prefetchComponents<TransformComp>();
            if (const auto* animator = next->get<AnimatorComp>())
                prefetchLines(*animator);
        }

        const GameObject& unit = **cursor;
        auto* movement = unit.get<MovementComp>();
        auto* transform = unit.get<TransformComp>();
        if (!movement || !transform || movement->getIsParked())
            continue;
        walk(unit, *movement, *transform, dt);
        if (auto* body = unit.get<PhysicsComp>())
            bounceOffSides(*body, transform->getPosition().x, bounds);
        keepInside(*transform, limits);
        measureVelocity(*movement, transform->getPosition(), dt);
    }
}

} // namespace ferrowick
