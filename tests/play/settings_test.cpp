#include "desktop/desktop_host.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "ui/battle/end_dialog.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/notifications.h"
#include "ui/settings/prompts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ferrowick::test {
namespace {

/// The whole game on the desktop's own host.
struct SettingsOnTheDesktop : testing::Test {
    explicit SettingsOnTheDesktop(const PlayerOptions& options = {}) : player(options) {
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
        if (!player.sees("Button_Setting"))
            player.tap("Button_Menu");
        player.tap("Button_Setting");
    }

    void winABattle() {
        player.tap("Button_Battle");
        ASSERT_TRUE(player.waitUntil([&] { return player.screen<GLayerEndGame>(); }, 300));
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_Battle"); }));
        player.wait(5);
        // The offer of a video waits for an answer, on top of the menu's buttons.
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
        EXPECT_EQ(account().getWave(), 3 + round);
        EXPECT_EQ(account().getArcherLevel(), 31 + round);
        EXPECT_EQ(account().getCoin(), uploaded.getCoin());

        winABattle();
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

struct SettingsLooks : SettingsOnTheDesktop, testing::WithParamInterface<engine::PixelSize> {
    SettingsLooks() : SettingsOnTheDesktop({.draws = true, .window = GetParam()}) {}

    void look(std::string_view name) const {
        using enum LanguageTypez;
        player.expectReadableTexts();
        const LanguageTypez language = LanguageManager::instance().getLanguage();
        if (language == English || language == German || language == Russian)
            player.screenshot(fmt::format("settings/{}_{}_{}", GetParam().width, static_cast<int>(language), name));
    }

    void lookAt(std::string_view button) {
        ask(button);
        look(button);
    }
};

TEST_P(SettingsLooks, EveryScreenIsReadableInEveryLanguage) {
    int wave = 4000;
    for (const char* name : {"Mittens", "Барсик", "Sir Reginald of Whiskerby", "Mèo Mướp"})
        addRival(name, {.wave = wave /= 3, .gold = wave * 987'654'321LL, .fameLevel = 3});
    player.start();
    player.wait(5);

    player.inEveryLanguage([&] {
        openSettings();
        look("Button_Setting");
        for (const char* page : {"Button_Credit", "Button_Language"}) {
            lookAt(page);
            player.tap("Button_Back");
        }
        lookAt("Button_Load");
        player.back();
        player.back();
        lookAt("Button_InviteFriend");
        player.back();

        for (const char* button : {"Button_Ranking", "Button_Tab_Gold", "Button_My"})
            lookAt(button);
        player.tap("Panel_ListPlayer/Button_Close");

        BrindorGame& game = BrindorGame::instance();
        game.resetBattleData();
        lookAt("Button_BattleResult");
        float damage = 9e8f;
        for (const char* id : {"Gadget_ArrowShooter_Siege", "Hero_Knight_Paladin", "Archer_1", "Fame_Drake", "Pet_Owl",
                               "Gadget_Windmill", "Hero_Witch"})
            game.battleData.updateDamage(id, damage /= 3);
        game.battleData.setCoinEarn(1'234'567);
        for (const char* tab : {"Button_Tab_All", "Button_Tab_Coin"})
            lookAt(tab);
        player.back();

        openDialog<GLayerRating>();
        look("Rating");
        player.screen<GLayerRating>()->close();
    });
}

INSTANTIATE_TEST_SUITE_P(, SettingsLooks, testing::Values(engine::kDefaultFrame, kWideWindow),
                         [](const auto& window) { return std::to_string(window.param.width); });

} // namespace
} // namespace ferrowick::test
