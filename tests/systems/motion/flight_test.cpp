/*
 * Moves shots, rockets, beams and drifting bodies through the motion systems, and checks how timed
 * ends and temporary overrides run out. A test attaches the component that drives the motion,
 * steps the arena and compares the result with values worked out by hand; many steps are as long
 * as half a second to keep those sums short. Landings and farewells are recorded as events, while
 * a finished motion usually shows in its component being gone. The turning rule of the rocket is
 * also checked directly, without an arena.
 */
#include "components/effects/following.h"
#include "components/effects/lifetime.h"
#include "components/effects/ownership.h"
#include "core/physics/collision_box_comp.h"
#include "core/physics/physics_comp.h"
#include "core/scene/transform_comp.h"
#include "support/arena.h"
#include "systems/motion/trajectory_systems.h"

namespace ferrowick::test {
namespace {

using CombatFlight = Arena;

TEST_F(CombatFlight, AShotFallsLandsLiesAndGoes) {
    const auto& landings = record<GroundedEvent>();
    const auto& farewells = record<PreDestroyObjectEvent>();
    const auto shooter = addUnit({});
    const auto shot = makeObject({0, 200, 10});
    shot->add<OwnerComp>([&](auto& ownership) { ownership.setOwner(shooter); });
    shot->add<CollisionBoxComp>();
    shot->add<GroundedComp>();
    shot->add<DestroyAfterGroundedComp>([](auto& timer) { timer.setDelayTime(1); });
    shot->add<CurveMoveComp>([](auto& flight) {
        flight.setVelocity({-10, 0, 30});
        flight.setGravity(40);
        flight.setEnableRotate(true);
    });
    destroyAfter(*shot, 60);

    step(0.5f);
    // Gravity acts before the move: the upward speed falls from 30 to 30 - 40 * 0.5 = 10, and the
    // height rises from 10 to 10 + 10 * 0.5 = 15. The old speed would have given 25.
    EXPECT_EQ(positionOf(shot), Vec3(-5, 200, 15));
    EXPECT_TRUE(shot->get<TransformComp>()->getIsFliped());
    // The shot now flies left and up at equal speeds; -315 degrees is the same turn as 45.
    EXPECT_FLOAT_EQ(shot->get<TransformComp>()->getRotation(), -315);

    // The heights go 15, 10, and then -5, which becomes 0: the shot lands in the second of these
    // steps at x -15. The third step uses half of its delay of 1, so it must still be there.
    for (int i = 0; i < 3; ++i)
        step(0.5f);
    EXPECT_EQ(positionOf(shot), Vec3(-15, 200, 0));
    EXPECT_FALSE(shot->has<CurveMoveComp>() || shot->has<CollisionBoxComp>() || shot->isRemoved());

    // Completes the delay of 1 since the landing, long before the 60 set by destroyAfter.
    step(0.5f);
    EXPECT_TRUE(shot->isRemoved());
    EXPECT_EQ(landings.size(), 1u);
    ASSERT_EQ(farewells.size(), 1u);
    EXPECT_EQ(farewells[0].owner, shooter);
}

TEST_F(CombatFlight, AShotAskedToFlyToATargetLandsOnIt) {
    const auto target = makeObject({300, 150, 0});
    const auto shot = makeObject({0, 200, 10});
    shot->add<CurveMoveComp>([](auto& flight) { flight.setGravity(400); });
    // With no target there is nothing to aim at, and the velocity stays as it was.
    publish(HandleProjectileTrajectoryEvent{.object = shot, .target = nullptr});
    EXPECT_EQ(shot->get<CurveMoveComp>()->getVelocity(), Vec3{0});

    publish(HandleProjectileTrajectoryEvent{.object = shot, .target = target});
    // The flight is over when its component is gone. The limit of 600 frames, 2.5 seconds, keeps a
    // shot that never lands from looping for ever.
    for (int frame = 0; frame < 600 && shot->has<CurveMoveComp>(); ++frame)
        step(1 / 240.f);
    EXPECT_FALSE(shot->has<CurveMoveComp>());
    EXPECT_NEAR(positionOf(shot).x, 300, 5);
    EXPECT_NEAR(positionOf(shot).y, 150, 5);
}

TEST_F(CombatFlight, AnActiveFollowerDoesNotLand) {
    const auto object = makeObject({0, 0, 0});
    auto* follower = object->add<FollowerComp>([&](auto& made) { made.setTarget(makeObject({0, 0, 0})); });
    // The component removes itself on landing, so whether it is present tells if the object has
    // landed. The object is at height 0 from the start, so the active follower alone holds the
    // landing off.
    object->add<GroundedComp>([](auto& landing) { landing.setIsRemoveComp(true); });
    step();
    EXPECT_TRUE(object->has<GroundedComp>());
    follower->setIsActive(false);
    step();
    EXPECT_FALSE(object->has<GroundedComp>());
}

TEST_F(CombatFlight, ARocketLaunchedStraightAtItsSwingPointStillSwingsAndArrives) {
    const auto object = makeObject({0, 0, 100});
    const auto* rocket = object->add<RocketMovementComp>([](auto& made) {
        made.setCurrentVelocity({1, 0, 0});
        made.setMovingSpeed(300);
        made.setTurningSpeed(6);
        made.setNumSwing(2);
        // Lies exactly on the rocket's course, so the direction to it gives no side to swing to;
        // both swings must happen all the same.
        made.setSwingPosition({100, 0, 100});
        made.setTargetPosition({900, 0, 100});
    });
    for (int frame = 0; frame < 600 && !rocket->getReachedTarget(); ++frame)
        step();
    EXPECT_EQ(rocket->getCurrentSwing(), 2);
    // Arrival is counted 75 to 80 short of the target point, and not on it.
    EXPECT_NEAR(glm::distance(positionOf(object), rocket->getTargetPosition()), 77.5f, 2.5f);

    const Vec3 course = rocket->getCurrentVelocity();
    // After arrival the rocket is no longer steered, so its velocity must stay exactly the same.
    runFor(2);
    EXPECT_EQ(rocket->getCurrentVelocity(), course);
}

// Turns the first vector towards the second by at most the given angle and keeps its length of 2.
// A third of a quarter is 30 degrees: (2 cos 30, 0, 2 sin 30) = (1.732, 0, 1). A limit of 3
// radians is more than the 90 degrees needed, so the turn stops at the wanted direction. Opposite
// vectors define no plane to turn in; the turn then goes upwards.
TEST(CombatRocket, ATurnIsBoundedAndStopsAtTheWantedDirection) {
    const float quarter = glm::radians(90.f);
    EXPECT_TRUE(isNear(RocketMovementSystem::turn({2, 0, 0}, {0, 0, 5}, quarter / 3), {1.732f, 0, 1}));
    EXPECT_TRUE(isNear(RocketMovementSystem::turn({2, 0, 0}, {0, 0, 5}, 3), {0, 0, 2}));
    EXPECT_TRUE(isNear(RocketMovementSystem::turn({2, 0, 0}, {7, 0, 0}, 1), {2, 0, 0}));
    EXPECT_TRUE(isNear(RocketMovementSystem::turn({2, 0, 0}, {-7, 0, 0}, quarter), {0, 0, 2}));
}

TEST_F(CombatFlight, ABeamSpansFromTheMuzzleToItsTargetUntilThatIsGone) {
    const auto shooter = makeObject({100, 0, 0});
    const auto target = makeObject({420, 0, 0});
    const auto graphic = makeObject({0, 0, 0});
    shooter->add<GraphicFireStraightComp>([&](auto& beam) {
        beam.setOffsetFire({20, 0, 0});
        beam.setSizeSprite({100, 10});
        beam.setTargetObject(target);
        beam.setFxFire(graphic);
    });
    step();
    // The muzzle is at 100 + 20 = 120 and the target at 420, so the beam is 300 long with its
    // middle at 270. A sprite 100 wide needs a scale of 3, and its height is unchanged.
    EXPECT_EQ(positionOf(graphic), Vec3(270, 0, 0));
    EXPECT_EQ(graphic->get<TransformComp>()->getScale(), Vec2(3, 1));

    target->selfRemove();
    step();
    EXPECT_FALSE(shooter->has<GraphicFireStraightComp>());
}

TEST_F(CombatFlight, ADriftingBodyKeepsItsLeastVelocityWhileItsDampingRamps) {
    const auto object = makeObject({0, 0, 1000});
    const auto drift = std::make_shared<CustomPhysicComp>();
    drift->setMovingVelocity({100, -100, 0});
    drift->setDuration(1);
    drift->setDampTo(5);
    drift->setBouncingPitch(2000);
    drift->setBoundingForce(40);
    const auto* body = object->add<PhysicsComp>([](auto& made) { made.setVelocity({150, -30, 0}); });
    // Refused until the object also has a PhysicsMaterialComp, whose damping the drift changes;
    // the same component can be offered again afterwards.
    EXPECT_FALSE(object->addComponent(drift));
    const auto* material = object->add<PhysicsMaterialComp>();
    EXPECT_TRUE(object->addComponent(drift));

    step(0.5f);
    // Each axis is brought up to the moving velocity but not slowed down to it: 150 already
    // exceeds 100 and stays, while -30 becomes -100. The upward 20 is the force of 40 over 0.5.
    EXPECT_TRUE(isNear(body->getVelocity(), {150, -100, 20}));
    EXPECT_EQ(material->getDamping(), 2.5f);
    // Goes past the duration of 1, after which the damping must hold at 5 and not climb to 6.25.
    step(0.75f);
    EXPECT_EQ(material->getDamping(), 5);
}

TEST_F(CombatFlight, APhysicsOverrideIsUndoneWhetherItRunsOutOrIsRemoved) {
    const auto object = makeObject({0, 0, 0});
    const auto* body = object->add<PhysicsComp>([](auto& made) { made.setGravity({0, 0, -900}); });
    const auto makeWeightless = [&] { return object->add<UpdatePhysicComp>([](auto& made) { made.setDuration(1); }); };

    makeWeightless();
    step(0.5f);
    EXPECT_EQ(body->getGravity().z, 0);
    step(0.5f);
    EXPECT_EQ(body->getGravity().z, -900);

    // Removed before any step, so the old gravity has to be restored by the removal itself and not
    // by the timer.
    makeWeightless()->removeFromObject();
    EXPECT_EQ(body->getGravity().z, -900);
}

TEST_F(CombatFlight, AnEndCanBeMovedEitherWayOrOnlyBroughtForward) {
    const auto object = makeObject();
    const auto update = [&](float delay) {
        object->add<UpdateDestroyComp>([&](auto& made) { made.setDelayTime(delay); });
    };
    // There is no end to move yet, and the update must not create one.
    update(1);
    EXPECT_FALSE(object->has<DestroyComp>());

    // destroyWithin keeps the earlier end, so the 5 does not replace the 3; the update below does
    // move the end back, to 7.
    destroyWithin(*object, 3);
    destroyWithin(*object, 5);
    EXPECT_EQ(object->get<DestroyComp>()->getDelayTime(), 3);
    update(7);
    EXPECT_EQ(object->get<DestroyComp>()->getDelayTime(), 7);
}

TEST_F(CombatFlight, AnObjectMayTakeOtherDoomedObjectsWithIt) {
    std::vector<GameObjectPtr> doomed;
    for (const float delay : {1.f, 5.f, 5.f, 0.f}) {
        doomed.push_back(makeObject({0, 0, 0}));
        destroyAfter(*doomed.back(), delay);
    }
    doomed[3]->add<OwnerComp>();
    Subscriptions listeners;
    // The object with delay 0 ends in this step, and its farewell removes two others while the
    // ends are still being worked through. The first object must nevertheless be counted down
    // exactly once, 1 - 0.25 = 0.75.
    listeners.add<PreDestroyObjectEvent>([&](const auto&) {
        doomed[1]->selfRemove();
        doomed[2]->selfRemove();
    });
    step(0.25f);
    EXPECT_EQ(doomed[0]->get<DestroyComp>()->getDelayTime(), 0.75f);
}

} // namespace
} // namespace ferrowick::test
