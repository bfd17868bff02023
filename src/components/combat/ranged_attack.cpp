/*
 * Turns an attack into projectiles or beams. onAttack finds the muzzle and the aim and passes them
 * to fireProjectiles or fireLinks. Projectiles are first spawned and armed, then given their
 * motion by the helper for their trajectory, and placed at the muzzle last. Beams skip the flight
 * and publish their hit at once.
 */
#include "components/combat/ranged_attack.h"

#include "components/combat/targeting.h"
#include "components/effects/following.h"
#include "components/effects/movement.h"
#include "components/effects/ownership.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/game_object.h"
#include "core/events/combat_events.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "engine/base/random.h"
#include "render/size_comp.h"

#include <optional>

namespace ferrowick {
namespace {

/// The speed that shooters assume for their shots when they lead a moving target.
constexpr float kAssumedShotSpeed = 1000;
/// How far a shot may stray along and across the field.
constexpr int kAimJitter = 10;
// Rows are spaced along x and columns along y.
constexpr float kGridRowSpacing = 120;
constexpr float kGridColumnSpacing = 70;

/// The middle of the target, where it will be when the shot arrives; without one, where it was last chosen.
Vec3 aimOf(const GameObject& shooter, Vec3 position) {
    // A target that is gone or has no transform leads to the stored target position, and a shooter
    // without a TargetComp aims at the origin.
    const GameObjectPtr target = liveTargetOf(shooter);
    const auto* transform = componentOf<TransformComp>(target);
    if (!transform) {
        const auto* targets = shooter.get<TargetComp>();
        return targets ? targets->getTargetPosition() : Vec3{0};
    }

    Vec3 aim = transform->getPosition();
    // The lead is the last velocity times the flight time at the assumed speed. A target 500 away
    // that moves at 100 along x is aimed at 50 further on. The distance is measured to where the
    // target is now.
    if (const auto* movement = target->get<MovementComp>())
        aim += movement->getLastVelocity() * (glm::distance(aim, position) / kAssumedShotSpeed);
    aim.z += sizeOf(*target).z / 2;
    return aim;
}

/// Makes the projectile's hits count as the shooter's, or as those of the unit that summoned the shooter.
void arm(GameObject& projectile, const GameObjectPtr& shooter) {
    // A summoned shooter passes on its own owner, so that the hits count for the summoner.
    const auto* summoned = shooter->get<OwnerComp>();
    projectile.add<OwnerComp>([&](OwnerComp& made) { made.setOwner(summoned ? summoned->getOwner() : shooter); });

    // Each projectile gets clones, so several shots never share one component with each other or
    // with the shooter.
    if (const auto* attacks = shooter->get<AttackComp>())
        for (const auto& component : attacks->getProjectileAssignComps())
            projectile.addComponent(component->clone());
}

// The arc is solved once, with the gravity of the first projectile that has a CurveMoveComp, and
// the rest reuse that velocity. Without such a projectile the result is zero.
Vec3 launchOnOneArc(const std::vector<GameObjectPtr>& projectiles, Vec3 start, Vec3 aim) {
    std::optional<Vec3> velocity;
    for (const GameObjectPtr& projectile : projectiles) {
        if (auto* flight = projectile->get<CurveMoveComp>()) {
            if (!velocity)
                velocity = RangeAttackComp::calculateCurveTrajectory(start, aim, flight->getGravity());
            flight->setVelocity(*velocity);
        }
    }
    return velocity.value_or(Vec3{0});
}

/// An odd number of projectiles makes one row across the field, an even number two.
Vec3 launchOnGrid(const std::vector<GameObjectPtr>& projectiles, Vec3 start, Vec3 aim) {
    const int count = static_cast<int>(projectiles.size());
    // Six projectiles make two rows of three: index 4 gets row 1 and column 0, so its aim shifts
    // by 120 along x. Five make one row with columns -2 to 2, from -140 to 140 along y. With none,
    // columns is 0, but the loop that divides by it does not run.
    const int columns = count % 2 == 0 ? count / 2 : count;
    Vec3 middleVelocity{0};
    for (int index = 0; index < count; ++index) {
        auto* flight = projectiles[static_cast<std::size_t>(index)]->get<CurveMoveComp>();
        if (!flight)
            continue;
        const int row = index / columns;
        const int column = index % columns - columns / 2;
        const Vec3 spread{static_cast<float>(row) * kGridRowSpacing, static_cast<float>(column) * kGridColumnSpacing,
                          0};
        flight->setVelocity(RangeAttackComp::calculateCurveTrajectory(start, aim + spread, flight->getGravity()));
        // Both rows of an even grid have a column 0, so the later row's velocity is the one
        // returned, and the whole volley is rotated by it.
        if (column == 0)
            middleVelocity = flight->getVelocity();
    }
    return middleVelocity;
}

void launchStraight(const std::vector<GameObjectPtr>& projectiles, Vec3 direction) {
    // The direction is shared, but each projectile flies at its own speed.
    for (const GameObjectPtr& projectile : projectiles)
        if (auto* flight = projectile->get<CurveMoveComp>())
            flight->setVelocity(engine::unit(direction) * flight->getSpeed());
}

void launchRockets(const std::vector<GameObjectPtr>& projectiles, Vec3 start, Vec3 aim) {
    // The heading lies in the ground plane. The swing's x runs along it and its y goes into
    // height: heading (1, 0) and swing (30, 50) put the swing position at start plus (30, 0, 50).
    const Vec2 heading = engine::unit(Vec2{aim - start});
    for (const GameObjectPtr& projectile : projectiles) {
        if (auto* rocket = projectile->get<RocketMovementComp>()) {
            const Vec2 swing = rocket->getSwingOffset();
            rocket->setTargetPosition(aim);
            rocket->setSwingPosition(start + Vec3{heading * swing.x, swing.y});
        }
    }
}

} // namespace

// This only begins the attack with its animation; the shot itself is made in onAttack.
void RangeAttackComp::attack() { beginAttack(getGameObject(), kRangeAttackAnimation); }

void RangeAttackComp::onAttack() {
    const GameObjectPtr shooter = getGameObject();
    const auto* transform = componentOf<TransformComp>(shooter);
    if (!transform)
        return;

    const Vec3 position = transform->getPosition();
    Vec3 muzzle = getProjectilePosition();
    if (transform->getIsFliped())
        muzzle.x = -muzzle.x;

    switch (getAttackType()) {
    case AttackType::Projectile: fireProjectiles(shooter, position, muzzle, aimOf(*shooter, position)); break;
    case AttackType::Link: fireLinks(shooter, position, muzzle, aimOf(*shooter, position)); break;
    }
}

// The aim is taken from the shooter's position, and a turret then turns the muzzle before any beam
// is spawned there.
void RangeAttackComp::fireLinks(const GameObjectPtr& shooter, Vec3 position, Vec3 muzzle, Vec3 aim) const {
    if (auto* turret = shooter->get<RotateComp>())
        muzzle = turret->aim(screenRotation(aim - position), muzzle);

    const auto* targets = shooter->get<TargetComp>();
    const GameObjectPtr target = targets ? targets->getTarget() : nullptr;
    for (int fired = 0; fired < getProjectileNumber(); ++fired) {
        const GameObjectPtr beam = spawnAt(getProjectilePrefab(), position + muzzle);
        if (auto* link = componentOf<LinkEffectComp>(beam)) {
            link->setIsActive(true);
            link->setTarget(target);
        }
        // Each beam counts as a hit of its own, so a ProjectileNumber of 3 can publish three
        // events. The target is checked anew each time, because an earlier hit may have taken it
        // out of play.
        if (isInPlay(target))
            publish(DirectAttackEvent{.attacker = shooter, .target = target});
    }
}

void RangeAttackComp::fireProjectiles(const GameObjectPtr& shooter, Vec3 position, Vec3 muzzle, Vec3 aim) const {
    std::vector<GameObjectPtr> projectiles;
    for (int fired = 0; fired < getProjectileNumber(); ++fired) {
        // A spawn that yields nothing is skipped, so a grid is laid out by the number of
        // projectiles really made.
        if (GameObjectPtr projectile = spawn(getProjectilePrefab())) {
            arm(*projectile, shooter);
            projectiles.push_back(std::move(projectile));
        }
    }

    // The jitter is drawn once for the volley, so all its projectiles stray together and a grid
    // keeps its shape.
    aim.x += static_cast<float>(engine::random::between(-kAimJitter, kAimJitter));
    aim.y += static_cast<float>(engine::random::between(-kAimJitter, kAimJitter));

    // A turret aims from its pivot, since where its muzzle ends up depends on the aim.
    auto* turret = shooter->get<RotateComp>();
    const Vec3 start = turret ? position : position + muzzle;
    const float rotation = handleProjectileTrajectory(getTrajectoryType(), projectiles, start, aim);
    if (turret)
        muzzle = turret->aim(rotation, muzzle);

    // Placing comes last, since a turret's muzzle is known only after the rotation is. All
    // projectiles start from the same point, and only their motion spreads them.
    for (const GameObjectPtr& projectile : projectiles) {
        if (auto* transform = projectile->get<TransformComp>()) {
            transform->setPosition(position + muzzle);
            transform->setRotation(rotation);
        }
    }
}

float RangeAttackComp::handleProjectileTrajectory(Trajectory type, const std::vector<GameObjectPtr>& projectiles,
                                                  Vec3 start, Vec3 aim) {
    const Vec3 line = aim - start;
    switch (type) {
    case Trajectory::Arc: return screenRotation(launchOnOneArc(projectiles, start, aim));
    case Trajectory::ArcGrid: return screenRotation(launchOnGrid(projectiles, start, aim));
    case Trajectory::Straight: launchStraight(projectiles, line); return screenRotation(line);
    // Height is folded into y and the flight stays level: a line of (300, 20, 40) gives the
    // direction (300, 60, 0). The rotation still comes from the unfolded line.
    case Trajectory::Flat: launchStraight(projectiles, {line.x, line.y + line.z, 0}); return screenRotation(line);
    // Rockets leave the switch and start with a rotation of 0.
    case Trajectory::Rocket: launchRockets(projectiles, start, aim); break;
    }
    return 0;
}

Vec3 RangeAttackComp::calculateCurveTrajectory(Vec3 start, Vec3 target, float gravity) {
    return solveArc(start, target, gravity, {.direct = ArcStyle::Direct::Above});
}

} // namespace ferrowick
