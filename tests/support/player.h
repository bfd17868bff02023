#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "engine/runtime/stage.h"
#include "game/language_manager.h"
#include "support/captured_log.h"
#include "support/fake_host.h"
#include "support/prepared_save.h"
#include "support/screenshot.h"
#include "ui/framework/game_scene.h"

namespace ferrowick::test {

inline constexpr engine::PixelSize kWideWindow{1624, 750};

struct PlayerOptions {
    /// Whether the game really draws.
    bool draws = wantsScreenshots();
    engine::PixelSize window = engine::kDefaultFrame;
    std::uint32_t seed = 1;
    /// Where the calendar stands still; `engine::clock::advance` moves it. This is noon UTC on 15 June 2021.
    std::time_t now = 1'623'758'400;
    std::string deviceLanguage = "en";
    /// A new player starts from an empty save folder and is shown the tutorials; any other has seen them all.
    bool isNew = false;
};

/// Plays the real game on the real content, the way a person does:
///
///     Player player;
///     player.save.atWave(50).withCoins(1000);
///     player.start();
///     player.tap("Button_Town");
///     EXPECT_EQ(player.text("TownLayer/Text_Name"), "TOWN");
///
/// A path is a "/"-separated list of names, each of a shown node somewhere below the one before; the
/// frontmost match counts. A screen is named after its layout unless it names itself. A warning in the
/// log, such as a missing asset, fails the test unless `takeWarnings` collects it.
class Player {
public:
    explicit Player(PlayerOptions options = {});
    ~Player();

    PreparedSave save;
    FakeHost host;

    // Life

    /// Launches the game and waits until the loading screen has handed over.
    void start();
    /// The same, but it hands over to an empty screen: no battle, menu or tutorial is in the way.
    void startBare();
    /// Launches the game and stops at the loading screen.
    void launch();
    /// Waits for a loading screen to hand over, as after a restore from the cloud.
    void finishLoading();
    /// Closes the window.
    void quit();
    /// Closes the window and starts again on the same save.
    void restart();

    // Time, in fixed frames

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until `condition` holds; false when it has not after `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 60);

    // Input. Each ends with one frame.

    /// Taps the middle of a node. The test fails if there is none, or if something else takes the touch.
    void tap(std::string_view path);
    /// The same for a node that should be out of reach: false, rather than a failure.
    bool tryTap(std::string_view path);
    /// What would take a tap on a node in its place, or nothing when the tap would reach it. The finger only touches
    /// the node and is then called off, so that nothing is tapped.
    std::optional<std::string> obstacleTo(std::string_view path);
    void tapAt(Vec2 point);
    /// Presses, waits `holdSeconds`, moves over several frames and comes to rest before lifting.
    void drag(Vec2 from, Vec2 to, float holdSeconds = 0);
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void lift();
    void back();
    void pressEnter();
    void type(std::string_view text);

    // Looking

    /// Null when no shown node is at the path.
    engine::Node* find(std::string_view path) const;
    bool sees(std::string_view path) const { return find(path) != nullptr; }
    Vec2 centreOf(std::string_view path) const;
    /// The text of a label.
    std::string text(std::string_view path) const;
    /// The text of the message pop-up; empty while it is down.
    std::string notice() const;
    /// The sounds that have been played since the last call.
    std::vector<std::string> takeSounds();
    std::vector<std::string> takeWarnings();

    /// The topmost open screen of that class, or null.
    template <class Screen>
    Screen* screen() const {
        return GameScene::getCurrentScene()->findScreen<Screen>();
    }

    /// Does nothing unless the run `wantsScreenshots`.
    void screenshot(std::string_view name) const;

    /// Switches the language and has the open screens follow.
    void setLanguage(LanguageTypez language);
    /// Calls `look` in each of the eight languages, and returns to English.
    void inEveryLanguage(const std::function<void()>& look);
    /// Fails the test for each shown text that has shrunk too far to read, runs off the screen or has a
    /// character that its font lacks.
    void expectReadableTexts() const;

private:
    /// Null, with a failure, when no shown node is at the path.
    engine::Node* require(std::string_view path) const;
    /// Taps a node; gives the name of what took the touch in its place, or nothing if it got through.
    std::optional<std::string> tapNode(const engine::Node& node);
    /// The same, but the finger stays down.
    std::optional<std::string> touchNode(const engine::Node& node);

    PlayerOptions options_;
    CapturedLog log_;
    std::size_t warningsTaken_ = 0;
    int lastSound_ = -1;
    Vec2 finger_{0, 0};
    std::unique_ptr<engine::Stage> stage_;
};

} // namespace ferrowick::test
