/*
 * Tests effects that depend on another object: followers, riders fitted to a carrier, a teleport
 * gate, lasers and jets, scattered bursts, coin pops and shock waves. The fixtures share one unit
 * at the field's centre and a prefab called Spark, so many tests judge a component by counting,
 * measuring or locating the sparks in play. Components are set up in the callback passed to add,
 * then frames are run by hand. Checks on time tend to sit shortly before and shortly after the
 * expected moment.
 */
#include "components/effects/area_effects.h"
#include "components/effects/creation.h"
#include "components/effects/crowd_control.h"
#include "components/effects/following.h"
#include "components/effects/lifetime.h"
#include "components/effects/movement.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/game_manager.h"
#include "core/events/progress_events.h"
#include "render/drawables/effect_drawables.h"
#include "render/size_comp.h"
#include "support/captured_log.h"
#include "support/effect_arena.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <vector>

namespace ferrowick::test {
namespace {

/// Knows the prefab "Spark": a follower of size 50 that never ends by itself.
class EffectVisual : public EffectArena {
protected:
    EffectVisual() {
        definePrefab("Spark", [](GameObject& spark) {
            spark.add<TransformComp>();
            spark.add<SizeComp>([](auto& size) { size.setSize({50, 0, 50}); });
            spark.add<FollowerComp>();
        });
    }

    static std::vector<GameObjectPtr> sparks() { return objectsOf("Spark"); }
    static Vec2 scaleOf(const GameObjectPtr& object) { return object->get<TransformComp>()->getScale(); }

    const GameObjectPtr unit = addUnit({.position = kCentre});
};

using EffectFollower = EffectVisual;

// Steps of 400 * 0.25 = 100 bring the gap from 250 to 150 to 50. In the third and fourth frames
// the remaining 50 is less than a step, so the follower announces its arrival and keeps its place:
// two events, and a final gap of 50.
TEST_F(EffectFollower, ItAnnouncesItsArrivalEveryFrameUnlessThatEndsIt) {
    const auto soul = makeObject(kCentre + Vec3(250, 0, 30));
    auto* follower = soul->add<FollowerComp>([&](FollowerComp& chase) {
        chase.setTarget(unit);
        chase.setOffset({0, 0, 30});
        chase.setSpeed(400);
    });
    const auto& arrivals = record<FollowerApproachEvent>();
    runFor(1, 0.25f);
    EXPECT_EQ(positionOf(soul), kCentre + Vec3(50, 0, 30));
    EXPECT_EQ(arrivals.size(), 2u);

    follower->setIsRemoveWhenApproach(true);
    step(0.25f);
    EXPECT_FALSE(isInPlay(soul));
}

TEST_F(EffectFollower, ItsTimeRunsOnlyWhileItFollows) {
    const auto tail = makeObject();
    auto* follower = tail->add<FollowerComp>([&](FollowerComp& chase) {
        chase.setTarget(unit);
        // While inactive, the follower lets a whole second pass without spending its half second.
        // Once active it needs two frames of 0.25 s, and must still be attached after the first.
        chase.setIsActive(false);
        chase.setIsDuration(true);
        chase.setDuration(0.5f);
    });
    runFor(1);
    follower->setIsActive(true);
    step(0.25f);
    EXPECT_EQ(positionOf(tail), kCentre);
    EXPECT_TRUE(tail->has<FollowerComp>());
    step(0.25f);
    EXPECT_FALSE(tail->has<FollowerComp>());
}

TEST_F(EffectFollower, WithoutItsTargetItStaysGoesAtOnceOrLetsItsParticlesFade) {
    const auto stays = makeObject(), goes = makeObject(), fades = makeObject(), lingers = makeObject();
    // These particles never run out by themselves, so the object called fades can end only through
    // the loss of its target.
    for (const GameObjectPtr& object : {fades, lingers})
        object->add<ParticleComp>([](auto& particles) { particles.setIsForever(true); });
    for (const GameObjectPtr& object : {stays, goes, fades, lingers}) {
        object->add<FollowerComp>([&](FollowerComp& chase) {
            chase.setTarget(unit);
            chase.setIsDestroyWhenMissTarget(object == goes);
        });
    }
    // A lifetime of 60 s is far beyond the 0.6 s run here. On lingers it has to win over the
    // shorter fading time, while goes must leave in spite of it.
    for (const GameObjectPtr& object : {stays, goes, lingers})
        destroyAfter(*object, 60);
    unit->selfRemove();
    runFor(0.4f);
    EXPECT_FALSE(isInPlay(goes));
    EXPECT_TRUE(isInPlay(fades));
    runFor(0.2f);
    EXPECT_FALSE(isInPlay(fades));
    // Its own removal, later than the fading, stands.
    EXPECT_TRUE(isInPlay(lingers));
    EXPECT_TRUE(isInPlay(stays));
}

// The Spark is 50 by 50 and the carrier 100 by 200, so the ratios are 2 in width and 4 in height.
// Larger takes 4, Smaller 2, Average (2 + 4) / 2 = 3, and Stretch keeps both apart. For a carrier
// of zero width Stretch falls back to 1 on both axes, while Height still gives 4.
TEST_F(EffectFollower, ARiderIsFittedToItsCarrierAndNeverOutlastsItsRequest) {
    using enum CreateObjectFollowComp::ScaleType;
    struct Case {
        CreateObjectFollowComp::ScaleType type;
        Vec2 scale;
        float carrierWidth = 100;
    };
    for (const Case& row :
         {Case{None, {1, 1}}, Case{Width, {2, 2}}, Case{Height, {4, 4}}, Case{Larger, {4, 4}}, Case{Smaller, {2, 2}},
          Case{Average, {3, 3}}, Case{Stretch, {2, 4}}, Case{Stretch, {1, 1}, 0}, Case{Height, {4, 4}, 0}}) {
        unit->get<SizeComp>()->setSize({row.carrierWidth, 0, 200});
        auto* request = unit->add<CreateObjectFollowComp>([&](CreateObjectFollowComp& ride) {
            ride.setPrefabName("Spark");
            ride.setScaleType(row.type);
            // Along x the offset counts in carrier widths: 0.5 * 100 = 50, or 0 for the carrier
            // without width. Upwards the expected 300 is one height of 200 plus a further 100.
            ride.setOffset({0.5f, 1});
            ride.setDuration(-1);
        });
        runFor(0.1f);
        ASSERT_EQ(sparks().size(), 1u);
        EXPECT_EQ(scaleOf(sparks()[0]), row.scale);
        EXPECT_EQ(positionOf(sparks()[0]), kCentre + Vec3(row.carrierWidth / 2, 0, 300));
        // The rider has to go with its request, or the next row would find two sparks and stop at
        // its size check.
        request->removeFromObject();
    }
}

TEST_F(EffectFollower, ARiderGoesWithItsTimeOrWithItsCarriersDeath) {
    // The 0.5 s run out between the looks at 0.4 s and 0.6 s. A negative duration sets no limit,
    // so that rider is left to go with the carrier's death.
    for (const float seconds : {0.5f, -1.f}) {
        unit->add<CreateObjectFollowComp>([&](CreateObjectFollowComp& ride) {
            ride.setPrefabName("Spark");
            ride.setDuration(seconds);
            ride.setIsDeleteWhenOwnerDead(true);
        });
    }
    runFor(0.4f);
    EXPECT_EQ(sparks().size(), 2u);
    runFor(0.2f);
    EXPECT_EQ(sparks().size(), 1u);
    // A spent request leaves with its rider.
    EXPECT_EQ(unit->getComponentCount<CreateObjectFollowComp>(), 1);
    unit->get<HealComp>()->setCurrentHP(0);
    runFor(0.1f);
    EXPECT_TRUE(sparks().empty());
}

TEST_F(EffectFollower, ARequestWhoseRiderIsRefusedGoesAtOnce) {
    const CapturedLog log;
    std::vector<GameObjectPtr> fillers;
    // Creation gives null once there is no room, which ends the loop. The pointers are kept so
    // that one filler can be given up later.
    while (const GameObjectPtr filler = GameManager::instance().createGameObject())
        fillers.push_back(filler);
    // The request without a delay is refused in the first frame, while the other still waits, so
    // one of the two is left. That one is refused in turn when its 0.2 s are over.
    for (const float delay : {0.f, 0.2f}) {
        unit->add<CreateObjectFollowComp>([&](CreateObjectFollowComp& ride) {
            ride.setPrefabName("Spark");
            ride.setDelayTime(delay);
            ride.setDuration(5);
            ride.setIsDeleteWhenOwnerDead(true);
        });
    }
    step();
    EXPECT_EQ(unit->getComponentCount<CreateObjectFollowComp>(), 1);
    runFor(0.3f);
    EXPECT_FALSE(unit->has<CreateObjectFollowComp>());
    EXPECT_TRUE(sparks().empty());
    EXPECT_THAT(log.warnings(), testing::Contains(testing::HasSubstr("no room for another object")));

    // Once an id is free, the next request gets its rider as before.
    GameManager::instance().removeGameObject(fillers.back()->getEid());
    unit->add<CreateObjectFollowComp>([](CreateObjectFollowComp& ride) {
        ride.setPrefabName("Spark");
        ride.setDuration(5);
    });
    step();
    EXPECT_EQ(sparks().size(), 1u);
    EXPECT_TRUE(unit->has<CreateObjectFollowComp>());
}

TEST_F(EffectFollower, AWaitingRequestTakesItsPlaceOnlyWithItsRiderOrItsDelay) {
    const struct {
        const char* name;
        float delay;
        // Runs between await and the next frame, while the request is waiting but is not yet on
        // its carrier's list.
        std::function<void(const ComponentPtr&)> meanwhile;
        std::size_t riders;
        bool isListed;
    } cases[] = {
        {"seated", 0, [](const ComponentPtr&) {}, 1, true},
        {"delayed", 0.2f, [](const ComponentPtr&) {}, 0, true},
        {"let go", 0, [](const ComponentPtr& request) { request->removeFromObject(); }, 0, false},
        {"carrier gone", 0, [](const ComponentPtr& request) { request->getGameObject()->selfRemove(); }, 0, false},
        {"field full", 0,
         [](const ComponentPtr&) {
             while (GameManager::instance().createGameObject()) {
             }
         },
         0, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CapturedLog log;
        // Taken before the carrier exists, so the cleanup at the end of the row spares the
        // fixture's unit and removes the carrier, the riders and the fillers.
        const std::vector<GameObjectPtr> before = GameManager::instance().getAllGameObjects();
        const GameObjectPtr carrier = addUnit({.position = kCentre});
        // The test keeps its own pointer, so it can still ask the request whether it is attached
        // after it has been turned down.
        const auto request = engine::makeInArena<CreateObjectFollowComp>();
        request->setPrefabName("Spark");
        request->setDelayTime(row.delay);
        request->setDuration(5);
        ASSERT_TRUE(carrier->await(request));
        EXPECT_FALSE(carrier->has<CreateObjectFollowComp>());
        row.meanwhile(request);
        step();
        EXPECT_EQ(sparks().size(), row.riders);
        EXPECT_EQ(carrier->get<CreateObjectFollowComp>() == request.get(), row.isListed);
        EXPECT_EQ(request->isAttached(), row.isListed);
        // The request is also updated in the frame that seats it, so its time has already left
        // zero.
        if (row.riders > 0) {
            EXPECT_GT(request->getCurrentTime(), 0);
        }
        // A delayed one counts on from its first frame on the list.
        if (row.delay > 0) {
            runFor(0.25f);
            EXPECT_EQ(sparks().size(), 1u);
        }
        for (const GameObjectPtr& object : GameManager::instance().getAllGameObjects())
            if (std::ranges::find(before, object) == before.end())
                object->selfRemove();
        step();
    }
}

class EffectTeleport : public EffectVisual {
protected:
    GameObjectPtr openGate(bool isPushForward) {
        const GameObjectPtr gate = addHazard();
        gate->add<TeleportComp>([&](TeleportComp& teleport) {
            teleport.setRadius(100);
            teleport.setDelayThroughPort(1);
            teleport.setPrefabTeleportFx("Spark");
            teleport.setIsPushForward(isPushForward);
        });
        return gate;
    }
};

// Places are relative to the centre at x 800. The walker at 750 and the flier at 830 both shift by
// 480, to 1230 and 1310, so they stay 80 apart. The centre itself would land at 1280, one radius
// of 100 before the end of the map area.
TEST_F(EffectTeleport, PassengersWaitOutOfSightAndComeOutRootedInFormation) {
    const auto walker = addEnemy({-50, 0, 0});
    walker->get<MovementComp>()->setDirection({0, 1, 0});
    const auto flier = addEnemy({30, 20, 200});
    // At exactly one radius from the centre it is already out of reach and stays at x 900.
    const auto onRim = addEnemy({100, 0, 0});
    const auto boss = addEnemy({0, 0, 0});
    boss->addTag(Tag::Boss);
    const auto gate = openGate(false);

    runFor(0.9f);
    EXPECT_TRUE(isNear(positionOf(walker), {5750, 200, 0}));
    ASSERT_TRUE(runUntil([&] { return !isInPlay(gate); }, 1));
    // The map area ends at 1380.
    EXPECT_TRUE(isNear(positionOf(walker), {1230, 200, 0}));
    EXPECT_TRUE(isNear(positionOf(flier), {1310, 220, 200}));
    EXPECT_TRUE(walker->has<TakeRootComp>());
    EXPECT_EQ(positionOf(onRim).x, 900);
    EXPECT_EQ(positionOf(boss), kCentre);
    EXPECT_EQ(sparks().size(), 4u);

    runFor(1);
    EXPECT_GT(positionOf(walker).y, 200);
}

// No frame runs between the gate's removal and the check, so the gate must let its passengers out
// as part of being removed. The survivor comes out 200 to the left, from 820 to 620.
TEST_F(EffectTeleport, AGateThatIsRemovedEarlyLetsOutWhoeverIsStillAlive) {
    const auto lost = addEnemy({0, 0, 0});
    const auto survivor = addEnemy({20, 0, 0});
    const auto gate = openGate(true);
    runFor(0.2f);
    lost->selfRemove();
    gate->selfRemove();
    EXPECT_EQ(positionOf(survivor), Vec3(620, 200, 0));
}

class EffectLaser : public EffectVisual {
protected:
    static void create(const GameObjectPtr& creator, std::vector<GameObjectPtr> objects) {
        creator->add<BuffCreateObjectComp>([&](auto& creation) { creation.createdObjects = std::move(objects); });
    }

    static void fire(const GameObjectPtr& shooter, float seconds = 1) {
        shooter->add<LaserFireGroundComp>([&](LaserFireGroundComp& laser) {
            laser.setLenght(600);
            laser.setDuration(seconds);
            laser.setCurrentDuration(1);
            laser.setLineLaserPrefab("Spark");
            laser.setWidthSprite(100);
            laser.setOffset({0, 100});
        });
    }

    const GameObjectPtr head = makeObject(kCentre);
};

TEST_F(EffectLaser, TheHeadGathersSpeedTheLineFollowsItAndBothGoInTheEnd) {
    create(unit, {head});
    fire(unit);
    for (int frame = 0; frame < 30; ++frame)
        step();
    // Half of the one-second flight has passed. At an even speed the head would have covered 300
    // of the 600 units, so 170.8 shows the slow start.
    EXPECT_NEAR(positionOf(head).x - kCentre.x, 170.8f, 0.1f);
    const GameObjectPtr line = sparks().at(0);
    // The line runs from 100 above the unit to the head on the ground. Its length is the root of
    // 170.8 squared plus 100 squared, 197.9, which over a sprite width of 100 gives 1.979. The
    // angle is the arctangent of 100 / 170.8, about 30.3 degrees.
    EXPECT_NEAR(scaleOf(line).x, 1.979f, 0.001f);
    EXPECT_NEAR(line->get<TransformComp>()->getRotation(), 30.3f, 0.1f);

    runFor(0.6f);
    EXPECT_FALSE(isInPlay(head) || isInPlay(line) || unit->has<LaserFireGroundComp>());
}

TEST_F(EffectLaser, OneWithoutAHeadEndsAloneAndOneCutShortTakesItsLineButLeavesItsHead) {
    const auto headless = makeObject();
    create(headless, {});
    fire(headless);
    create(unit, {head});
    fire(unit, 0);
    step();
    EXPECT_FALSE(headless->has<LaserFireGroundComp>());
    EXPECT_EQ(sparks().size(), 1u);
    EXPECT_EQ(positionOf(head), kCentre);

    // The line must go at once, without another frame, because it lives and dies with the laser.
    // The head was created elsewhere and stays.
    unit->selfRemove();
    EXPECT_TRUE(isInPlay(head));
    EXPECT_TRUE(sparks().empty());
}

TEST_F(EffectLaser, AJetIsOneGraphicThatLastsAsLongAsTheLastObjectCreated) {
    create(unit, {makeObject(), head});
    unit->add<GraphicFireStraightComp>([](auto& jet) { jet.setPrefab("Spark"); });
    step();
    EXPECT_EQ(sparks().size(), 1u);
    head->selfRemove();
    step();
    EXPECT_TRUE(sparks().empty());
}

class EffectScatter : public EffectVisual {
protected:
    using Layout = GenerateFxComp::FxPositionType;

    /// The offsets of one burst's effects, from left to right.
    std::vector<Vec2> scatter(Layout layout, int count, Vec2 range) {
        for (const GameObjectPtr& spark : sparks())
            spark->selfRemove();
        unit->add<GenerateFxComp>([&](GenerateFxComp& burst) {
            burst.setListFxName({"Spark"});
            burst.setNum(count);
            burst.setPositionType(layout);
            burst.setRangeX(range.x);
            burst.setRangeY(range.y);
            burst.setIsSelfRemove(true);
            burst.setPassDuration(true);
        });
        step();
        std::vector<Vec2> offsets;
        for (const GameObjectPtr& spark : sparks())
            offsets.emplace_back(positionOf(spark) - kCentre);
        std::ranges::sort(offsets, {}, [](Vec2 offset) { return std::pair{offset.x, offset.y}; });
        return offsets;
    }
};

TEST_F(EffectScatter, LinesRunFromEndToEndAndADiscHoldsAllItsPoints) {
    EXPECT_EQ(scatter(Layout::Row, 3, {400, 0}), (std::vector<Vec2>{{-200, 0}, {0, 0}, {200, 0}}));
    // A column asked for one effect still fills both ends of its range and gives two, at plus and
    // minus half of 80.
    EXPECT_EQ(scatter(Layout::Column, 1, {0, 80}), (std::vector<Vec2>{{0, -40}, {0, 40}}));
    EXPECT_TRUE(scatter(Layout::Row, 0, {400, 0}).empty());

    // The range acts as a diameter and its sign does not count: -100 gives a radius of 50. The
    // extra 0.01 allows for rounding.
    const auto disc = scatter(Layout::Disc, 30, {-100, 0});
    EXPECT_EQ(disc.size(), 30u);
    for (const Vec2 offset : disc)
        EXPECT_LE(glm::length(offset), 50.01f);
}

TEST_F(EffectScatter, TheEffectsLastAsLongAsTheArea) {
    unit->add<EffectComp>([](EffectComp& effect) { effect.setDuration(1); });
    scatter(Layout::Rectangle, 3, {100, 100});
    runFor(0.9f);
    EXPECT_EQ(sparks().size(), 3u);
    runFor(0.2f);
    EXPECT_TRUE(sparks().empty());
}

TEST_F(EffectVisual, OnlyCoinsPopAndThePopRisesAndGoes) {
    unit->add<FxLootComp>();
    const std::size_t before = layer().children().size();
    publish(TakeLootEvent{.lootType = LootType::Experience, .value = 5});
    publish(TakeLootEvent{.lootType = LootType::Coin, .value = 0});
    publish(TakeLootEvent{.lootType = LootType::Coin, .value = 5});
    ASSERT_EQ(layer().children().size(), before + 1);

    runFor(0.5f);
    EXPECT_NEAR(layer().children().back()->position().y, kCentre.y + 70, 0.01f);
    runFor(0.2f);
    EXPECT_EQ(layer().children().size(), before);
}

TEST_F(EffectVisual, AShockWaveEndsByItselfAndASpentOneLeavesTheNextAlone) {
    // A wave is a sibling of the layer, not its child, so the parent's children are counted, less
    // one for the layer itself.
    const auto wavesOnScreen = [&] { return layer().parent()->children().size() - 1; };
    auto* first = unit->add<PostEffectExplosionComp>();
    EXPECT_EQ(wavesOnScreen(), 1u);
    runFor(0.9f);
    EXPECT_EQ(wavesOnScreen(), 0u);

    auto* second = unit->add<PostEffectExplosionComp>();
    first->removeFromObject();
    step();
    EXPECT_EQ(wavesOnScreen(), 1u);
    second->removeFromObject();
    step();
    EXPECT_EQ(wavesOnScreen(), 0u);
}

} // namespace
} // namespace ferrowick::test
