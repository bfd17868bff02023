/*
 * Pins down the life of a screen from opening to removal: who gets the back key and touches, when
 * callbacks fire, and what closing, a new scene or a restart leaves behind. Most screen tests open
 * a Witness, which writes events into a diary, and then compare the diary with an expected order.
 * Reading the diary empties it, so an expectation covers what happened since the last reading. The
 * launch tests use a player of their own, because they need to control its start and its end.
 */
#include <gmock/gmock.h>

#include "core/events/progress_events.h"
#include "engine/base/files.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/notifications.h"
#include "ui/framework/routes.h"

namespace ferrowick::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A screen that writes down what happens to it.
class Witness : public GUILayer {
public:
    Witness(std::string name, std::vector<std::string>& diary) : GUILayer("ConfirmLayer"), diary_(diary) {
        setName(std::move(name));
        closeCallback = [this] { note("closed"); };
        view().onTap("Panel_Main/Button_Yes", UiSound::Click, [this] { note("tapped"); });
        subscribe<WatchAdsEvent>([this](const WatchAdsEvent&) { note("heard"); });
    }

    using GUILayer::bindSlot;
    using GUILayer::pauseGameWhileOpen;

    bool backkey() override {
        note("back");
        return name() == "bottom";
    }

private:
    void onLayerEnter() override { note("entered"); }
    void onLayerRemoved() override { note("removed"); }
    void note(std::string_view what) { diary_.push_back(fmt::format("{} {}", name(), what)); }

    std::vector<std::string>& diary_;
};

class BattleScreens : public testing::Test {
protected:
    BattleScreens() { player_.startBare(); }

    Witness& open(std::string name, const Showing& showing = {}) {
        return openScreen<Witness>(showing, std::move(name), diary_);
    }

    std::vector<std::string> takeDiary() { return std::exchange(diary_, {}); }

    // Declared before player_ and so destroyed after it: screens that go down with the player can
    // still write through their reference.
    std::vector<std::string> diary_;
    Player player_;
};

TEST_F(BattleScreens, TheBackKeyGoesDownByZThenAgeUntilAScreenUsesIt) {
    // "bottom" is opened without a z and still comes before this one, so the default z lies above
    // 0.
    open("unreached", {.z = 0});
    open("bottom");
    open("overlay", {.z = kOverlayZ});
    open("closed").close();
    open("destroyed").removeFromParent();
    open("newest");
    // Drops the notes about opening and closing, so that just the back key's path is compared.
    takeDiary();
    player_.back();
    EXPECT_THAT(takeDiary(), ElementsAre("overlay back", "newest back", "bottom back"));
}

TEST_F(BattleScreens, OnlyTheDimmedModalBackgroundBlocksTouches) {
    open("dialog");
    // An undimmed layer above the dialog lets the touch through, even at the overlay's z; the
    // dimmed one opened later stops it.
    engine::makeRef<GUILayer>()->showLayer(true, kOverlayZ);
    EXPECT_TRUE(player_.tryTap("dialog/Button_Yes"));
    EXPECT_THAT(player_.takeSounds(), ElementsAre("sound/click.mp3"));
    openDialog<GUILayer>();
    EXPECT_FALSE(player_.tryTap("dialog/Button_Yes"));
}

TEST_F(BattleScreens, AClosingScreenClosesOnceAndHearsNothingMore) {
    for (const GUITransition transition : {GUITransition::Pop, GUITransition::Slide}) {
        const ScreenRef<Witness> handle = &open("it", {.transition = transition});
        Witness& screen = *handle;
        CallbackSlot<> answer;
        screen.bindSlot(answer, [] {});
        // The entry is reported between 0.9 and 1.1 seconds after opening, so at this point the
        // diary must still be empty.
        player_.wait(0.9f);
        EXPECT_THAT(takeDiary(), IsEmpty());
        player_.wait(0.2f);
        EXPECT_EQ(player_.centreOf("it/Panel_Main"), Vec2(667, 375));

        screen.close();
        // The second call comes while the screen is still on its way out, and must not add another
        // "closed".
        screen.close();
        // The handle and the bound slot are emptied at once, although the screen itself is removed
        // only later. Code that holds a ScreenRef can therefore not reach a closing screen.
        EXPECT_FALSE(handle);
        EXPECT_FALSE(answer);
        EXPECT_FALSE(player_.tryTap("it/Button_Yes"));
        player_.back();
        publish(WatchAdsEvent{});
        player_.wait(1.1f);
        EXPECT_THAT(takeDiary(), ElementsAre("it entered", "it closed", "it removed"));
        EXPECT_FALSE(player_.sees("it"));
    }
}

TEST_F(BattleScreens, OnlyAnEntryWithoutTransitionClearsTheTimeKeptForIt) {
    const Witness& popped = open("popped", {.transition = GUITransition::Pop});
    Witness& plain = open("plain");
    // Entering with a transition leaves the 0.3 seconds in place, entering without one sets 0. A
    // time set after entry is kept.
    EXPECT_FLOAT_EQ(popped.getTransitionTime(), 0.3f);
    EXPECT_EQ(plain.getTransitionTime(), 0);
    plain.setTransitionTime(2);
    EXPECT_EQ(plain.getTransitionTime(), 2);

    GameScene& scene = *GameScene::getCurrentScene();
    EXPECT_EQ(scene.getScreenTag(), 0);
    scene.setScreenTag(7);
    EXPECT_EQ(scene.getScreenTag(), 7);
}

TEST_F(BattleScreens, ANewSceneDropsTheOldScreensWithoutClosingThem) {
    const ScreenRef<Witness> handle = &open("old");
    engine::makeRef<GUILayer>()->showOnNewScene();
    player_.step();
    publish(WatchAdsEvent{});
    EXPECT_FALSE(handle);
    // Neither "closed" nor "removed" appears: work that has to happen when a scene is replaced
    // cannot rely on those two.
    EXPECT_THAT(takeDiary(), ElementsAre("old entered"));
}

TEST_F(BattleScreens, OnlyTheScreenThatPausedTheGameResumesIt) {
    Witness& first = open("first");
    Witness& second = open("second");
    first.pauseGameWhileOpen();
    // The game is already paused here, so the second screen does not own the pause and its closing
    // must not lift it.
    second.pauseGameWhileOpen();
    second.close();
    EXPECT_TRUE(BrindorGame::instance().isPause());
    first.close();
    EXPECT_FALSE(BrindorGame::instance().isPause());
}

TEST_F(BattleScreens, AMissingWidgetIsReportedOnceAndStoodInFor) {
    const View view = open("it").view();
    view.setText("Panel_Main/Text_Nowhere", "lost");
    EXPECT_EQ(view.label("Panel_Main/Text_Nowhere").text(), "lost");
    EXPECT_THAT(player_.takeWarnings(), ElementsAre(HasSubstr("Text_Nowhere")));

    const View lost = openScreen<GUILayer>({}, "NoSuchLayer").view();
    lost.setText("Panel_Main/Text_Message", "lost");
    lost.onTap("Panel_Main/Button_Yes", UiSound::Click, [] {});
    // For an absent layout the file is named once; the two lookups inside it add no warnings of
    // their own.
    EXPECT_THAT(player_.takeWarnings(), ElementsAre(HasSubstr("layouts/NoSuchLayer.json")));
}

TEST_F(BattleScreens, AConfirmationAnswersOnceAndTheBackKeySaysNo) {
    const auto ask = [this] {
        GLayerConfirm::ask(
            "Sure?", [this] { diary_.push_back("yes"); }, [this] { diary_.push_back("no"); });
    };
    ask();
    player_.tap("Button_Yes");
    ask();
    player_.back();
    // Asked without callbacks: the No button must close the dialog and leave the diary as it was.
    GLayerConfirm::ask("Sure?", {});
    player_.tap("Button_No");
    EXPECT_THAT(takeDiary(), ElementsAre("yes", "no"));
    EXPECT_FALSE(player_.sees("ConfirmLayer"));
}

TEST_F(BattleScreens, TheWaitingOverlayBlocksUntilHiddenOrTimedOut) {
    open("bottom");
    GLayerWaiting& waiting = GLayerWaiting::open();
    takeDiary();
    waiting.show(false);
    player_.wait(3);
    // Shown again after 3 seconds. By 2.1 seconds later the overlay has given way, so a repeated
    // show(false) grants no more than that.
    waiting.show(false);
    player_.back();
    EXPECT_FALSE(player_.tryTap("Button_Yes"));
    player_.wait(2.1f);
    player_.back();
    EXPECT_THAT(takeDiary(), ElementsAre("bottom back"));

    waiting.show(false);
    // hide() also has to cancel the running time limit, or it would strike during the show(true)
    // below, which has none.
    waiting.hide();
    waiting.show(true);
    player_.wait(6);
    EXPECT_TRUE(waiting.isVisible());
}

TEST_F(BattleScreens, TheFactorPopUpStaysForThreeAndAHalfSecondsAfterEachChoice) {
    GLayerFactor& popUp = GLayerFactor::open({600, 300}, {1, 0});
    popUp.factorCallback = [this](int factor) { diary_.push_back(std::to_string(factor)); };
    popUp.closeCallback = [this] { diary_.push_back("closed"); };
    player_.wait(3);
    player_.tap("Button_X100");
    EXPECT_EQ(popUp.view().sprite("Panel_Main/Button_X100").frame()->name, "res/hud/x_button_active.png");
    EXPECT_EQ(popUp.view().sprite("Panel_Main/Button_X1").frame()->name, "res/hud/x_button_inactive.png");
    // 6.4 seconds after opening but 3.4 after the choice, so the pop-up is still there; 0.2 more
    // takes it past 3.5.
    player_.wait(3.4f);
    EXPECT_THAT(takeDiary(), ElementsAre("100"));
    player_.wait(0.2f);
    EXPECT_THAT(takeDiary(), ElementsAre("closed"));
}

// With the width fixed at 1334, 1920 x 1080 gives 1334 * 1080 / 1920 = 750.375. With the height
// fixed at 750, 2340 x 1080 gives 1625. A ratio of 1.8 is slightly wider than 1334 to 750 and
// still keeps the width, so the height drops to 741.111.
TEST(BattleLaunch, TheWindowsShapeDecidesWhichSideIsFixed) {
    const std::pair<engine::PixelSize, Size> cases[]{
        {{1920, 1080}, {1334, 750.375f}}, {{2340, 1080}, {1625, 750}}, {{2160, 1200}, {1334, 741.111f}}};
    for (const auto& [window, visible] : cases) {
        Player player({.window = window});
        player.launch();
        EXPECT_TRUE(player.screen<GLayerLoading>());
        EXPECT_NEAR(engine::visibleSize().width, visible.width, 0.01);
        EXPECT_NEAR(engine::visibleSize().height, visible.height, 0.01);
    }
}

TEST(BattleLaunch, ARestartDropsTheScreensAndReadsTheSaveAgain) {
    Player player;
    player.startBare();
    const ScreenRef<GLayerConfirm> dialog = &GLayerConfirm::ask("Restore?", [] { Routes::instance().restartGame(); });
    GLayerNotificationRankUp::instance().showMesseage("Tom", 3, 1);
    engine::stage().pause();
    // Written while the game is running, so the 777 can reach the account only if the restart
    // reads the save again. The stage is paused as well, and loading has to finish in spite of it.
    player.save.withCoins(777);

    player.tap("Button_Yes");
    player.finishLoading();
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(GLayerNotificationRankUp::existingInstance());
    EXPECT_EQ(BrindorGame::instance().account.getCoin(), 777);
}

TEST(BattleLaunch, LoadingEndsEvenWhenThereIsNothingToLoad) {
    Player player;
    player.startBare();
    const TemporaryFolder noAssets;
    engine::files::setAssetFolder(noAssets.path());
    Routes::instance().restartGame();
    player.finishLoading();
    EXPECT_FALSE(player.screen<GLayerLoading>());
    // An empty asset folder makes loading complain; the warnings are expected here and are
    // discarded.
    player.takeWarnings();
}

TEST(BattleLaunch, DelayedSavesAreFlushedInTheBackgroundAndOnClosing) {
    Player player;
    player.startBare();
    int flushes = 0;
    Routes::instance().flushSaves.set([&] { ++flushes; });
    engine::stage().setInBackground(true);
    EXPECT_EQ(flushes, 1);
    player.quit();
    // Going to the background flushed once and quitting flushes again, before the game instance is
    // gone.
    EXPECT_EQ(flushes, 2);
    EXPECT_FALSE(BrindorGame::existingInstance());
}

} // namespace
} // namespace ferrowick::test
