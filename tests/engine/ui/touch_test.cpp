/*
 * Drives a headless stage with simulated pointer, key and text events and checks which widget
 * reacts. The fixture's buttons write their name into one shared string when tapped; whoGets()
 * taps a point, then returns and empties that string, so an empty answer means that no such button
 * fired. Where the winner alone says too little, the tests listen to onTouch or to the controls'
 * own callbacks instead. After a widget is removed, the stage is stepped before the test goes on.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/widget_stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Rect kSquare{0, 0, 100, 100};
constexpr Vec2 kInside{50, 50};
constexpr Vec2 kOutside{500, 500};

class EngineTouch : public WidgetStage {
protected:
    Button& button(Node& parent, const std::string& name) {
        auto& made = place<Button>(parent, kSquare);
        // Captures `name` by value, since the callback runs long after the referenced argument may
        // be gone.
        made.onTap = [this, name] { tapped_ = name; };
        return made;
    }

    std::string whoGets(Vec2 point = kInside) {
        tap(point);
        // Takes the name and leaves an empty string, so a tap that nobody answers cannot report
        // the previous winner.
        return std::exchange(tapped_, {});
    }

    std::string tapped_;
};

TEST_F(EngineTouch, GoesFrontToBackInDrawOrderWithGlobalZFirst) {
    Button& early = button(scene(), "early");
    Button& late = button(scene(), "late");
    // All three buttons cover kInside, so nothing but their order decides. The child starts on top
    // because it is drawn after its parent.
    Button& child = button(late, "child");
    EXPECT_EQ(whoGets(), "child");
    // A negative local Z puts the child behind its own parent, while `late` still beats `early` as
    // the later sibling.
    child.setLocalZ(-1);
    EXPECT_EQ(whoGets(), "late");
    early.setLocalZ(1);
    EXPECT_EQ(whoGets(), "early");
    // Global Z outranks the tree: the child wins although its local Z is still -1 and its parent
    // lies behind `early`.
    child.setGlobalZ(1);
    EXPECT_EQ(whoGets(), "child");
}

TEST_F(EngineTouch, PassesThroughWhatIsHiddenDisabledOrClippedAway) {
    button(scene(), "back");
    auto& panel = place<Panel>(scene(), {0, 0, 60, 60});
    Button& front = button(panel, "front");

    panel.setVisible(false);
    EXPECT_EQ(whoGets(), "back");
    panel.setVisible(true);
    panel.setClipsChildren(true);
    // (80, 80) is inside the 100 by 100 button but outside its 60 by 60 panel, so clipping alone
    // decides here; (50, 50) is inside both.
    EXPECT_EQ(whoGets({80, 80}), "back");
    EXPECT_EQ(whoGets(), "front");
    front.setEnabled(false);
    EXPECT_EQ(whoGets(), "back");
    // The panel now takes the touch itself. It records no name, and `back` must not get the tap
    // either.
    panel.setTouchEnabled(true);
    EXPECT_EQ(whoGets(), "");
}

TEST_F(EngineTouch, AButtonTakesTheTapsOnTheCaptionsAndSignsThatHangOverItsEdges) {
    const auto caption = [](Node& parent, const Rect& area) -> Label& {
        Label& label = *parent.add<Label>("To battle", TextStyle{"fonts/main.ttf", 24}, TextBox{.size = area.size});
        label.setAnchor({0, 0});
        label.setPosition(area.origin);
        return label;
    };
    Button& gate = button(scene(), "gate");
    gate.setPosition(0, 200);
    // The sign covers x -20 to 120 and y 160 to 210 on the stage, its caption only x 0 to 100 and
    // y 170 to 200. The tap at (-10, 175) therefore hits the sign beside its text, and still
    // counts for the gate.
    caption(place<Sprite>(gate, {-20, -40, 140, 50}), {20, 10, 100, 30});
    caption(gate, {0, 120, 100, 30}).setVisible(false);
    place<Sprite>(gate, {0, -100, 100, 50});
    Button& neighbour = button(scene(), "neighbour");
    neighbour.setPosition(200, 200);
    // Lies at x 130 to 180, in the gap between the two buttons, so (140, 250) belongs to the
    // neighbour though it is nearer the gate.
    caption(neighbour, {-70, 40, 50, 20});

    const std::pair<Vec2, const char*> cases[] = {
        {{50, 250}, "gate"},       // on the button
        {{-10, 175}, "gate"},      // on the sign below it
        {{50, 335}, ""},           // on a hidden caption above it
        {{50, 130}, ""},           // on a picture that carries no text
        {{140, 250}, "neighbour"}, // on the caption at its neighbour's side
        {{-30, 250}, ""},
    };
    for (const auto& [point, taker] : cases)
        EXPECT_EQ(whoGets(point), taker) << point.x << ", " << point.y;
}

TEST_F(EngineTouch, StaysWithItsWidgetAndEndsOnlyOverIt) {
    Button& widget = button(scene(), "widget");
    std::vector<TouchPhase> phases;
    widget.onTouch = [&](TouchPhase phase, const Touch& touch) {
        EXPECT_EQ(touch.start, kInside);
        phases.push_back(phase);
    };
    press(kInside);
    EXPECT_GT(widget.scale().x, 1);
    moveTo(kOutside);
    EXPECT_EQ(widget.scale().x, 1);
    lift(kOutside);
    // The widget keeps receiving the touch after the finger has left it, but a lift outside
    // arrives as Cancelled instead of Ended.
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));

    press(kInside);
    // Hidden between press and lift, the button must not fire, even though the finger never moved.
    widget.setVisible(false);
    lift(kInside);
    EXPECT_EQ(tapped_, "");
}

TEST_F(EngineTouch, AListenerSwallowsOnlyWhatItClaims) {
    struct LeftHalfFilter : Node, TouchTarget {
        bool onTouchBegan(const Touch& touch) override { return touch.location.x < 50; }
    };
    button(scene(), "button");
    // Added after the button, so it is asked first. It claims x = 20 and the button hears nothing;
    // it declines x = 80 and the touch goes on.
    scene().add<LeftHalfFilter>();
    EXPECT_EQ(whoGets({20, 50}), "");
    EXPECT_EQ(whoGets({80, 50}), "button");
}

TEST_F(EngineTouch, AWidgetMayGoAwayInItsHandlerOrUnderTheFinger) {
    const WeakRef<Button> first = &button(scene(), "first");
    first->onTap = [&] {
        // Clears the very callback that is running, and the next line still uses its capture, so
        // the callable has to outlive this assignment.
        first->onTap = nullptr;
        first->removeFromParent();
    };
    tap(kInside);
    stage_.step();
    EXPECT_FALSE(first);

    button(scene(), "second");
    press(kInside);
    scene().removeAllChildren();
    stage_.step();
    moveTo(kInside);
    lift(kInside);
    EXPECT_EQ(tapped_, "");
}

TEST_F(EngineTouch, ControlsReportThePlayerButNotTheCode) {
    std::vector<std::string> heard;
    auto& box = place<CheckBox>(scene(), kSquare);
    box.onChanged = [&](bool selected) { heard.push_back(fmt::format("ticked {}", selected)); };
    auto& slider = place<Slider>(scene(), {200, 0, 200, 100});
    slider.onChanged = [&](int percent) { heard.push_back(fmt::format("changed {}", percent)); };
    slider.onReleased = [&](int percent) { heard.push_back(fmt::format("released {}", percent)); };

    // Setting a value from code is silent. The box is already ticked when the tap comes, which is
    // why the first report is "ticked false".
    box.setSelected(true);
    slider.setPercent(70);
    tap(kInside);
    // The slider spans x 200 to 400, so 250 is 25 percent. Lifting at 900 is held to 100 and
    // reports the change before the release; the cancelled press at 300 reports 50 but no release.
    press({250, 50});
    lift({900, 600});
    press({300, 50});
    stage_.pointer(PointerPhase::Cancelled, {300, 50});
    EXPECT_THAT(heard, ElementsAre("ticked false", "changed 25", "changed 100", "released 100", "changed 50"));
}

TEST_F(EngineTouch, AnEditBoxTakesTypingOnlyWhileItIsEdited) {
    auto& box = place<EditBox>(scene(), kSquare, "", TextStyle{"fonts/main.ttf", 20});
    box.setMaxLength(3);
    int endings = 0;
    int returns = 0;
    box.onEditingEnded = [&] { ++endings; };
    box.onReturn = [&] { ++returns; };

    stage_.text("x");
    tap(kInside);
    stage_.key(Key::Backspace);
    // The limit of 3 counts characters, not bytes: "żół" takes 6 bytes in UTF-8 and still fits.
    stage_.text("żółty");
    EXPECT_EQ(box.text(), "żół");
    stage_.key(Key::Backspace);
    // Enter ends the editing as well as reporting the return, so the "x" that follows is dropped.
    stage_.key(Key::Enter);
    stage_.text("x");
    EXPECT_EQ(box.text(), "żó");

    tap(kInside);
    tap(kOutside);
    // One ending comes from Enter and one from the tap outside the box; only the first is also a
    // return.
    EXPECT_EQ(endings, 2);
    EXPECT_EQ(returns, 1);
}

} // namespace
} // namespace engine
