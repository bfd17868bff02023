/*
 * Plays the whole game through its buttons on a desktop host, covering upload and restore of a
 * save, then the score table. The host works on two folders, the player's save folder and a
 * machine folder, and the save is filled before the game starts. A rival is written straight into
 * the machine folder, so the score is already there when the ranking screen opens.
 */
#include "desktop/desktop_host.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "ui/battle/end_dialog.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/notifications.h"

#include <gtest/gtest.h>

namespace ferrowick::test {
namespace {

/// The whole game on the desktop's own host.
struct SettingsOnTheDesktop : testing::Test {
    SettingsOnTheDesktop() {
        // This has to come before player.start(). The save path is taken from player, a member
        // that is already built when the constructor body runs.
        setHost(std::make_unique<DesktopHost>(player.save.folder().path(), machine.path()));
        player.save.atWave(3).withCoins(50'000).withAccount("ArcherLevel", 30).withAccount("RobotLevel", 30);
    }

    static AccountData& account() { return BrindorGame::instance().account; }

    void addRival(const std::string& name, const Leaderboard::Score& score) const {
        const Leaderboard board(machine.path() / "leaderboard.plist", name);
        board.post(score);
        board.rename(name);
    }

    /// Taps, and gives the host the frames that its answers take.
    void ask(std::string_view button) {
        player.tap(button);
        player.step(4);
    }

    void openSettings() {
        // The menu is tapped only while the settings button is out of sight, so a menu that is
        // already open is left alone.
        if (!player.sees("Button_Setting"))
            player.tap("Button_Menu");
        player.tap("Button_Setting");
    }

    void winABattle() {
        player.tap("Button_Battle");
        ASSERT_TRUE(player.waitUntil([&] { return player.screen<GLayerEndGame>(); }, 300));
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_Battle"); }));
        player.wait(5);
        // The offer of a video waits for an answer.
        if (GLayerNotificationWatchAds::instance().isUp())
            player.back();
        player.wait(1);
    }

    TemporaryFolder machine;
    Player player;
};

TEST_F(SettingsOnTheDesktop, ARestoredGameIsPlayedOnThreeTimesInARow) {
    player.start();
    for (int round = 0; round < 3; ++round) {
        // An upgrade is saved late, and has to be in the upload all the same.
        player.tap("Button_UpgradeArcher");
        // A copy, not a reference, because the battle and the second upgrade below change the live
        // account.
        const AccountData uploaded = account();
        openSettings();
        player.tap("Button_Save");
        ask("Button_Yes");
        EXPECT_EQ(player.notice(), localized("title_noti_save_success"));
        player.tap("SettingLayer/Button_Close");

        winABattle();
        player.tap("Button_UpgradeArcher");
        openSettings();
        player.tap("Button_Load");
        player.tap("Button_Yes");
        ASSERT_TRUE(player.waitUntil([&] { return player.screen<GLayerLoading>(); }));
        player.finishLoading();
        // Round 0 uploads wave 3 and archer level 31, plays on to wave 4 and level 32, and must
        // come back to 3 and 31. The next win leads to wave 4, where round 1 starts.
        EXPECT_EQ(account().getWave(), 3 + round);
        EXPECT_EQ(account().getArcherLevel(), 31 + round);
        EXPECT_EQ(account().getCoin(), uploaded.getCoin());

        winABattle();
        // Read from the database instead of memory, which shows that a restored game still writes
        // its progress.
        EXPECT_EQ(player.save.read("SELECT Wave FROM Account"), std::to_string(4 + round));
    }
}

TEST_F(SettingsOnTheDesktop, ThePlayerPostsAScoreRenamesAndReadsTheResult) {
    addRival("Mittens", {.wave = 90, .gold = 10});
    player.start();
    winABattle();

    ask("Button_Ranking");
    EXPECT_EQ(player.text("TableViewCell_0/Text_Name"), "Mittens");
    EXPECT_EQ(player.text("TableViewCell_1/Text_Score"), "4");
    ask("Button_Tab_Gold");
    ask("Button_My");
    // Wave 4 against the rival's 90 gives second place, while the rival's 10 gold is easily
    // beaten, so the two ranks differ.
    EXPECT_EQ(player.text("Text_Rank_Wave"), "2");
    EXPECT_EQ(player.text("Text_Rank_Gold"), "1");
    player.tap("EditBox_Name");
    player.type("nd");
    ask("Button_ChangeName");
    EXPECT_EQ(player.text("TableViewCell_0/Text_MyName"), "Keeper 2nd");
    player.tap("Panel_ListPlayer/Button_Close");

    player.tap("Button_BattleResult");
    EXPECT_GT(std::stof(player.text("TableViewCell_0/Text_Damage")), 0);
}

} // namespace
} // namespace ferrowick::test
