/*
 * Drives the tutorial manager with step lists written as JSON, events sent by name and a stage
 * that is stepped by hand. The fixture's callbacks take the place of the interface: one appends
 * the prompt that is shown and the other empties the list, so the list holds what is on screen. A
 * row in the Tutorial table of the save marks a tutorial as finished.
 */
#include "game/tutorial/tutorial_manager.h"

#include "engine/runtime/stage.h"
#include "engine/scene/scene.h"
#include "support/captured_log.h"
#include "support/prepared_save.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ferrowick::test {
namespace {

using testing::ElementsAre;

/// A step with the text key `text`; `members` come first, and so win over the usual ones.
std::string step(std::string_view text, std::string_view members, int delay = 0) {
    // Doubled braces are literal ones to fmt. A comma follows the members, so an empty string for
    // them would give invalid JSON.
    return fmt::format(R"({{{}, "gestureType": 0, "actionType": 0,
                           "toolTip": {{"text": "{}", "delay": {}, "position": {{"type": 0}}}}}})",
                       members, text, delay);
}

struct GameTutorial : testing::Test {
    GameTutorial() {
        const auto scene = engine::makeRef<engine::Scene>();
        screen = scene->add<engine::Node>();
        stage.replaceScene(scene);
        stage.step();
        save.start();
        tutorials().showCallback.set([this](const TutorialPrompt& prompt) {
            shown.push_back(prompt.step.toolTipKey);
            opening = prompt.opening;
        });
        tutorials().hideCallback.set([this] { shown.clear(); });
    }

    static TutorialManager& tutorials() { return TutorialManager::instance(); }

    void start(const std::string& steps) {
        // The design row of tutorial 1 names steps.json, so the file has to be written before the
        // run.
        save.assets().write("steps.json", R"({"steps": [)" + steps + "]}");
        tutorials().runTutorial(screen, 1);
    }

    void notify(std::string_view event) {
        tutorials().notifyEvent(nullptr, event);
        stage.step();
    }

    std::string recorded() const { return save.read("SELECT Id FROM Tutorial"); }

    PreparedSave save{
        "CREATE TABLE IF NOT EXISTS Tutorial(Id, Name, StepUrl);"
        "INSERT INTO Tutorial VALUES(1, 'Test', 'steps.json');"};
    CapturedLog log;
    engine::Stage stage;
    engine::Node* screen = nullptr;
    std::vector<std::string> shown;
    Rect opening;
};

TEST_F(GameTutorial, StepsWaitForTheirEventsAndAFinishedTutorialRunsNoMore) {
    // The first step comes up although its beginEvent is not sent, while the second waits for B.
    const std::string steps = step("first", R"("beginEvent": "ignored", "endEvent": "A", "actionType": 1)") + "," +
                              step("second", R"("beginEvent": "B", "endEvent": "C", "isAllowTouchAnyWhere": true)");
    start(steps);
    EXPECT_TRUE(shown.empty());
    stage.step();
    // The first step does not set isAllowTouchAnyWhere, so this touch leaves it open.
    notify(tutorial_event::kTouchAnywhere);
    EXPECT_THAT(shown, ElementsAre("first"));
    EXPECT_TRUE(stage.isPaused());

    notify("A");
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(stage.isPaused());
    notify("B");
    // A repeated begin event must not show the prompt a second time.
    notify("B");
    EXPECT_THAT(shown, ElementsAre("second"));

    // For the second step a touch does the work of its endEvent C.
    notify(tutorial_event::kTouchAnywhere);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(recorded(), "1");
    start(steps);
    EXPECT_FALSE(isTutorialRunning());
}

TEST_F(GameTutorial, StoppingDuringTheDelayShowsAndRecordsNothing) {
    start(step("late", R"("endEvent": "A")", 1));
    // Only 0.1 of the delay of 1 has passed, so the prompt is still due when the tutorial is
    // stopped.
    stage.step(0.1f);
    tutorials().stopTutorial();
    for (int frame = 0; frame < 120; ++frame)
        stage.step();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(recorded(), "");
}

TEST_F(GameTutorial, PlacesAreInWorldSpace) {
    screen->setPosition(100, 10);
    start(step("moved", R"("beginTouchPos": {"x": 50, "y": 40, "width": 20, "height": 10})"));
    stage.step();
    // The given position is the middle of the place and the opening starts at its corner: 100 + 50
    // - 20 / 2 = 140 and 10 + 40 - 10 / 2 = 45.
    EXPECT_EQ(opening, Rect(140, 45, 20, 10));
}

TEST_F(GameTutorial, OneThatCannotGoOnIsDroppedUnrecorded) {
    // There are no steps at all, an empty step after a sound one, and a node path that leads
    // nowhere. The second list is dropped although its first step could run.
    for (const std::string& steps : {std::string(), step("sound", R"("endEvent": "A")") + ", {}",
                                     step("lost", R"("beginTouchPos": {"nodePath": "Nowhere"})")}) {
        start(steps);
        stage.step();
        EXPECT_FALSE(isTutorialRunning()) << steps;
    }
    start(step("orphan", R"("endEvent": "A")"));
    // The screen leaves the scene before the first frame, so the step has nothing to appear on.
    screen->removeFromParent();
    stage.step();
    EXPECT_FALSE(isTutorialRunning());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(recorded(), "");
}

} // namespace
} // namespace ferrowick::test
