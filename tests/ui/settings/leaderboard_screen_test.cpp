/*
 * Drives the leaderboard dialog with a simulated player while the test plays the host: answers go
 * in through the static functions of PlatformsHelper, and the player takes a step before anything
 * is checked. The fixture opens the dialog on a bare start, and its helpers feed it a board or a
 * rank answer.
 */
#include "ui/settings/leaderboard_screen.h"

#include "platform/platforms_helper.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace ferrowick::test {
namespace {

using Bridge = PlatformsHelper;

struct SettingsLeaderboard : testing::Test {
    SettingsLeaderboard() {
        player.startBare();
        openDialog<GLayerRanking>();
    }

    void showBoard(const std::string& answer) {
        Bridge::finishGetLeaderboard(answer);
        player.step();
    }

    void showInfo(const std::string& answer) {
        player.tap("Button_My");
        Bridge::resultInfoRank(answer);
        player.step();
    }

    Player player;
};

TEST_F(SettingsLeaderboard, ClosesWithItsOverlayWhenTheScoresAreNotPosted) {
    EXPECT_TRUE(player.sees("WaitingLayer"));
    Bridge::postScoreComplete(false);
    player.step();
    EXPECT_FALSE(player.screen<GLayerRanking>());
    EXPECT_FALSE(player.screen<GLayerWaiting>());
    EXPECT_FALSE(Bridge::instance().topPlayerCallback);
}

TEST_F(SettingsLeaderboard, ShowsWhateverTheHostAnswers) {
    // The first row is the player's own and uses Text_MyName; its 2500000 gold is shown in
    // thousands. The second shows its LevelFame, 3, and not its Wave or Fame. Values of the wrong
    // type read as an empty text or 0.
    showBoard(R"({"Leaderboard":[{"Name":"a","Rank":1,"IsMe":true,"Gold":2500000},
        {"Wave":9,"Fame":800,"LevelFame":3},{"Name":4,"Rank":"x","IsMe":1,"Wave":[]}]})");
    EXPECT_EQ(player.text("TableViewCell_0/Text_MyName"), "a");
    EXPECT_EQ(player.text("TableViewCell_0/Text_Score"), "2,500K");
    EXPECT_EQ(player.text("TableViewCell_1/Text_Score"), "3");
    EXPECT_EQ(player.text("TableViewCell_2/Text_Name"), "");
    EXPECT_EQ(player.text("TableViewCell_2/Text_Rank"), "0");

    // An empty answer leaves the old rows standing, while an empty object clears them.
    showBoard("");
    EXPECT_TRUE(player.sees("TableViewCell_0"));
    showBoard("{}");
    EXPECT_FALSE(player.sees("TableViewCell_0"));

    showInfo("");
    EXPECT_FALSE(player.sees("Panel_Info"));
    showInfo(R"({"Name":"a","RankWave":7,"RankGold":"x"})");
    EXPECT_EQ(player.text("Text_Rank_Wave"), "7");
    EXPECT_EQ(player.text("Text_Rank_Gold"), "0");
    player.back();
    EXPECT_FALSE(player.sees("Panel_Info"));
    // An array is no rank answer, so the 7 from before stays.
    showInfo("[]");
    EXPECT_EQ(player.text("Text_Rank_Wave"), "7");
}

TEST_F(SettingsLeaderboard, OnlyANewNameIsSentAndARefusalIsTold) {
    showBoard("{}");
    showInfo(R"({"Name":"Tom"})");
    player.tap("EditBox_Name");
    player.pressEnter();
    EXPECT_FALSE(player.tryTap("Button_ChangeName"));

    // Back keeps the typed letters without accepting them; Enter then accepts Tom and cat
    // together.
    player.tap("EditBox_Name");
    player.type("cat");
    player.back();
    EXPECT_FALSE(player.tryTap("Button_ChangeName"));
    player.tap("EditBox_Name");
    player.pressEnter();
    player.tap("Button_ChangeName");
    EXPECT_EQ(player.host.callsOf("changeName"), (std::vector<std::vector<HostValue>>{{std::string("Tomcat")}}));
    Bridge::resultChangeName(false);
    player.step();
    EXPECT_EQ(player.notice(), localized("title_noti_name_duplicate"));
}

} // namespace
} // namespace ferrowick::test
