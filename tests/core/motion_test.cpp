/*
 * Tests here drive one object through world steps and check where its transform, drawn node,
 * opacity and velocity end up. The fixture builds that object for a test and adds the action and
 * physics systems to the world; a test then adds components, calls step and reads the result.
 * Table-driven tests keep one object across their rows, so a row first puts back what the row
 * before has changed. Positions and speeds are compared exactly, so inputs must give results that
 * a float holds without rounding.
 */
#include "core/physics/physics_system.h"
#include "core/scene/owner_link.h"
#include "core/scene/render_comp.h"
#include "core/tween/action_system.h"
#include "support/test_world.h"

#include "core/ecs/component_factory.h"

#include <gmock/gmock.h>

#include <functional>

namespace ferrowick {
namespace {

using test::positionOf;
using testing::ElementsAre;

struct CoreMotion : testing::Test, test::TestWorld {
    CoreMotion() { addSystems<ActionSystem, PhysicsSystem>(); }

    // Adds one more action behind those the object already has. The duration picks the kind: above
    // 0 the change is spread over that time, 0 makes it whole in one step, and below 0 makes it
    // again in each step without an end.
    ActionComp& addAction(float seconds, Vec3 move = Vec3(0)) const {
        ActionComp& action = *object->add<ActionComp>();
        action.setDuration(seconds);
        action.setMoveBy(move);
        return action;
    }

    /// The object's x after each of some frames.
    std::vector<float> track(int frames, float dt) {
        std::vector<float> xs;
        for (int frame = 0; frame < frames; ++frame) {
            step(dt);
            // Read after the step, so the first entry already holds one frame of movement.
            xs.push_back(positionOf(object).x);
        }
        return xs;
    }

    // Must stay above transform, which refers into this object: members are built in the order of
    // their declaration.
    const GameObjectPtr object = makeObject();
    // A made object comes with its transform, so the pointer can be dereferenced here.
    TransformComp& transform = *object->get<TransformComp>();
};

TEST_F(CoreMotion, TheFirstDrawableFollowsTheTransformWithTheHeightFoldedIn) {
    struct Drawable final : IRender {
        engine::Node* getNode() const override { return node; }
        void setIsFlipped(bool) override {}
        engine::Ref<engine::Node> node = engine::makeRef<engine::Node>();
    } first, second;
    RenderComp& render = *object->add<RenderComp>();
    // Opacity set before a drawable is there is kept and reaches the one registered first.
    render.setOpacity(100);
    render.setIRender(&first);
    render.setIRender(&second);
    transform.setPosition(Vec3(10, 20, 5));
    // A position of two parts leaves the height of 5 in place, so the node is drawn at x = 3 and y
    // = 4 + 5 = 9.
    transform.setPosition(Vec2(3, 4));

    EXPECT_EQ(first.node->position(), Vec2(3, 9));
    EXPECT_EQ(first.node->opacity(), 100);
    EXPECT_EQ(second.node->position(), Vec2(0));
    // The transform refuses to go while the render component is on the object; once that is
    // removed, the same call succeeds.
    EXPECT_FALSE(object->removeComponent(&transform));
    render.removeFromObject();
    EXPECT_TRUE(object->removeComponent(&transform));
}

TEST_F(CoreMotion, MovesReachTheNodeThatTheProxyHasNowHoweverItCameByIt) {
    struct Drawable final : IRender {
        explicit Drawable(bool onlyPlaces) : placesOnly(onlyPlaces) {}
        engine::Node* getNode() const override { return node; }
        void setIsFlipped(bool) override {}
        void setPosition(Vec2 drawnPosition) override {
            drawnPositions.push_back(drawnPosition);
            IRender::setPosition(drawnPosition);
        }
        // True lets a move be written straight to the node, without a call of setPosition; false
        // asks for that call. The test tells the two ways apart by what drawnPositions holds.
        bool placesOnlyItsNode() const override { return placesOnly; }
        bool placesOnly;
        std::vector<Vec2> drawnPositions;
        engine::Ref<engine::Node> node = engine::makeRef<engine::Node>();
    } placing(true), drawing(false);
    const auto proxy = engine::makeInArena<RenderComp>();
    const auto moveTo = [&](float x) {
        // Emptied first, so that the records hold just what this one move causes.
        placing.drawnPositions.clear();
        drawing.drawnPositions.clear();
        transform.setPosition(Vec3(x, 0, 0));
    };
    // Each walk that holds the transform finds the proxy's node through the transform's copy.
    const auto expectCopyInStep = [&](const char* when) {
        EXPECT_EQ(nodeOf(*object, transform), nodeOf(*object)) << when;
    };

    proxy->setIRender(&placing);
    object->addComponent(proxy);
    expectCopyInStep("registered before the proxy joined");
    moveTo(1);
    EXPECT_EQ(placing.node->position().x, 1);
    // The node has moved although its drawable was not called.
    EXPECT_THAT(placing.drawnPositions, testing::IsEmpty());

    proxy->setIRender(nullptr);
    expectCopyInStep("freed");
    // With no drawable registered, the move must not touch the node that the proxy had before,
    // which stays at 1.
    moveTo(2);
    EXPECT_EQ(placing.node->position().x, 1);

    proxy->setIRender(&drawing);
    expectCopyInStep("registered after the proxy joined");
    moveTo(3);
    EXPECT_THAT(drawing.drawnPositions, ElementsAre(Vec2(3, 0)));
    EXPECT_EQ(drawing.node->position().x, 3);

    // Enabled again after the check, so that the removal below starts from an active component.
    object->disableComponent(ComponentType::Render);
    expectCopyInStep("disabled");
    object->enableComponent(ComponentType::Render);
    proxy->removeFromObject();
    expectCopyInStep("removed");
    // A removed proxy passes no more moves on, although the drawable is still registered with it:
    // the node keeps the 3 of the move before.
    moveTo(4);
    EXPECT_THAT(drawing.drawnPositions, testing::IsEmpty());
    EXPECT_EQ(drawing.node->position().x, 3);
}

// At 0.375 seconds a frame the first action moves by 80 * 0.375 = 30, then to 60, and is cut to 80
// at 1.125 seconds. The 0.125 seconds left over are not handed on: the action of no length adds
// its 5 in the frame after. The last one adds its full 1 in each frame, not scaled by the frame
// time.
TEST_F(CoreMotion, ActionsPlayInTurnAndMakeExactlyTheirChange) {
    addAction(1, {80, 0, 0});
    addAction(0, {5, 0, 0});
    addAction(-1, {1, 0, 0});
    EXPECT_THAT(track(7, 0.375f), ElementsAre(30, 60, 80, 85, 86, 87, 88));
}

TEST_F(CoreMotion, ActionsScaleAndFadeWithinBounds) {
    const RenderComp& render = *object->add<RenderComp>();
    transform.setScale(1.5f);
    ActionComp& timed = addAction(2);
    // The factors multiply the scale found at the start: 1.5 * 2 = 3 and 1.5 * 4 = 6.
    timed.setScaleBy({2, 4});
    timed.setFadeTo(1);
    ActionComp& instant = addAction(0);
    // Starts from a scale of 1 instead of the (3, 6) that the timed action leaves, and without
    // factors of its own it ends there.
    instant.setIgnoreCurrentScale(true);
    // Above the range of an opacity, so it is cut to 255.
    instant.setFadeTo(300);

    step(1);
    // Half of the way from the full 255 to 1 is 128.
    EXPECT_EQ(render.getOpacity(), 128);
    step(1);
    EXPECT_EQ(render.getOpacity(), 0);
    EXPECT_EQ(transform.getScale(), Vec2(3, 6));
    step(1);
    EXPECT_EQ(render.getOpacity(), 255);
    EXPECT_EQ(transform.getScale(), Vec2(1));
}

TEST_F(CoreMotion, ASequenceLoopsBetweenItsIntroductionAndItsEnding) {
    for (const float move : {1000.0f, 1.0f, 10.0f, 100.0f})
        addAction(1, {move, 0, 0});
    auto& sequence = *object->add<ActionSequenceComp>();
    // Actions 1 and 2 form the loop; action 0 before them is the introduction and action 3 after
    // them the ending. The loop lasts 3 seconds, so with actions of one second it adds 1, 10 and 1
    // and is left in the middle of its second round. The ending then adds 100.
    sequence.setStartAction(1);
    sequence.setNumAction(2);
    sequence.setDuration(3);

    // The sixth frame adds nothing, because the sequence is over and has taken its actions off the
    // object.
    EXPECT_THAT(track(6, 1), ElementsAre(1000, 1001, 1011, 1012, 1112, 1112));
    EXPECT_FALSE(object->has<ActionComp>());
}

TEST_F(CoreMotion, AnActionCanEndItsObject) {
    // The event belongs to the end of the action, which one step of a second passes.
    addAction(0.5f).setEvent(ActionComp::kRemoveObject);
    step(1);
    EXPECT_TRUE(object->isRemoved());
}

TEST_F(CoreMotion, TurnsAreMirroredByAFlippedOrRemovedOwner) {
    const ComponentPtr link = ComponentFactory::instance().createComponent(ComponentType::Owner);
    object->addComponent(link);
    addAction(-1).setRotateBy(5);
    const auto turn = [&] {
        // Put back to 0, so that the result is the turn of this step alone; the action has no end
        // and goes on turning.
        transform.setRotation(0);
        step();
        return transform.getRotation();
    };
    EXPECT_EQ(turn(), 5);

    const GameObjectPtr owner = makeObject();
    // Neither a link without an owner nor one with an unflipped owner changes the turn.
    link->as<OwnerLink>()->setOwner(owner);
    EXPECT_EQ(turn(), 5);
    owner->get<TransformComp>()->setIsFliped(true);
    EXPECT_EQ(turn(), -5);
    owner->selfRemove();
    // The new object must not be taken for the owner that has gone: the link goes on mirroring as
    // it did before the removal.
    makeObject();
    EXPECT_EQ(turn(), -5);
}

// Drag takes a fixed amount off the speed each second, and a body moves by the mean of its old and
// new speed: 10 with a damping of 2 ends at 8 and moves 9, with a friction of 4 it ends at 6 and
// moves 8. Drag does not turn a body round, so 2 ends at 0 after moving 1. Falling reaches -10 + 2
// = -8 and drops 4. Landing from 6 would reach 2, but is held at the ground of 5 and loses its
// speed.
TEST_F(CoreMotion, BodiesFallSlideAndStop) {
    const struct {
        const char* what;
        float height, ground;
        Vec3 velocity, gravity, endPosition, endVelocity;
    } cases[] = {
        {"damped in the air", 50, 0, {10, 0, 0}, {0, 0, 0}, {9, 0, 50}, {8, 0, 0}},
        {"slowed on the ground", 0, 0, {10, 0, 0}, {0, 0, 0}, {8, 0, 0}, {6, 0, 0}},
        {"stopped within the step", 0, 0, {2, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
        {"raised ground counts as air", 5, 5, {10, 0, 0}, {0, 0, 0}, {9, 0, 5}, {8, 0, 0}},
        {"falling", 50, 0, {0, 0, 0}, {0, 0, -10}, {0, 0, 46}, {0, 0, -8}},
        {"landing", 6, 5, {0, 0, 0}, {0, 0, -10}, {0, 0, 5}, {0, 0, 0}},
    };
    auto& body = *object->add<PhysicsComp>();
    auto& material = *object->add<PhysicsMaterialComp>();
    material.setFriction(4);
    material.setDamping(2);
    for (const auto& row : cases) {
        transform.setPosition(Vec3(0, 0, row.height));
        // Ground above 0 holds a body up and counts for getIsOnGround, yet there damping slows the
        // body and not friction.
        body.setHeightGround(row.ground);
        body.setVelocity(row.velocity);
        body.setGravity(row.gravity);
        step(1);
        EXPECT_EQ(positionOf(object), row.endPosition) << row.what;
        EXPECT_EQ(body.getVelocity(), row.endVelocity) << row.what;
        EXPECT_EQ(body.getIsOnGround(), row.endPosition.z == row.ground) << row.what;
    }

    body.setVelocity({10, 0, 0});
    // A disabled body is passed over: its speed of 10 leaves x at 0.
    body.setIsEnable(false);
    step(1);
    EXPECT_EQ(positionOf(object).x, 0);
}

TEST_F(CoreMotion, ARestingBodyMovesAgainAtAnyChangeOfWhatItsStepReads) {
    auto& body = *object->add<PhysicsComp>();
    auto& material = *object->add<PhysicsMaterialComp>();
    material.setFriction(4);
    material.setDamping(2);
    const struct {
        const char* what;
        Vec3 gravity;
        std::function<void()> change;
        Vec3 endPosition;
    } cases[] = {
        {"pushed",
         {0, 0, 0},
         [&] {
             body.setVelocity({10, 0, 0});
         },
         {8, 0, 0}},
        {"accelerated",
         {0, 0, 0},
         [&] {
             // The 10 upwards less the damping of 2 gives a speed of 8, and its mean with 0 lifts
             // the body by 4. Gravity of 10, or of -10 with a scale of -1, comes to the same.
             body.setAcceleration({0, 0, 10});
         },
         {0, 0, 4}},
        {"pulled up",
         {0, 0, 0},
         [&] {
             body.setGravity({0, 0, 10});
         },
         {0, 0, 4}},
        {"made lighter than air", {0, 0, -10}, [&] { body.setGravityScale(-1); }, {0, 0, 4}},
        {"given a higher ground", {0, 0, 0}, [&] { body.setHeightGround(5); }, {0, 0, 5}},
        {"lifted", {0, 0, -10}, [&] { transform.setPosition(Vec3(0, 0, 50)); }, {0, 0, 46}},
    };
    for (const auto& row : cases) {
        // All that a change may have touched is put back, as the rows share the body. A gravity
        // scale of -1 left over would make the lifted body rise instead of fall.
        transform.setPosition(Vec3(0));
        body.setVelocity(Vec3(0));
        body.setAcceleration(Vec3(0));
        body.setGravity(row.gravity);
        body.setGravityScale(1);
        body.setHeightGround(0);
        step(1);
        // The body rests by now, so the change below has to wake it.
        step(1);
        EXPECT_EQ(positionOf(object), Vec3(0)) << row.what;
        row.change();
        step(1);
        EXPECT_EQ(positionOf(object), row.endPosition) << row.what;
    }
}

TEST_F(CoreMotion, ARestingBodyMovesAgainAtAnyChangeOfWhichBodyOrTransformItsObjectFinds) {
    // Each change leaves the object finding a body with a speed of 10 where it found one at rest: another body, or
    // the same one, sped up while the object found no transform to tell.
    const struct {
        const char* what;
        std::function<void(PhysicsComp& resting, PhysicsComp& moving)> change;
    } cases[] = {
        {"the resting body turned off", [](PhysicsComp& resting, PhysicsComp&) { resting.setIsEnable(false); }},
        {"the resting body removed", [](PhysicsComp& resting, PhysicsComp&) { resting.removeFromObject(); }},
        {"the moving body put in front", [&](PhysicsComp&, PhysicsComp& moving) { object->reindex(moving, 0); }},
        {"the resting body sped up while its transform is off",
         [&](PhysicsComp& resting, PhysicsComp&) {
             transform.setIsEnable(false);
             resting.setVelocity({10, 0, 0});
             transform.setIsEnable(true);
         }},
    };
    for (const auto& row : cases) {
        // A row may remove, disable or reorder bodies, so the next one starts with a new pair.
        object->removeAllComponents<PhysicsComp>();
        transform.setPosition(Vec3(0));
        auto& resting = *object->add<PhysicsComp>();
        // Stays without effect behind the resting body, as the object is moved by the first
        // enabled body that it finds.
        auto& moving = *object->add<PhysicsComp>([](PhysicsComp& added) { added.setVelocity({10, 0, 0}); });
        step(1);
        step(1);
        ASSERT_EQ(positionOf(object), Vec3(0)) << row.what;
        row.change(resting, moving);
        step(1);
        // There is no material to slow the body, so a speed of 10 carries it the full 10.
        EXPECT_EQ(positionOf(object), Vec3(10, 0, 0)) << row.what;
    }
}

TEST_F(CoreMotion, ABodyThatRestsThroughStepsOfNoLengthMovesInTheNext) {
    auto& body = *object->add<PhysicsComp>();
    body.setVelocity({10, 0, 0});
    step(0);
    step(0);
    // A step of no length changes nothing, which counts as rest. That rest must not be taken over
    // into a step of another length: the next one, of a second, has to move the body by 10.
    EXPECT_TRUE(body.isAtRest());
    step(1);
    EXPECT_EQ(positionOf(object), Vec3(10, 0, 0));
}

// Far from the origin a drift this small is lost, so without drag a body rests at once, until a drag stops it.
constexpr float kCrawl = 1.0f / (1 << 20);

/// How a body goes before its material changes: at rest, which its steps skip, or on and on, which its steps make with
/// the drag that they keep. A drag of 4 stops the first and takes 4 off the speed of the second.
const struct {
    const char* what;
    // At 1000 neighbouring floats lie 2^-14 apart, so adding the crawl of 2^-20 rounds back to
    // 1000 and the position does not change.
    Vec3 place;
    float speed;
    bool isAtRest;
    float speedAfterDrag;
} kPaces[] = {{"at rest", {1000, 0, 0}, kCrawl, true, 0}, {"moving", {0, 0, 0}, 10, false, 6}};

TEST_F(CoreMotion, ABodyHearsOfEveryChangeOfItsMaterial) {
    auto& body = *object->add<PhysicsComp>();
    const struct {
        const char* what;
        // At 0 friction slows the body, at 50 damping does. No gravity is set, so the body keeps
        // its height.
        float height;
        std::function<void(PhysicsMaterialComp&)> change;
    } cases[] = {
        {"rubbed on the ground", 0, [](PhysicsMaterialComp& material) { material.setFriction(4); }},
        {"braked in the air", 50, [](PhysicsMaterialComp& material) { material.setDamping(4); }},
        {"read from data", 0,
         [](PhysicsMaterialComp& material) {
             material.setData(0, {"Friction", 4.f});
         }},
        {"disabled while it changes", 0,
         [&](PhysicsMaterialComp& material) {
             // The friction changes while the body is off, so the body has to find the new drag
             // once it is on again.
             body.setIsEnable(false);
             material.setFriction(4);
             body.setIsEnable(true);
         }},
        {"replaced", 0,
         [&](PhysicsMaterialComp& material) {
             // The first material has to go before the other can slow the body, as the one in
             // front would be found first.
             material.removeFromObject();
             object->add<PhysicsMaterialComp>([](PhysicsMaterialComp& added) { added.setFriction(4); });
         }},
    };
    for (const auto& pace : kPaces) {
        for (const auto& row : cases) {
            // The last row left a material with drag; a new one slows nothing until it is changed.
            object->removeAllComponents<PhysicsMaterialComp>();
            auto& material = *object->add<PhysicsMaterialComp>();
            transform.setPosition(pace.place + Vec3(0, 0, row.height));
            body.setVelocity({pace.speed, 0, 0});
            step(1);
            step(1);
            // Checked before the change, so that a loss of speed afterwards can come from the
            // change alone.
            EXPECT_EQ(body.getVelocity(), Vec3(pace.speed, 0, 0)) << pace.what << ", " << row.what;
            EXPECT_EQ(body.isAtRest(), pace.isAtRest) << pace.what << ", " << row.what;
            row.change(material);
            step(1);
            EXPECT_EQ(body.getVelocity(), Vec3(pace.speedAfterDrag, 0, 0)) << pace.what << ", " << row.what;
        }
    }
}

TEST_F(CoreMotion, ABodyHearsWhenTurningAMaterialOnOrOffChangesWhichOneSlowsIt) {
    const auto addMaterial = [this](float friction) {
        return object->add<PhysicsMaterialComp>([=](PhysicsMaterialComp& added) { added.setFriction(friction); });
    };
    const struct {
        const char* what;
        /// Gives the material to turn on or off.
        std::function<PhysicsMaterialComp*()> arrange;
    } cases[] = {
        {"turned on",
         [&] {
             // Without an enabled material there is no drag, until turning this one on brings a
             // friction of 4.
             PhysicsMaterialComp* const material = addMaterial(4);
             material->setIsEnable(false);
             return material;
         }},
        {"turned off in front of another",
         [&] {
             // The first enabled material is the one that counts. With its friction of 0 this one
             // hides the other, and turned off it gives way to the friction of 4.
             PhysicsMaterialComp* const material = addMaterial(0);
             addMaterial(4);
             return material;
         }},
    };
    auto& body = *object->add<PhysicsComp>();
    for (const auto& pace : kPaces) {
        for (const auto& row : cases) {
            object->removeAllComponents<PhysicsMaterialComp>();
            // Called after the removal, because it adds the materials of this row.
            PhysicsMaterialComp& toggled = *row.arrange();
            transform.setPosition(pace.place);
            body.setVelocity({pace.speed, 0, 0});
            step(1);
            step(1);
            EXPECT_EQ(body.getVelocity(), Vec3(pace.speed, 0, 0)) << pace.what << ", " << row.what;
            EXPECT_EQ(body.isAtRest(), pace.isAtRest) << pace.what << ", " << row.what;
            // One flip serves both rows: it turns the first row's material on and the second row's
            // off.
            toggled.setIsEnable(!toggled.getIsEnable());
            step(1);
            EXPECT_EQ(body.getVelocity(), Vec3(pace.speedAfterDrag, 0, 0)) << pace.what << ", " << row.what;
        }
    }
}

} // namespace
} // namespace ferrowick
