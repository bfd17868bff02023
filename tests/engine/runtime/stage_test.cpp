/*
 * Drives a Stage frame by frame and through its event loop, and checks what reaches the router and
 * the scene, and when. RecordingRouter turns input into a string and CountingScene adds up the
 * time and keys it is given, so one comparison shows both what arrived and what was held back. A
 * scene passed to replaceScene takes its place in a later step, so the pause and replacement tests
 * step once before they act.
 */
#include "engine/runtime/stage.h"

#include <SDL.h>

#include "engine/actions/actions.h"
#include "engine/base/game_thread.h"
#include "support/stage_fixture.h"

namespace engine {
namespace {

using EngineStage = ferrowick::test::StageTest;

/// Writes down what reaches it: a letter for each pointer phase, and typed text as it is.
struct RecordingRouter : InputRouter {
    void onPointer(Node&, PointerPhase phase, Vec2 point) override {
        // The phase's number is the index into the letters, so the order of PointerPhase decides
        // what is logged.
        log += "BMEC"[static_cast<int>(phase)];
        lastPoint = point;
    }
    void onWheel(Node&, Vec2, Vec2) override { log += 'W'; }
    void onText(Node&, std::string_view utf8) override { log += utf8; }
    // Returning false for Back lets the key go on to the scene, where CountingScene counts it.
    bool onKey(Node&, Key key) override { return key != Key::Back; }

    std::string log;
    Vec2 lastPoint{0, 0};
};

// The stage owns the router, so the reference holds for as long as the stage keeps that router.
RecordingRouter& record(Stage& stage) {
    stage.setInputRouter(std::make_unique<RecordingRouter>());
    return static_cast<RecordingRouter&>(*stage.inputRouter());
}

struct CountingScene : Scene {
    CountingScene() { setUpdateEnabled(true); }
    void update(float dt) override { seconds += dt; }
    void onKey(Key) override { ++keys; }

    float seconds = 0;
    int keys = 0;
};

TEST_F(EngineStage, VisibleSizeFollowsThePolicyUnrounded) {
    stage.setDesignResolution({667, 100}, FitPolicy::FixedWidth);
    EXPECT_EQ(visibleSize(), (Size{667, 375}));
    // The window has the shape 667 to 375, so a height of 187.5 gives a width of 333.5, with its
    // half kept.
    stage.setDesignResolution({100, 187.5f}, FitPolicy::FixedHeight);
    EXPECT_EQ(visibleSize(), (Size{333.5f, 187.5f}));
    EXPECT_EQ(stage.pixelsPerUnit(), 4);
}

TEST_F(EngineStage, PauseLetsItsFrameFinishAndLeavesPostedWorkAndTouchesRunning) {
    const auto& router = record(stage);
    const auto counter = makeRef<CountingScene>();
    stage.replaceScene(counter);
    step();
    stage.setTimeScale(2);
    // The pause comes from inside the first of three frames, which still updates the scene: 1
    // second at scale 2 gives 2, and the other two frames add nothing.
    counter->run(act::call([this] { stage.pause(); }));
    step(3, 1);
    EXPECT_EQ(counter->seconds, 2);

    stage.pointer(PointerPhase::Began, {});
    // Going to the background cancels the open touch, hence the C; coming back does not lift the
    // pause.
    stage.setInBackground(true);
    stage.setInBackground(false);
    EXPECT_EQ(router.log, "BC");
    EXPECT_TRUE(stage.isPaused());

    // Posted work runs while the stage is paused and ahead of the update, so this same frame
    // counts: 2 + 1 * 2 = 4.
    runOnGameThread([this] { stage.resume(); });
    step(1, 1);
    EXPECT_EQ(counter->seconds, 4);
}

TEST_F(EngineStage, OldSceneGetsNothingOnceItsReplacementIsAskedFor) {
    const auto& router = record(stage);
    const auto old = makeRef<CountingScene>();
    const auto next = makeRef<CountingScene>();
    stage.replaceScene(old);
    step();
    // The action runs ahead of the scene's own update, which is then skipped, so old->seconds
    // stays 0.
    old->run(act::call([&] { stage.replaceScene(next, 1); }));
    step(1, 0.25f);
    stage.pointer(PointerPhase::Began, {});
    stage.key(Key::Back);
    EXPECT_EQ(stage.scene(), old);

    step(2, 0.25f);
    stage.pointer(PointerPhase::Ended, {});
    EXPECT_EQ(stage.scene(), next);
    EXPECT_EQ(next->seconds, 0.25f);
    EXPECT_EQ(old->seconds, 0);
    EXPECT_EQ(old->keys, 0);
    EXPECT_EQ(router.log, "");
}

TEST(EngineStageLife, SceneGoesBeforeTheApplicationAndNothingReachesTheNextStage) {
    struct Game : Application {
        explicit Game(bool& flag) : sceneWasGone(flag) {}
        ~Game() override { sceneWasGone = !first; }
        bool onLaunch() override {
            stage().replaceScene(makeRef<Scene>());
            first = stage().nextScene();
            // The action holds a strong reference to the scene that runs it. This cycle would keep
            // the scene alive unless the stage breaks it while shutting down.
            first->run(act::after(1, [cycle = first.lock()] {}));
            runOnGameThread([] { ADD_FAILURE() << "work outlived its stage"; });
            return true;
        }

        bool& sceneWasGone;
        WeakRef<Scene> first;
    };
    bool sceneWasGone = false;
    // The temporary stage dies at the end of this statement, so ~Game has written the flag before
    // it is checked.
    Stage({}, std::make_unique<Game>(sceneWasGone)).launch();
    EXPECT_TRUE(sceneWasGone);
    Stage().step();
}

TEST(EngineStageLife, LoopTurnsWindowEventsIntoInputUntilTheWindowCloses) {
    Stage stage({DisplayMode::Offscreen, {200, 100}});
    const auto& router = record(stage);
    const auto scene = makeRef<CountingScene>();
    stage.replaceScene(scene);
    stage.launch();
    // A square picture in this window has a bar of 50 pixels at either side.
    setVisibleSize({1000, 1000});

    const auto mouse = [](Uint32 type, Uint8 button) {
        const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // The scale is 100 / 1000 = 0.1 pixels to a unit, so x is (60 - 50) / 0.1 = 100 and y,
        // counted from the bottom, is (100 - 25) / 0.1 = 750.
        return SDL_Event{.button = {.type = type, .button = button, .state = state, .x = 60, .y = 25}};
    };
    const SDL_Event motion{.type = SDL_MOUSEMOTION};
    // Motion with no button held and the right button leave nothing in the log. SDL_QUIT stands
    // last because it ends run().
    for (SDL_Event event :
         {motion, mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), motion,
          mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), SDL_Event{.text = {.type = SDL_TEXTINPUT, .text = "x"}},
          SDL_Event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}},
          SDL_Event{.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = SDLK_ESCAPE}}},
          SDL_Event{.type = SDL_QUIT}})
        SDL_PushEvent(&event);
    stage.run();

    EXPECT_EQ(router.log, "BMEx");
    EXPECT_EQ(router.lastPoint, Vec2(100, 750));
    EXPECT_EQ(scene->keys, 1);
}

} // namespace
} // namespace engine
