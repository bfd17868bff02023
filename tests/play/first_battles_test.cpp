/*
 * Plays one new save from the guided first battle through two upgrades, a forced defeat and a
 * battle left from the pause menu, then restarts and compares what was kept. The steps build on
 * each other: coins, wave and levels at the end result from all that went before, so their order
 * matters. The whole course runs once for each window size.
 */
#include "components/combat/health.h"
#include "core/ecs/game_manager.h"
#include "core/events/combat_events.h"
#include "game/brindor_game.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/player.h"
#include "ui/battle/end_dialog.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ferrowick::test {
namespace {

/// A new player's first minutes, in a window of either shape.
struct BattleFirstSteps : testing::TestWithParam<engine::PixelSize> {
    static AccountData& account() { return BrindorGame::instance().account; }

    // The width goes into the picture's name, so the two windows do not overwrite each other's
    // screenshots.
    void look(std::string_view name) const {
        player.expectReadableTexts();
        player.screenshot(fmt::format("first_steps/{}_{}", GetParam().width, name));
    }

    void followBalloon(std::string_view target) {
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("TutorialLayer"); })) << target;
        look(target);
        player.tap(target);
    }

    void awaitBanner(std::string_view banner) {
        // The limit of 300 covers a whole battle. The short wait then gives the banner time to
        // come in before it is looked for, and the last wait makes sure the menu is back for the
        // next tap.
        ASSERT_TRUE(player.waitUntil([&] { return player.screen<GLayerEndGame>(); }, 300));
        player.wait(0.7f);
        EXPECT_TRUE(player.sees(banner));
        look(banner);
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_Battle"); }));
    }

    Player player{{.window = GetParam(), .isNew = true}};
};

TEST_P(BattleFirstSteps, LeadsFromAnEmptySaveThroughVictoryAndDefeat) {
    player.start();
    // Taken as a point before the battle begins, and tapped later while the stage is paused.
    const Vec2 gadget = player.centreOf("Button_Gadget_3");
    player.step();
    // While the tutorial points at the battle button, other buttons must not answer.
    EXPECT_FALSE(player.tryTap("Button_UpgradeArcher"));
    followBalloon("Button_Battle");

    ASSERT_TRUE(player.waitUntil([] { return engine::stage().isPaused(); }));
    look("gadget");
    const std::string fullEnergy = player.text("Text_Energy");
    player.tapAt(gadget);
    player.wait(1);
    // A changed energy text shows that the tap reached the gadget in spite of the pause.
    EXPECT_NE(player.text("Text_Energy"), fullEnergy);
    player.wait(4);
    look("battle");
    awaitBanner("Panel_Victory");
    EXPECT_EQ(account().getWave(), 2);

    followBalloon("Button_UpgradeArcher");
    followBalloon("Button_UpgradeRobot");
    EXPECT_FALSE(isTutorialRunning());
    player.wait(4);
    look("menu");

    player.tap("Button_Battle");
    player.wait(2);
    const GameObjectPtr robot = GameManager::instance().getAllGameObjectsByTag(Tag::Robot).front();
    // Twice the full health, so a robot with 500 takes a hit of 1000 and falls even if up to half
    // of it were held off.
    publish(HitEvent{.damage = robot->get<HealComp>()->getMaxHP() * 2, .attacker = robot, .target = robot});
    awaitBanner("Panel_Defeat");

    player.tap("Button_Battle");
    player.wait(10);
    player.tap("Button_Restart");
    look("pause");
    player.tap("PauseLayer/Button_Exit");

    const std::string coins = player.text("HudLayer/Text_Coin");
    player.restart();
    player.wait(1);
    EXPECT_FALSE(isTutorialRunning());
    EXPECT_EQ(player.text("HudLayer/Text_Coin"), coins);
    // One victory moved the wave to 2, and the two guided purchases raised archers and robot to 2.
    // The defeat and the abandoned battle must leave all three as they were.
    EXPECT_EQ(player.save.read("SELECT Wave, ArcherLevel, RobotLevel FROM Account"), "2,2,2");
}

// The width also names the test, so the window sizes listed here need different widths.
INSTANTIATE_TEST_SUITE_P(, BattleFirstSteps, testing::Values(engine::kDefaultFrame, kWideWindow),
                         [](const auto& window) { return std::to_string(window.param.width); });

} // namespace
} // namespace ferrowick::test
