/*
 * Carries on flights frame by frame and keeps the pictures in line with them. An arcing projectile
 * gets its first velocity from the trajectory event, and each update bends it by gravity until it
 * meets the ground. A rocket keeps its heading apart from its speed: update moves it first, then
 * lets it swing or home, both through the same bounded turn. A beam is not moved but laid out anew
 * each frame between muzzle and target.
 */
#include "systems/motion/trajectory_systems.h"

#include "components/combat/ranged_attack.h"
#include "components/combat/trajectory.h"
#include "components/effects/following.h"
#include "core/scene/transform_comp.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace ferrowick {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;
/// A rocket that has come this near to its target is not steered any more.
constexpr float kRocketArrivalDistance = 80;

/// A picture that flies leftward is mirrored instead of being turned upside down.
void pointAlongFlight(const CurveMoveComp& flight, TransformComp& transform) {
    // Angles are in degrees. A course of 170 gives a mirrored picture turned by -10, and one of
    // -170 gives -350, which is the same as 10. The mirroring applies even to pictures that may
    // not rotate.
    float rotation = screenRotation(flight.getVelocity());
    if (std::abs(rotation) > kQuarterTurn) {
        transform.setIsFliped(true);
        rotation -= kHalfTurn;
    }
    if (flight.getEnableRotate())
        transform.setRotation(rotation);
}

/// The axis about which a rocket that flies exactly away from its goal loops back in plain view.
Vec3 loopingAxis(Vec3 direction) {
    // For a heading of (1, 0, 0) the axis is (0, -1, 0), so the loop climbs through positive z. A
    // heading along z itself has no such axis, hence the fallback to y.
    const Vec3 axis = glm::cross(direction, Vec3{0, 0, 1});
    return axis != Vec3{0} ? engine::unit(axis) : Vec3{0, 1, 0};
}

// The turning speed is in radians per second. Storing a unit vector leaves the pace to the moving
// speed alone, whatever the turn does to rounding.
void steer(RocketMovementComp& rocket, Vec3 wanted, float dt) {
    const Vec3 turned = RocketMovementSystem::turn(rocket.getCurrentVelocity(), wanted, rocket.getTurningSpeed() * dt);
    rocket.setCurrentVelocity(engine::unit(turned));
}

// Once the target counts as reached, update no longer comes here, so the rocket keeps its last
// heading instead of turning back after it has flown past.
void home(RocketMovementComp& rocket, Vec3 position, float dt) {
    const Vec3 toTarget = rocket.getTargetPosition() - position;
    steer(rocket, toTarget, dt);
    rocket.setReachedTarget(glm::length(toTarget) < kRocketArrivalDistance);
}

/// The rocket turns back only once it has overshot the swing point. One swing is away from the target and toward it.
void swing(RocketMovementComp& rocket, Vec3 position, float dt) {
    const Vec3 toSwingPoint = rocket.getSwingPosition() - position;
    if (glm::dot(toSwingPoint, rocket.getCurrentVelocity()) <= 0)
        steer(rocket, toSwingPoint, dt);

    // The sign tells whether the rocket heads toward the target or away, measured against the
    // fixed first line to it. Signs of +, -, -, + count one swing, at the last of them; the flag
    // keeps the following frames from counting it again. Exactly sideways changes nothing.
    const float progress = glm::dot(rocket.getToTargetVector(), rocket.getCurrentVelocity());
    if (progress > 0 && rocket.getIsHalfSwing()) {
        rocket.setCurrentSwing(rocket.getCurrentSwing() + 1);
        rocket.setIsHalfSwing(false);
    } else if (progress < 0) {
        rocket.setIsHalfSwing(true);
    }
}

// The target object must exist, which update checks first. If one of the three transforms is
// absent the beam stays as it was.
void stretchBeam(const GraphicFireStraightComp& beam) {
    const auto* shooter = beam.sibling<TransformComp>();
    const auto* target = beam.getTargetObject()->get<TransformComp>();
    auto* graphic = componentOf<TransformComp>(beam.getFxFire());
    if (!shooter || !target || !graphic)
        return;

    Vec3 offset = beam.getOffsetFire();
    // The turret has to aim before the muzzle is worked out, since it supplies the offset that
    // belongs to the new angle.
    if (auto* turret = beam.sibling<RotateComp>())
        offset = turret->aim(screenRotation(target->getPosition() - shooter->getPosition()), offset);

    const Vec3 muzzle = shooter->getPosition() + offset;
    const Vec3 span = target->getPosition() - muzzle;
    const float naturalLength = beam.getSizeSprite().x;
    // Height is drawn along the screen's y, so z is added to y. A span of (30, 10, 30) is 50 long
    // on screen, and a picture 100 wide is scaled to 0.5.
    const float length = glm::length(Vec2{span.x, span.y + span.z});
    graphic->setRotation(screenRotation(span));
    // A picture without width is scaled to 0, which avoids a division by zero.
    graphic->setScale(Vec2{naturalLength != 0 ? length / naturalLength : 0, 1});
    graphic->setPosition(muzzle + span / 2.f);
}

} // namespace

void CurveMoveSystem::update(float dt) {
    for (const auto& flight : components()) {
        auto* transform = flight->sibling<TransformComp>();
        if (!transform)
            continue;

        const Vec3 position = transform->getPosition();
        // The ground is tested before the move, so a projectile can be below it for one frame and
        // is then put back to z 0. One launched at or below 0 ends at once unless it may cross the
        // ground.
        if (position.z <= 0 && !flight->getIsCrossGround()) {
            transform->setPosition(Vec3{position.x, position.y, 0});
            flight->removeFromObject();
            continue;
        }
        // The velocity changes first and the move uses the new one: with 100 upward, gravity 200
        // and dt 0.1 it becomes 80, and the object rises by 8.
        flight->setVelocity(flight->getVelocity() - Vec3{0, 0, flight->getGravity() * dt});
        transform->setPosition(position + flight->getVelocity() * dt);
        pointAlongFlight(*flight, *transform);
    }
}

// The arc is computed with the projectile's own gravity, the same that update applies; with
// another value it would miss the target.
void CurveMoveSystem::onHandleTrajectory(const HandleProjectileTrajectoryEvent& flight) {
    auto* curve = componentOf<CurveMoveComp>(flight.object);
    const auto* from = componentOf<TransformComp>(flight.object);
    const auto* to = componentOf<TransformComp>(flight.target);
    if (curve && from && to)
        curve->setVelocity(
            RangeAttackComp::calculateCurveTrajectory(from->getPosition(), to->getPosition(), curve->getGravity()));
}

void RocketMovementSystem::update(float dt) {
    forEach([dt](GameObject& object, RocketMovementComp& rocket) {
        auto* transform = object.get<TransformComp>();
        if (!transform)
            return;

        // A zero vector means that the line to the target is not yet taken. It is set once, before
        // the first move, and stays the yardstick for counting swings even if the target position
        // changes.
        if (rocket.getToTargetVector() == Vec3{0})
            rocket.setToTargetVector(rocket.getTargetPosition() - transform->getPosition());
        const Vec3 position = transform->getPosition() + rocket.getCurrentVelocity() * rocket.getMovingSpeed() * dt;
        transform->setPosition(position);
        if (rocket.getReachedTarget())
            return;

        // With no swings to make, the rocket homes from its first frame.
        if (rocket.getCurrentSwing() >= rocket.getNumSwing())
            home(rocket, position, dt);
        else
            swing(rocket, position, dt);
        transform->setRotation(screenRotation(rocket.getCurrentVelocity()));
    });
}

// The length of `current` is kept. Vectors with the same direction need no turn, while opposite
// ones have no normal of their own and take the looping axis instead.
Vec3 RocketMovementSystem::turn(Vec3 current, Vec3 wanted, float maxAngle) {
    const Vec3 from = engine::unit(current);
    const Vec3 to = engine::unit(wanted);
    const Vec3 normal = glm::cross(from, to);
    const float alignment = glm::dot(from, to);
    const bool isParallel = engine::unit(normal) == Vec3{0};
    if (isParallel && alignment >= 0)
        return current;

    // The angle lies between 0 and pi. For vectors at right angles and a limit of 0.1 the turn is
    // 0.1; with a limit of 2 it is about 1.57, so it never overshoots `wanted`.
    const float angle = std::min(std::atan2(glm::length(normal), alignment), maxAngle);
    return glm::angleAxis(angle, isParallel ? loopingAxis(from) : engine::unit(normal)) * current;
}

void GraphicFireStraightSystem::update(float) {
    for (const auto& beam : components()) {
        if (isInPlay(beam->getTargetObject()))
            stretchBeam(*beam);
        else
            beam->removeFromObject();
    }
}

} // namespace ferrowick
