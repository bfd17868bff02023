/*
 * Checks how a ranged attack turns a shooter, a target and a trajectory into projectiles. The arc
 * tests call the solver directly and follow the path it gives, while the CombatShots tests fire a
 * real attack and read the projectiles before any frame runs. Their fixture places the shooter at
 * (100, 200, 0) and the target 500 to its right, and most expected numbers follow from these two
 * places. The last test checks the radius filter on the same pair.
 */
#include "components/combat/ranged_attack.h"

#include "components/combat/hit_modifiers.h"
#include "components/combat/radius_filter.h"
#include "components/effects/following.h"
#include "components/effects/movement.h"
#include "components/effects/ownership.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/game_manager.h"
#include "core/scene/transform_comp.h"
#include "render/size_comp.h"
#include "support/arena.h"

#include <cmath>

namespace ferrowick::test {
namespace {

// The prefab's flight and the expected paths share this value; with two different ones, correct
// arcs would miss their landing points.
constexpr float kGravity = 1000;

/// Where a body launched with `velocity` is when it has covered `distance` over the ground.
Vec3 pointOfArc(Vec3 start, Vec3 velocity, float distance) {
    // Time comes from ground speed alone, so the velocity must have a horizontal part; a purely
    // vertical one would divide by zero.
    const float time = distance / glm::length(Vec2{velocity});
    return start + velocity * time - Vec3{0, 0, kGravity * time * time / 2};
}

class CombatShots : public Arena {
protected:
    // The shooter and target members are already built when this body runs. The one prefab carries
    // curve, rocket and link components, so it serves every trajectory and attack type. The target
    // is chosen while it still stands at (600, 200, 0), which matters to the test that removes it
    // later.
    CombatShots() {
        definePrefab("Shot", [](GameObject& shot) {
            shot.addTag(Tag::Projectile);
            shot.add<TransformComp>();
            shot.add<CurveMoveComp>([](auto& flight) {
                flight.setGravity(kGravity);
                flight.setSpeed(100);
            });
            shot.add<RocketMovementComp>([](auto& rocket) { rocket.setSwingOffset({50, 200}); });
            shot.add<LinkEffectComp>();
        });
        attack = shooter->add<RangeAttackComp>([](auto& made) {
            made.setProjectilePrefab("Shot");
            made.setProjectileNumber(1);
        });
        shooter->get<TargetComp>()->setTarget(target);
    }

    /// Fires without any stray.
    std::vector<GameObjectPtr> fire(Trajectory trajectory) {
        attack->setTrajectoryType(trajectory);
        // The rolls are scripted before each attack, because a random stray would spoil the exact
        // positions and velocities that the tests expect.
        scriptRolls({0, 0});
        attack->onAttack();
        // This returns all projectiles that exist, not just those of this call, so a test that
        // fires again after a successful shot would find the old one too.
        return GameManager::instance().getAllGameObjectsByTag(Tag::Projectile);
    }

    static Vec3 velocityOf(const GameObjectPtr& shot) { return shot->get<CurveMoveComp>()->getVelocity(); }

    GameObjectPtr shooter = addUnit({.position = {100, 200, 0}, .damage = 7});
    GameObjectPtr target = addUnit({.team = Team::Enemy, .position = {600, 200, 0}});
    // The shooter owns the component; this is a plain pointer for the tests to adjust it.
    RangeAttackComp* attack = nullptr;
};

TEST(CombatArcs, AnArcPassesThroughItsTargetAtTheAngleOfItsStyle) {
    using Direct = ArcStyle::Direct;
    struct Case {
        Vec3 target;
        ArcStyle style;
        float degrees;
    };
    // For the target 30 away and 100 up, the tangent is 2 * 100 / 30 = 6.67, or 81.47 degrees,
    // which is the arc that has its peak exactly at the target. The same holds for 200 up: 13.33,
    // or 85.71 degrees. Negative angles start downwards.
    const Case cases[] = {
        {{700, 0, 0}, {}, 45},
        {{0, -1700, 0}, {}, 63.43f},
        {{30, 0, 100}, {.direct = Direct::Above}, 81.47f},
        {{30, 0, -100}, {.direct = Direct::Above}, -55.04f},
        {{200, 0, -200}, {}, -18.43f},
        {{200, 0, -200}, {.mirrorsDownhill = true}, 45},
        {{30, 0, 200}, {}, 85.71f}, // A lob would tip over the vertical.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const Vec3 velocity = solveArc(Vec3{0}, c.target, kGravity, c.style);
        EXPECT_NEAR(glm::degrees(std::atan2(velocity.z, glm::length(Vec2{velocity}))), c.degrees, 0.01f);
        // The angle fixes only the direction; passing through the target also proves the speed.
        EXPECT_TRUE(isNear(pointOfArc(Vec3{0}, velocity, glm::length(Vec2{c.target})), c.target, 0.1f));
    }
}

// With no ground between start and target an arc has no horizontal direction. The result must be
// exactly zero, and a NaN from a division would fail the comparison. The loop covers a target
// straight below as well.
TEST(CombatArcs, ATargetAtOrStraightAboveTheStartGivesNoVelocity) {
    for (const float height : {0.f, 100.f, -100.f})
        EXPECT_EQ(RangeAttackComp::calculateCurveTrajectory(Vec3{5}, {5, 5, 5 + height}, kGravity), Vec3{0});
}

TEST_F(CombatShots, AProjectileLeavesTheMirroredMuzzleWithCopiesOfTheShootersOnHitComponents) {
    shooter->add<CriticalComp>([](auto& critical) { critical.setProbability(30); });
    // Added and removed within the same frame, so the copying must leave out a component that is
    // already on its way out.
    shooter->add<MissComp>()->removeFromObject();
    shooter->get<TransformComp>()->setIsFliped(true);
    attack->setProjectilePosition({40, 0, 60});

    const GameObjectPtr shot = fire(Trajectory::Arc).at(0);
    // The flip mirrors only x: 100 - 40 = 60, while the muzzle's height of 60 stays.
    EXPECT_EQ(positionOf(shot), Vec3(60, 200, 60));
    EXPECT_EQ(ownerOf(*shot), shooter);
    EXPECT_EQ(shot->get<DamageComp>()->getDamage(), 7);
    EXPECT_EQ(shot->get<TeamComp>()->getTeamId(), Team::Player);
    EXPECT_EQ(shot->get<CriticalComp>()->getProbability(), 30);
    EXPECT_FALSE(shot->has<MissComp>());
}

// Ownership is passed on: a shooter that has an owner hands that owner to its shots instead of
// itself.
TEST_F(CombatShots, TheShotsOfASummonBelongToItsSummoner) {
    const auto summoner = addUnit({});
    shooter->add<OwnerComp>([&](auto& ownership) { ownership.setOwner(summoner); });
    EXPECT_EQ(ownerOf(*fire(Trajectory::Arc).at(0)), summoner);
}

TEST_F(CombatShots, TheAimLeadsTheTargetAndGoesForItsMiddle) {
    target->get<MovementComp>()->setLastVelocity({100, 0, 0});
    target->get<SizeComp>()->setSize({0, 0, 80});
    const auto* rocket = fire(Trajectory::Rocket).at(0)->get<RocketMovementComp>();
    // The target moves at 100 and the aim is 50 ahead, which is half a second of lead. The height
    // of 40 is half its size of 80.
    EXPECT_EQ(rocket->getTargetPosition(), Vec3(650, 200, 40));
    // The two numbers of the swing offset are added to the shooter's x and z, not to x and y.
    EXPECT_EQ(rocket->getSwingPosition(), Vec3(150, 200, 200));
}

TEST_F(CombatShots, ATargetThatIsGoneIsShotAtWhereItWasChosen) {
    // Moving the target before it goes tells the two places apart: a shot at its last position
    // would fly left, while one at the remembered place flies straight right.
    target->get<TransformComp>()->setPosition(Vec3{0});
    target->selfRemove();
    EXPECT_TRUE(isNear(velocityOf(fire(Trajectory::Straight).at(0)), {100, 0, 0}));
}

TEST_F(CombatShots, AFlatShotFoldsHeightIntoDepth) {
    target->get<TransformComp>()->setPosition(Vec3{500, 300, 200});
    // The offset is (400, 100, 200). Height added to depth makes it (400, 300), of length 500, so
    // a speed of 100 gives (80, 60).
    EXPECT_TRUE(isNear(velocityOf(fire(Trajectory::Flat).at(0)), {80, 60, 0}));
}

TEST_F(CombatShots, SixArcsMakeTwoRowsOfThree) {
    attack->setProjectileNumber(6);
    const auto shots = fire(Trajectory::ArcGrid);
    // The first row is centred on the target with 70 between neighbours, and the second lies 120
    // farther on. The order matters, as shot and landing are matched by index.
    const Vec3 landings[] = {{600, 130, 0}, {600, 200, 0}, {600, 270, 0}, {720, 130, 0}, {720, 200, 0}, {720, 270, 0}};
    ASSERT_EQ(shots.size(), std::size(landings));
    const Vec3 start = positionOf(shooter);
    for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_TRUE(
            isNear(pointOfArc(start, velocityOf(shots[i]), glm::distance(start, landings[i])), landings[i], 0.1f));
}

TEST_F(CombatShots, EachBeamHitsAtOnceFromTheTurnedMuzzle) {
    const auto* turret = shooter->add<RotateComp>();
    // The target is now straight above the shooter, so the muzzle offset of 40 to the right must
    // turn to point up.
    target->get<TransformComp>()->setPosition(Vec3{100, 200, 300});
    attack->setAttackType(RangeAttackComp::AttackType::Link);
    attack->setProjectileNumber(2);
    attack->setProjectilePosition({40, 0, 0});

    attack->onAttack();
    const GameObjectPtr beam = GameManager::instance().getAllGameObjectsByTag(Tag::Projectile).at(1);
    // Two beams of 7 damage each take 14 without a frame having run.
    EXPECT_EQ(hpOf(target), 86);
    EXPECT_FLOAT_EQ(turret->getTargetRotation(), -90);
    EXPECT_TRUE(isNear(positionOf(beam), {100, 200, 40}));
    EXPECT_EQ(beam->get<LinkEffectComp>()->getTarget(), target);
}

// The target component stays away for the whole test. The first two attacks leave no projectile
// behind, so the rocket is the first one found, and without a target it aims at the origin.
TEST_F(CombatShots, MissingPiecesFireNothingOrFallBack) {
    shooter->removeFirst<TargetComp>();
    attack->setProjectilePrefab("Unknown");
    EXPECT_TRUE(fire(Trajectory::ArcGrid).empty());

    attack->setProjectilePrefab("Shot");
    shooter->disableComponent(ComponentType::Transform);
    EXPECT_TRUE(fire(Trajectory::Arc).empty());

    shooter->enableComponent(ComponentType::Transform);
    EXPECT_EQ(fire(Trajectory::Rocket).at(0)->get<RocketMovementComp>()->getTargetPosition(), Vec3{0});
}

TEST_F(CombatShots, RadiusFiltersDifferInHeightRimAndUnplacedObjects) {
    // Both placed units are exactly 500 from the shooter, the flier by a 300-400-500 triangle, so
    // they sit on the rim. Over the ground the flier is only 300 away.
    const auto flier = addUnit({.position = {400, 200, 400}});
    const auto unplaced = GameManager::instance().createGameObject();
    const auto reached = [&](RadiusFilter filter) {
        // The filter shortens the list it is given, so every call starts from a fresh one.
        std::vector<GameObjectPtr> candidates{target, flier, unplaced};
        filter.apply(*shooter, candidates);
        return candidates;
    };
    EXPECT_EQ(reached({.radius = 500}), (std::vector{target, flier}));
    EXPECT_EQ(reached({.radius = 500, .includesRim = false, .reachesUnplaced = true}), std::vector{unplaced});
    EXPECT_EQ(reached({.radius = 300, .space = RadiusFilter::Space::Ground}), std::vector{flier});
}

} // namespace
} // namespace ferrowick::test
