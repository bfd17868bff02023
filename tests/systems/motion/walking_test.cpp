/*
 * Checks the motion of units frame by frame: when they may walk, how shadow, facing, drawing order
 * and animator follow, how the field's edges hold them and how a turret turns. The usual walker
 * runs left at speed 60, one unit a frame, so a stride near 1 means walking and 0 means standing.
 * Several tests go through tables of changes because some results are remembered between frames,
 * and a change must be noticed by whatever route it comes. Some tables build on the state the
 * previous row left, so their rows cannot be reordered; others take a fresh unit for each row.
 */
#include "components/effects/appearance.h"
#include "components/effects/crowd_control.h"
#include "components/effects/following.h"
#include "components/effects/movement.h"
#include "components/effects/status.h"
#include "core/events/battle_events.h"
#include "core/physics/physics_comp.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/scene/sprite.h"
#include "game/play_areas.h"
#include "render/animation/animator_comp.h"
#include "render/drawables/flat_drawables.h"
#include "support/arena.h"
#include "systems/motion/movement_system.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ferrowick::test {
namespace {

class CombatWalking : public Arena {
protected:
    /// A unit that is already running to the left at one unit a frame.
    GameObjectPtr addWalker() {
        const auto unit = addUnit({.position = {800, 200, 0}, .speed = 60});
        unit->get<MovementComp>()->setDirection({-1, 0, 0});
        // The walk begins only once the running animation plays, so without these few frames the
        // first stride measured would be 0.
        runFor(0.1f);
        return unit;
    }

    // Movement to the left counts as positive. Only x is compared, so a push along y does not show
    // in the result.
    float strideOf(const GameObjectPtr& unit) {
        const float before = positionOf(unit).x;
        step();
        return before - positionOf(unit).x;
    }

    /// A change made on top of those before it, and whether the unit walks after it.
    struct Change {
        const char* change;
        std::function<void()> make;
        bool isWalking;
    };
    // All changes act on the same unit, each on top of the last. The limit of 0.5 lies midway
    // between a full stride of 1 and standing still.
    void expectWalkingAfterEach(const GameObjectPtr& unit, std::span<const Change> changes) {
        for (const auto& c : changes) {
            c.make();
            // A unit that has stood needs a few frames to be running again.
            runFor(0.1f);
            EXPECT_EQ(strideOf(unit) > 0.5f, c.isWalking) << c.change;
        }
    }
};

TEST_F(CombatWalking, AUnitWalksOnlyWithItsFeetOnTheGroundAndItsWitsAboutIt) {
    const auto lift = [](GameObject& unit) { unit.get<TransformComp>()->setPosition(Vec3{800, 200, 50}); };
    // The limit lies between the two speeds used below: a body moving at 10 still lets the unit
    // walk, one at 11 stops it. The push goes along y, so the stride of 1 is the walk's own.
    const auto push = [](float speed) {
        return [speed](GameObject& unit) { unit.add<PhysicsComp>()->setVelocity({0, speed, 0}); };
    };
    struct Case {
        const char* name;
        std::function<void(GameObject&)> change;
        float stride;
    };
    const Case cases[] = {
        {"free", [](GameObject&) {}, 1},
        {"rooted", [](GameObject& unit) { unit.add<TakeRootComp>()->setDuration(1); }, 0},
        {"without a status list", [](GameObject& unit) { unit.removeFirst<StatusComp>(); }, 0},
        {"slowed below zero", [](GameObject& unit) { unit.get<MovementComp>()->setSpeed(-60); }, 0},
        {"knocked up", lift, 0},
        {"flying", [&](GameObject& unit) { lift(unit), unit.addTag(Tag::Flying); }, 1},
        {"nudged", push(10), 1},
        {"pushed", push(11), 0},
    };
    for (const Case& c : cases) {
        const auto unit = addWalker();
        c.change(*unit);
        EXPECT_NEAR(strideOf(unit), c.stride, 1e-3f) << c.name;
    }
}

TEST_F(CombatWalking, AUnitWalksWhileItsFirstStatusAllowsItHoweverThatStatusChanges) {
    const auto unit = addWalker();
    StatusComp* first = unit->get<StatusComp>();
    StatusComp* second = nullptr;
    GameComponent* root = nullptr;
    const auto takeRoot = [&] { root = unit->add<TakeRootComp>([](auto& made) { made.setDuration(100); }); };
    // The first enabled status decides. While the first is off, the rooted second holds the unit;
    // with the first back on, the unit walks although the second is still rooted; with the first
    // gone, the second holds it again until cleared. Having no status at all means standing.
    const Change cases[] = {
        {"free", [] {}, true},
        {"rooted", takeRoot, false},
        {"no longer rooted", [&] { root->removeFromObject(); }, true},
        {"rooted, then cleared", [&] { takeRoot(), first->removeAllCrowdControl(); }, true},
        {"rooted, then the roots ended", [&] { takeRoot(), first->removeAllCrowdControl(CrowdControlType::Root); },
         true},
        {"its status turned off", [&] { unit->disableComponent(ComponentType::Status); }, false},
        {"a second status, rooted", [&] { second = unit->add<StatusComp>(), takeRoot(); }, false},
        {"the first one back on", [&] { unit->enableComponent(ComponentType::Status); }, true},
        {"the first one gone", [&] { unit->removeComponent(first); }, false},
        {"the second one cleared", [&] { second->removeAllCrowdControl(); }, true},
        {"no status", [&] { unit->removeAllComponents<StatusComp>(); }, false},
        {"a fresh status", [&] { unit->add<StatusComp>(); }, true},
        {"its movement away while it was rooted", [&] { withoutComponent(*unit, ComponentType::Movement, takeRoot); },
         false},
        {"its rooted status replaced while the walk rested",
         [&] { whileResting<MovementSystem>([&] { replaceStatus(*unit, *root); }); }, true},
    };
    expectWalkingAfterEach(unit, cases);
}

// The walk keeps whether the unit's body pushes it, so every way in which that can change must reach it.
TEST_F(CombatWalking, AUnitStandsWhileItsFirstBodyPushesItHoweverThatBodyChanges) {
    const auto unit = addWalker();
    // Pushes across the field, which the stride along it does not see.
    const Vec3 push{0, 50, 0};
    const auto addBody = [&](Vec3 velocity) {
        return unit->add<PhysicsComp>([=](PhysicsComp& made) { made.setVelocity(velocity); });
    };
    PhysicsComp* first = nullptr;
    PhysicsComp* second = nullptr;
    // The first enabled body decides, whatever stands behind it. Friction of 1000 brings a pushed
    // body to rest within the frames of one row, so the material must come off before the next
    // pushed body joins. Later the resting body that is left becomes the first, and a pushing one
    // is put behind it.
    const Change cases[] = {
        {"a body at rest", [&] { first = addBody(Vec3(0)); }, true},
        {"pushed", [&] { first->setVelocity(push); }, false},
        {"stopped by its physics",
         [&] { unit->add<PhysicsMaterialComp>([](PhysicsMaterialComp& made) { made.setFriction(1000); }); }, true},
        {"pushed again, then the body gone", [&] { first->setVelocity(push), first->removeFromObject(); }, true},
        {"a pushed body joining", [&] { unit->removeAllComponents<PhysicsMaterialComp>(), first = addBody(push); },
         false},
        {"a resting one behind it, then the pushed one gone",
         [&] { second = addBody(Vec3(0)), first->removeFromObject(); }, true},
        {"a pushed one behind it, then the first turned off",
         [&] { first = second, second = addBody(push), first->setIsEnable(false); }, false},
        {"the first one back on", [&] { first->setIsEnable(true); }, true},
        {"the pushed one moved in front", [&] { unit->reindex(*second, 0); }, false},
        {"its movement away while it was pushed, then the bodies gone",
         [&] { withoutComponent(*unit, ComponentType::Movement, [&] { unit->removeAllComponents<PhysicsComp>(); }); },
         true},
    };
    expectWalkingAfterEach(unit, cases);
}

// The walk tells the animator a speed only when it differs from the one it told last, so every other way in which the
// animator's speed can change must make it tell again.
TEST_F(CombatWalking, AStandingUnitsAnimatorHearsItStandAfterAnyOtherChangeOfItsSpeed) {
    const auto unit = addWalker();
    // Rooted for longer than the test runs, the unit keeps standing, so its own speed never
    // changes and cannot be the reason for telling the animator again.
    unit->add<TakeRootComp>()->setDuration(100);
    // Looked up at each use, because some rows replace the component and a stored pointer would
    // still refer to the old one.
    const auto animator = [&] { return unit->get<AnimatorComp>(); };
    const auto replaceAnimator = [&] {
        const std::string file = animator()->getFileUrl();
        unit->removeAllComponents<AnimatorComp>();
        unit->add<AnimatorComp>([&](auto& made) { made.setFileUrl(file); });
    };
    const auto replaceMovement = [&] {
        unit->removeAllComponents<MovementComp>();
        unit->add<MovementComp>([](auto& made) { made.setSpeed(60); });
        animator()->setFloat("speed", 1);
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"nothing", [] {}},
        {"another writer", [&] { animator()->setFloat("speed", 1); }},
        {"another writer, by a kept copy of its own",
         [&] {
             KeptFloat other;
             animator()->setFloat(AnimatorParameter("speed"), 1, other);
         }},
        {"its animator attached afresh", [&] { withoutComponent(*unit, ComponentType::Animator, [] {}); }},
        {"its animator replaced", replaceAnimator},
        {"its movement replaced", replaceMovement},
    };
    for (const auto& c : cases) {
        // The frame before the change lets the walk tell its speed, so that there is a last value
        // to compare with. The frame after it must bring back -0.1, the speed told for a standing
        // unit, over the 1 that some rows write.
        step();
        c.make();
        step();
        EXPECT_EQ(animator()->getFloat("speed"), -0.1f) << c.change;
    }
}

// The walk looks at its animator's state only once the animator has told it of a switch, so a switch by any route
// must stop a walker.
TEST_F(CombatWalking, AWalkerStopsOnceItsAnimatorSwitchesOutOfRunning) {
    // Each trigger gets a fresh walker that is first shown to be running, so the later 0 is due to
    // the switch. One frame is granted for the switch to take place.
    for (const char* trigger : {"attack", "attackRange", "skill", "dead"}) {
        const auto unit = addWalker();
        ASSERT_NEAR(strideOf(unit), 1, 1e-3f) << trigger;
        setAnimatorTrigger(*unit, trigger);
        step();
        EXPECT_EQ(strideOf(unit), 0) << trigger;
        unit->selfRemove();
    }
}

TEST_F(CombatWalking, TheWalkWaitsForTheRunningAnimationAndForTheBattle) {
    const auto unit = addUnit({.position = {800, 200, 0}, .speed = 60});
    auto* movement = unit->get<MovementComp>();
    movement->setDirection({-1, 0, 0});
    EXPECT_EQ(strideOf(unit), 0);
    const engine::Sprite* picture = unit->get<SpriteComp>()->getSprite();
    // A frame of zero length covers no ground but still updates the facing. The signs alternate so
    // that the flip is seen going off and coming on again.
    for (const float x : {-1.f, 1.f, -1.f}) {
        movement->setDirection({x, 0, 0});
        step(0);
        EXPECT_EQ(unit->get<TransformComp>()->getIsFliped(), x < 0);
        EXPECT_EQ(picture->isFlippedX(), x < 0);
    }

    runFor(0.1f);
    step(0);
    EXPECT_TRUE(isNear(movement->getLastVelocity(), {-60, 0, 0}));

    // It stops while it strikes, and runs on once the blow is over.
    setAnimatorTrigger(*unit, "attack");
    step();
    EXPECT_EQ(strideOf(unit), 0);
    runFor(1);
    EXPECT_NEAR(strideOf(unit), 1, 1e-3f);

    // Direction, status and speed are as before, so it is this event alone that halts the walk.
    publish(InitGameEvent{});
    EXPECT_EQ(strideOf(unit), 0);
}

TEST_F(CombatWalking, UnitsStayOnTheFieldAndThrownOnesRebound) {
    // This area reaches up to y = 125 + 250 = 375, so the unit placed at 500 is brought back to
    // 375 and keeps its height of 30.
    PlayAreas::setLimitedArea({0, 125, 1600, 250});
    // This area begins at x 500. The unit is left of it and thrown further left, so its velocity
    // turns from -60 to 60: one frame takes it from 400 to 399, the next back to 400.
    PlayAreas::setBoundingArea({500, 150, 1000, 200});
    const auto unit = addUnit({.position = {400, 500, 30}});
    const auto* body = unit->add<PhysicsComp>([](auto& made) { made.setVelocity({-60, 0, 0}); });
    step();
    step();
    EXPECT_TRUE(isNear(positionOf(unit), {400, 375, 30}));
    EXPECT_EQ(body->getVelocity().x, 60);
}

TEST_F(CombatWalking, AShadowStaysOnTheGroundAndFadesWithHeight) {
    const auto unit = addUnit({});
    const engine::Sprite* shadow = unit->add<ShadowComp>([](auto& made) { made.setScale(2); })->getSprite();
    struct Case {
        float height, opacity, scale;
    };
    // Opacity falls to 0 at a height of 500: 255 * (1 - 250 / 500) = 127.5, cut to 127. The scale
    // shrinks half as fast: 2 * (1 - 250 / 1000) = 1.5. Below the ground the opacity is capped at
    // 255, but the scale goes on growing, to 2 * 1.1 = 2.2.
    for (const Case& c : {Case{0, 255, 2}, {250, 127, 1.5f}, {-100, 255, 2.2f}, {500, 0, 1}}) {
        unit->get<TransformComp>()->setPosition(Vec3{800, 200, c.height});
        step();
        EXPECT_EQ(shadow->opacity(), c.opacity);
        EXPECT_FLOAT_EQ(shadow->scale().x, c.scale);
        // The sprite moves down by as much as the unit has risen, which keeps it on the ground.
        EXPECT_EQ(shadow->position().y, unit->get<ShadowComp>()->getOffset().y - c.height);
    }
    EXPECT_EQ(makeObject({0, 0, 0})->add<ShadowComp>(), nullptr);
}

TEST_F(CombatWalking, AShadowFollowsWhateverTheLookUpsOfItsUnitGiveAfterEveryChange) {
    const auto raise = [](GameObject& unit, float height) {
        unit.get<TransformComp>()->setPosition(Vec3{800, 200, height});
    };
    struct Case {
        const char* name;
        std::function<void(GameObject& unit, ShadowComp& first, ShadowComp& second)> change;
        float firstHeight, secondHeight;
    };
    // Of a unit's two shadows, the first enabled one follows its height and the other keeps its 0.
    // Where a shadow is disabled, reordered or taken away, the unit rises after the change, so the
    // 100 shows which shadow is chosen from then on.
    const Case cases[] = {
        {"raised", [&](GameObject& unit, ShadowComp&, ShadowComp&) { raise(unit, 100); }, 100, 0},
        {"first shadow disabled",
         [&](GameObject& unit, ShadowComp& first, ShadowComp&) {
             first.setIsEnable(false);
             raise(unit, 100);
         },
         0, 100},
        {"second shadow moved first",
         [&](GameObject& unit, ShadowComp&, ShadowComp& second) {
             unit.reindex(second, 0);
             raise(unit, 100);
         },
         0, 100},
        {"first shadow taken to another unit",
         [&](GameObject& unit, ShadowComp& first, ShadowComp&) {
             // This pointer keeps the shadow alive between leaving one unit and joining the next,
             // where it takes on that unit's height of 70.
             const auto taken = std::static_pointer_cast<ShadowComp>(first.shared_from_this());
             unit.removeComponent(&first);
             addUnit({.position = {800, 200, 70}})->addComponent(taken);
             raise(unit, 100);
         },
         70, 100},
        {"transform disabled",
         [](GameObject& unit, ShadowComp&, ShadowComp&) {
             auto* transform = unit.get<TransformComp>();
             // Once the transform is disabled, the height written to it next must reach neither
             // shadow.
             transform->setIsEnable(false);
             transform->setPosition(Vec3{800, 200, 100});
         },
         0, 0},
        {"transform replaced",
         [](GameObject& unit, ShadowComp&, ShadowComp&) {
             auto* gone = unit.get<TransformComp>();
             unit.removeAllComponents<TransformComp>();
             unit.add<TransformComp>([](auto& made) { made.setPosition(Vec3{800, 200, 100}); });
             gone->setPosition(Vec3{800, 200, 50});
         },
         100, 0},
    };
    const auto heightOf = [](const ShadowComp& shadow) {
        return shadow.getOffset().y - shadow.getSprite()->position().y;
    };
    for (const Case& c : cases) {
        const auto unit = addUnit({.position = {800, 200, 0}});
        auto* first = unit->add<ShadowComp>();
        auto* second = unit->add<ShadowComp>();
        step();
        c.change(*unit, *first, *second);
        step();
        EXPECT_EQ(heightOf(*first), c.firstHeight) << c.name;
        EXPECT_EQ(heightOf(*second), c.secondHeight) << c.name;
        unit->selfRemove();
    }
}

TEST_F(CombatWalking, NearerUnitsAreDrawnInFront) {
    const auto near = addUnit({.position = {800, 250.5f, 300}});
    const auto far = addUnit({.position = {800, 270, 0}});
    near->add<ZOrderComp>();
    far->add<ZOrderComp>([](auto& order) { order.setZOrderOffset(5); });
    step();
    // The order is 9999 - depth / 2 + offset, cut to a whole number: 9999 - 125.25 = 9873.75 gives
    // 9873, and 9999 - 135 + 5 gives 9869. The height of 300 plays no part.
    EXPECT_EQ(nodeOf(*near)->localZ(), 9873);
    EXPECT_EQ(nodeOf(*far)->localZ(), 9869);
}

TEST_F(CombatWalking, AUnitThatStepsInDepthIsDrawnAsOneJustPlacedThere) {
    // The order changes at every second unit of depth: the steps land on, next to and between those changes, a few
    // frames each, both ways, with offsets that move where they lie.
    const std::vector<float> depths = {250,     249.999f, 249.5f,  248.001f, 248,     247.999f, 247.998f, 246.0001f,
                                       246,     245.99f,  245.99f, 244.5f,   244.49f, 244,      246.25f,  248.000015f,
                                       250.75f, 252,      251.99f, 252.01f,  1e-3f,   0,        -1e-3f,   -2.5f};
    for (const int offset : {0, 3, -7}) {
        const auto walker = addUnit({.position = {800, depths.front(), 0}});
        walker->add<ZOrderComp>([offset](ZOrderComp& order) { order.setZOrderOffset(offset); });
        for (const float depth : depths) {
            walker->get<TransformComp>()->setPosition(Vec2{800, depth});
            // This unit has no earlier order to hold on to, so its result is the yardstick for the
            // walker, which carries one from step to step.
            const auto placed = addUnit({.position = {700, depth, 0}});
            placed->add<ZOrderComp>([offset](ZOrderComp& order) { order.setZOrderOffset(offset); });
            step();
            EXPECT_EQ(nodeOf(*walker)->localZ(), nodeOf(*placed)->localZ())
                << "depth " << depth << ", offset " << offset;
            placed->selfRemove();
        }
        walker->selfRemove();
    }
}

/// A new component of the class, in the block of one that has gone where the arena hands that block out again.
template <class T>
std::shared_ptr<T> madeIn(const GameComponent* gone) {
    // The bound ends the search if the block never turns up; the caller then gets an ordinary new
    // component in some other block.
    constexpr std::size_t kTries = 10000;
    // Misses are held until the search is over. If they were released at once, the arena could
    // hand out the same few blocks again and again.
    std::vector<std::shared_ptr<T>> others;
    auto made = engine::makeInArena<T>();
    while (made.get() != gone && others.size() < kTries) {
        others.push_back(made);
        made = engine::makeInArena<T>();
    }
    return made;
}

TEST_F(CombatWalking, TheDrawingOrderFollowsEveryChangeOfWhatItComesFrom) {
    // Brings a node of its own, separate from the one that already received the unit's order. It
    // lives outside the loops because the proxy is given a plain pointer to it.
    struct Drawable final : IRender {
        engine::Node* getNode() const override { return node; }
        void setIsFlipped(bool) override {}
        engine::Ref<engine::Node> node = engine::makeRef<engine::Node>();
    } drawable;
    const auto offsetBy = [](int offset) { return [offset](ZOrderComp& order) { order.setZOrderOffset(offset); }; };
    struct Case {
        const char* name;
        std::function<void(GameObject&)> change;
        int order;
    };
    // The unit stands at depth 250, in front of everything at the field's front edge but 125.
    const Case cases[] = {
        {"unchanged", [](GameObject&) {}, 9874},
        {"moved along the field",
         [](GameObject& unit) {
             unit.get<TransformComp>()->setPosition(Vec2{700, 250});
         },
         9874},
        {"moved in depth",
         [](GameObject& unit) {
             unit.get<TransformComp>()->setPosition(Vec2{800, 240});
         },
         9879},
        {"offset", [](GameObject& unit) { unit.get<ZOrderComp>()->setZOrderOffset(3); }, 9877},
        {"ordered by the proxy", [](GameObject& unit) { unit.get<RenderComp>()->setZOder(1); }, 9874},
        {"another drawable",
         [&](GameObject& unit) {
             unit.get<RenderComp>()->setIRender(nullptr);
             unit.get<RenderComp>()->setIRender(&drawable);
         },
         9874},
        {"another offset first",
         [&](GameObject& unit) {
             // The new component stands behind the old one, so its offset counts only after the
             // old one is disabled: 9874 + 4 = 9878.
             unit.add<ZOrderComp>(offsetBy(4));
             unit.getComponentAt<ZOrderComp>(0)->setIsEnable(false);
         },
         9878},
        {"offset replaced in the same block",
         [&](GameObject& unit) {
             // Used only as an address to look for. A replacement at the same address cannot be
             // told from the old component by its pointer, yet its offset of 2 must still take
             // effect.
             const GameComponent* gone = unit.get<ZOrderComp>();
             unit.removeFirst<ZOrderComp>();
             step();
             const auto order = madeIn<ZOrderComp>(gone);
             offsetBy(2)(*order);
             unit.addComponent(order);
         },
         9876},
    };
    // A step in depth too small to change the order, in the same frame, must not hide the change.
    const auto nudge = [](GameObject& unit) {
        // Going from 250 to 249.75 turns 9874 into 9874.125, which is cut to 9874 again, so the
        // nudge adds a depth change that has no effect of its own.
        auto* transform = unit.get<TransformComp>();
        transform->setPosition(transform->get2dPosition() - Vec2{0, 0.25f});
    };
    for (const bool isNudged : {false, true}) {
        for (const Case& c : cases) {
            const auto unit = addUnit({.position = {800, 250, 0}});
            unit->add<ZOrderComp>();
            runFor(0.1f);
            c.change(*unit);
            if (isNudged)
                nudge(*unit);
            step();
            EXPECT_EQ(nodeOf(*unit)->localZ(), c.order) << c.name << (isNudged ? ", nudged" : "");
            unit->selfRemove();
        }
    }
}

TEST_F(CombatWalking, ATurretTurnsAtItsSpeedAndStopsOnTarget) {
    auto* turret = addUnit({})->add<RotateComp>([](auto& made) { made.setRotationSpeed(60); });
    // At 60 degrees a second the turn passes -60 after the first second and has 30 left, so the
    // second one must stop at -90 instead of running on to -120.
    turret->rotateTo(-90);
    step(1);
    EXPECT_EQ(turret->getSprite()->rotation(), -60);
    step(1);
    EXPECT_EQ(turret->getCurrentRotation(), -90);
}

} // namespace
} // namespace ferrowick::test
