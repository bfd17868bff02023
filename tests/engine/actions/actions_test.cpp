/*
 * Checks the engine's actions: how they change a node over time, in which order their calls come,
 * and what happens when they are stopped, paused or replaced while they play. A test runs actions
 * on a node of the stage, advances it by a number of frames of a chosen length, and then reads the
 * node or the log. Many actions append a letter to that log, so a single string shows which calls
 * were made, how often and in what order. An x in the log of calls usually marks one that must not
 * happen.
 */
#include "engine/actions/actions.h"

#include "engine/graphics/texture.h"
#include "engine/scene/progress_indicator.h"
#include "engine/scene/sprite.h"
#include "support/stage_fixture.h"

namespace engine {
namespace {

using namespace act;

class EngineActions : public ferrowick::test::StageTest {
protected:
    // Captures the fixture, so the letter lands in the log of the running test.
    Action note(char letter) {
        return call([this, letter] { log += letter; });
    }

    /// An animation of a second for each frame, named by a letter.
    static Animate framesOf(std::string_view names) {
        FrameAnimation animation{.secondsPerFrame = 1};
        for (const char name : names)
            animation.frames.push_back(makeSpriteFrame(std::string(1, name), std::make_shared<Texture>(8, 8)));
        return Animate(std::make_shared<const FrameAnimation>(std::move(animation)));
    }

    // Belongs to the scene; a test that removes it must not use this pointer afterwards.
    Node* node = scene->add<Node>();
    std::string log;
};

// Each subject starts at x = 10, scale 2 and rotation 350. So scaleBy 3 passes 4 on the way to 6,
// and rotateTo 30 goes forward by 40 degrees, through 10, while rotateBy adds all its 720 without
// wrapping. The jump is at 5 + 50 = 55 halfway. Progress heads for 150, passing 75, and is held at
// 100. Easing in by 2 gives 0.5 * 0.5 = 0.25 of the way, easing out the square root, 0.7071.
TEST_F(EngineActions, EachChangeIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    const auto x = [](const Node& n) { return n.position().x; };
    const auto y = [](const Node& n) { return n.position().y; };
    const auto scale = [](const Node& n) { return n.scale().x; };
    const auto opacity = [](const Node& n) { return static_cast<float>(n.opacity()); };
    // The cast holds because the subjects below are all progress indicators.
    const auto percent = [](const Node& n) { return static_cast<const ProgressIndicator&>(n).percent(); };
    const struct {
        const char* name;
        Action action;
        std::function<float(const Node&)> read;
        float half;
        float end;
    } cases[] = {
        {"moveBy", moveBy(1, {20, 0}), x, 20, 30},
        {"moveTo", moveTo(1, {20, 0}), x, 15, 20},
        {"jumpBy", jumpBy(1, {0, 10}, 50), y, 55, 10},
        {"scaleTo", scaleTo(1, 0), scale, 1, 0},
        {"scaleBy", scaleBy(1, 3), scale, 4, 6},
        {"rotateBy", rotateBy(1, 720), &Node::rotation, 710, 1070},
        {"rotateTo", rotateTo(1, 30), &Node::rotation, 10, 30},
        {"fadeTo", fadeTo(1, 55), opacity, 155, 55},
        {"progressTo", progressTo(1, 150), percent, 75, 100},
        {"ease in", moveBy(1, {100, 0}) | ease::in(2), x, 35, 110},
        {"ease out", moveBy(1, {100, 0}) | ease::out(2), x, 80.71f, 110},
        {"back out", moveBy(1, {100, 0}) | ease::backOut, x, 118.77f, 110},
        {"eased sequence", sequence(moveBy(0.5f, {100, 0}), delay(0.5f)) | ease::in(2), x, 60, 110},
        {"repeat", repeat(moveBy(0.2f, {10, 0}), 5), x, 35, 60},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto* subject = scene->add<ProgressIndicator>();
        subject->setPosition(10, 0);
        subject->setScale(2);
        subject->setRotation(350);
        subject->run(row.action);
        // Thirty frames of the default length make half a second, half of each action. An eased
        // sequence is then at a quarter of its time, which is half of its first move: 10 + 50 =
        // 60.
        step(30);
        EXPECT_NEAR(row.read(*subject), row.half, 0.01);
        step(30);
        // Compared exactly: the end must be set and not be the sum of rounded parts.
        EXPECT_EQ(row.read(*subject), row.end);
        EXPECT_EQ(subject->actionCount(), 0);
    }
}

TEST_F(EngineActions, MovesAddUpWithEachOtherAndWithDirectPlacement) {
    node->run(moveBy(1, {10, 0}));
    node->run(parallel(moveBy(0.5f, {0, 20}), moveBy(1, {30, 0})));
    step(1, 0.25f);
    // The moves add their share to wherever the node is, so the 100 placed by hand stays: y ends
    // at 20 + 100, and x at 10 + 30.
    node->setPositionY(node->position().y + 100);
    step(3, 0.25f);
    EXPECT_NEAR(node->position().x, 40, 1e-3);
    EXPECT_NEAR(node->position().y, 120, 1e-3);
}

TEST_F(EngineActions, OneLongFrameMakesEveryCallOnceAndInOrder) {
    node->run(
        sequence(note('a'), repeat(sequence(delay(0.1f), note('b')), 3), parallel(note('c'), delay(1)), note('d')));
    // The frame of 0.35 seconds covers the three delays of 0.1 and starts the parallel part at
    // 0.3. The last call waits for that part's delay of a second.
    step(1, 0.35f);
    EXPECT_EQ(log, "abbbc");
    // Two frames far longer than what is left still make the last call once.
    step(2, 5);
    EXPECT_EQ(log, "abbbcd");
}

TEST_F(EngineActions, ForeverKeepsItsBeatAndSurvivesABodyOfNoLength) {
    node->run(forever(sequence(delay(0.3f), note('a'))));
    // Ten frames make 3.1 seconds, which hold ten rounds of 0.3.
    step(10, 0.31f);
    EXPECT_EQ(log, std::string(10, 'a'));

    log.clear();
    node->stopAllActions();
    // A body of no length would repeat without end inside one frame, so it plays once a frame.
    node->run(forever(note('b')));
    step(3);
    EXPECT_EQ(log, "bbb");
}

TEST_F(EngineActions, ZeroDelayFiresInTheNextFrameEvenWhenStartedInsideOne) {
    auto* later = scene->add<Node>();
    node->run(after(0, [&] { later->run(sequence(delay(0), note('a'))); }));
    // Keeps this node among those with actions, so that the new action joins one that is already
    // playing in this frame. It must still wait for the next.
    later->run(delay(1));
    step(1, 0);
    EXPECT_EQ(log, "");
    step(1, 0);
    EXPECT_EQ(log, "a");
}

TEST_F(EngineActions, CallbacksMayStopTheirOwnActionAndRemoveTheirNode) {
    constexpr int kTag = 7;
    // The call stops the action that it is part of, so the note behind it is not made.
    node->run(sequence(call([&] { node->stopActions(kTag); }), note('x')), kTag);
    node->run(sequence(note('a'), call([&] {
                           // Stops this action and also the separate note below, which has not
                           // played yet. The action started next plays its b and then removes the
                           // node, which cuts off the last note.
                           node->stopAllActions();
                           node->run(sequence(note('b'), removeSelf(), note('x')));
                       }),
                       note('x')));
    node->run(note('x'));
    const WeakRef<Node> watched = node;
    step(2);
    EXPECT_EQ(log, "ab");
    // The scene held the node, so removing it destroys it and empties the weak reference.
    EXPECT_FALSE(watched);
}

TEST_F(EngineActions, WhatACallbackStartsIsKnownAtOnceAndMayBeStoppedBeforeItPlays) {
    constexpr int kTag = 3;
    node->run(delay(1));
    node->run(call([&] {
        node->run(sequence(delay(0), note('x')), kTag);
        node->run(sequence(delay(0), note('b')));
        log += node->hasAction(kTag) ? 'a' : '-';
        node->stopActions(kTag);
        // Counts three: the long delay, the action making this call, which is not over yet, and
        // the untagged one just started.
        log += static_cast<char>('0' + node->actionCount());
    }));
    step(3);
    EXPECT_EQ(log, "a3b");
    // What remains is the delay of a second, as three frames are too short for it.
    EXPECT_EQ(node->actionCount(), 1);
}

TEST_F(EngineActions, WhatAStoppedActionLetsGoMayStopAndStartTheOthersOfItsNode) {
    constexpr int kLong = 1;
    constexpr int kDropped = 2;
    // Runs its function when the last copy goes, as a captured handle to a game object might.
    struct OnRelease {
        std::function<void()> release;
        ~OnRelease() { release(); }
    };
    auto held = std::make_shared<OnRelease>();
    held->release = [&] {
        // Runs from within stopActions, while the node is still letting go of the dropped actions,
        // so the list of actions changes in the middle of that call.
        node->stopActions(kLong);
        node->run(note('b'));
    };
    node->run(delay(5), kLong);
    node->run(call([this, held] { log += 'x'; }), kDropped);
    node->run(sequence(delay(5), note('x')), kDropped);
    // Leaves the copy in the dropped call as the last one, so stopping that action runs the
    // function.
    held.reset();

    node->stopActions(kDropped);
    // Both dropped actions and the long one are gone; the one left is the note that the release
    // started.
    EXPECT_EQ(node->actionCount(), 1);
    step(2);
    EXPECT_EQ(log, "b");
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(EngineActions, WaitForTheirNodeToRunAndWhilePaused) {
    const auto waiting = makeRef<Node>();
    waiting->setVisible(false);
    waiting->run(moveBy(1, {4, 0}));
    // Does not count, as the node is not in the scene yet. Being invisible does not hold the
    // action back: the next frame moves it by 4 * 0.25 = 1.
    step(1, 0.25f);
    scene->addChild(waiting);
    step(1, 0.25f);
    waiting->pause();
    step(1, 0.25f);
    EXPECT_NEAR(waiting->position().x, 1, 1e-3);

    waiting->stopAllActions();
    // The node was not resumed, yet an action started after all were stopped plays.
    waiting->run(note('a'));
    step();
    EXPECT_EQ(log, "a");
}

TEST_F(EngineActions, FrameAnimationSpreadsOverItsDurationAndKeepsItsLastFrame) {
    FrameAnimation walk{.secondsPerFrame = 0.1f};
    for (const char* name : {"0", "1", "2"})
        walk.frames.push_back(makeSpriteFrame(name, std::make_shared<Texture>(8, 8)));
    addFrameAnimation("walk", walk);
    Animate animate(findFrameAnimation("walk"));
    EXPECT_FLOAT_EQ(animate.duration(), 0.3f);

    // Spreads the three frames over a second each. Steps of 0.7 reach 0.7, 1.4, 2.1 and 2.8,
    // showing 0, 1, 2, 2; at 3.5 the call comes and the last frame stays.
    animate.setDuration(3);
    // Followed by a call, as a sequence or in one step.
    for (Action action : {sequence(animate, note('.')), animate.then([this] { log += '.'; })}) {
        log.clear();
        auto* sprite = scene->add<Sprite>();
        sprite->run(std::move(action));
        for (int frame = 0; frame < 5; ++frame) {
            step(1, 0.7f);
            log += sprite->frame()->name;
        }
        EXPECT_EQ(log, "0122.2");
    }
}

TEST_F(EngineActions, FrameAnimationPutsBackItsFrameWhenAnotherIsSetBetweenItsChanges) {
    FrameAnimation walk{.secondsPerFrame = 1};
    for (const char* name : {"0", "1"})
        walk.frames.push_back(makeSpriteFrame(name, std::make_shared<Texture>(8, 8)));
    auto* sprite = scene->add<Sprite>();
    sprite->run(Animate(std::make_shared<const FrameAnimation>(walk)));
    step(1, 0.1f);
    // Set while frame 0 is due until the first second. The next step shows 0 again, although the
    // animation has no change of its own to make then.
    sprite->setFrame(makeSpriteFrame("other", std::make_shared<Texture>(8, 8)));
    for (int frame = 0; frame < 2; ++frame) {
        log += sprite->frame()->name;
        step(1, 0.1f);
    }
    log += sprite->frame()->name;
    EXPECT_EQ(log, "other00");
}

// Between its changes of frame an animation is left alone; it must still count the time of every frame in which it
// runs, and of no other.
TEST_F(EngineActions, AFrameAnimationLeftAloneCountsTheTimeOfExactlyTheFramesItRunsIn) {
    FrameAnimation walk{.secondsPerFrame = 1};
    for (const char* name : {"0", "1", "2"})
        walk.frames.push_back(makeSpriteFrame(name, std::make_shared<Texture>(8, 8)));
    const auto frames = std::make_shared<const FrameAnimation>(walk);
    const auto none = [](Sprite&) {};
    const struct {
        const char* name;
        std::function<void(Sprite&)> leave;
        std::function<void(Sprite&)> back;
        const char* shown;
    } cases[] = {
        // Far more frames than there are between two changes, as the scheduler keeps only so many frame times.
        {"running", none, none, "111222"},
        {"paused", &Node::pause, &Node::resume, "000111"},
        {"actions paused", &Node::pauseActions, &Node::resumeActions, "000111"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        log.clear();
        auto* sprite = scene->add<Sprite>();
        sprite->run(Animate(frames));
        step(6, 0.1f);
        row.leave(*sprite);
        step(200, 0.005f);
        row.back(*sprite);
        for (int frame = 0; frame < 6; ++frame) {
            step(1, 0.1f);
            log += sprite->frame()->name;
        }
        EXPECT_EQ(log, row.shown);
        sprite->removeFromParent();
    }
}

TEST_F(EngineActions, AnAnimationStartedOrReplayedBetweenTheChangesOfAnotherShowsInTheNextFrame) {
    constexpr int kTag = 2;
    const Animate next = framesOf("xy");
    const struct {
        const char* name;
        std::function<void(Sprite&)> change;
    } cases[] = {
        {"started", [&](Sprite& sprite) { sprite.run(next); }},
        {"replayed", [&](Sprite& sprite) { ASSERT_TRUE(sprite.replay(kTag, next)); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto* sprite = scene->add<Sprite>();
        sprite->run(framesOf("ab"), kTag);
        // Stops at 0.3 seconds, well before the change at 1, when the first animation has nothing
        // to do.
        step(3, 0.1f);
        row.change(*sprite);
        step(1, 0.1f);
        // The newer animation comes behind the older one and so decides what is shown.
        EXPECT_EQ(sprite->frame()->name, "x");
        sprite->removeFromParent();
    }
}

// A state machine changes the animation of its sprite all the time; the new one must play as a freshly started one.
TEST_F(EngineActions, AReplayedFrameAnimationStartsAnewBehindTheOthersAndKeepsItsCallback) {
    constexpr int kTag = 4;
    constexpr int kOther = 5;
    auto* sprite = scene->add<Sprite>();
    sprite->run(framesOf("ab").then([this] { log += '.'; }), kTag);
    sprite->run(sequence(delay(5), note('n')));
    sprite->run(delay(5), kOther);
    step(1, 1.5f);

    const Animate next = framesOf("xyz");
    // Refused, because the action with this tag is a delay and no frame animation. The next call
    // is refused because no action has its tag.
    EXPECT_FALSE(sprite->replay(kOther, next));
    EXPECT_FALSE(sprite->replay(kTag + kOther, next));
    ASSERT_TRUE(sprite->replay(kTag, next));
    // Replaying does not touch the sprite at once; the new first frame comes with the next step.
    EXPECT_EQ(sprite->frame()->name, "b");
    for (int frame = 0; frame < 2; ++frame) {
        step(1, 0.5f);
        log += sprite->frame()->name;
    }
    // Ends everything in one frame. The note comes before the dot, because the replayed animation
    // has moved behind the other actions; the dot shows that it kept its callback.
    step(1, 10);
    log += sprite->frame()->name;
    EXPECT_EQ(log, "xyn.z");
    EXPECT_EQ(sprite->actionCount(), 0);
}

} // namespace
} // namespace engine
