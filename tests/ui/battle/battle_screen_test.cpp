/*
 * Follows what happens around the end of a battle: prizes, offers, reports to the host, tutorials
 * and the return to the menu. Tests prepare a save before starting the game, then end a battle by
 * publishing the event or by opening the end dialog directly. The helpers wait for that dialog to
 * come and go, because what follows a battle is checked once the menu is back. Results are read
 * from the screen, the save and the calls the host received.
 */
#include "ui/battle/battle_screen.h"

#include "engine/base/key_value_store.h"
#include "game/brindor_game.h"
#include "game/quests/quest_manager.h"
#include "platform/platforms_helper.h"
#include "support/player.h"
#include "ui/battle/backdrop.h"
#include "ui/battle/end_dialog.h"
#include "ui/battle/exit_dialogs.h"
#include "ui/framework/notifications.h"
#include "ui/framework/routes.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ferrowick::test {
namespace {

using namespace std::string_literals;

struct BattleScreen : testing::Test {
    static BrindorGame& game() { return BrindorGame::instance(); }

    // A failed ASSERT leaves only this function and not the calling test, and it needs a void
    // return type, so the helpers hand nothing back to say that they failed.
    void announceEnd(BattleEnd end) {
        publish(EndBattleEvent{.typeEnd = end});
        ASSERT_TRUE(player.waitUntil([&] { return player.screen<GLayerEndGame>(); }));
    }

    // The extra half second gives whatever follows the dialog time to appear.
    void awaitMenu() {
        ASSERT_TRUE(player.waitUntil([&] { return !player.screen<GLayerEndGame>(); }));
        player.wait(0.5f);
    }

    /// Shows a victory on the first map of a type, up to its prize.
    const MapData& winOnMap(MapType type, BattleMode mode) {
        // The first map of the type is chosen each time, so a second win is a repeat on the same
        // map. At least one such map has to exist, as the result of the search is dereferenced
        // unchecked. The pointer leads into the game's own list, which keeps the returned
        // reference good after a later win.
        game().currentMap = &*std::ranges::find(game().maps, type, &MapData::getType);
        openDialog<GLayerEndGame>(mode, BattleEnd::Victory);
        player.wait(2);
        return *game().currentMap;
    }

    Player player;
};

// The fixture's player is built with default settings, so tests that need another device or a new
// save make their own.
TEST(BattleLaunch, TheDeviceChoosesTheFirstLanguage) {
    Player player({.deviceLanguage = "pt"});
    player.start();
    EXPECT_EQ(player.save.read("SELECT Language FROM Setting"), "2");
    EXPECT_EQ(player.text("Button_Battle/Text"), "BATALHA");
}

TEST(BattleLaunch, ARestartInAPausedTutorialLeavesNothingOfTheOldGame) {
    Player player({.isNew = true});
    player.start();
    player.tap("Button_Battle");
    ASSERT_TRUE(player.waitUntil([] { return engine::stage().isPaused(); }));

    Routes::instance().restartGame();
    player.finishLoading();
    // This call from the host arrives after the restart, when nothing of the old game may be left
    // to answer it. The last tap then needs a menu that is neither paused nor covered.
    PlatformsHelper::resetRewardVideo();
    player.wait(1);
    EXPECT_FALSE(isTutorialRunning());
    EXPECT_EQ(player.save.read("SELECT Id FROM Tutorial"), "1");
    player.tap("Button_Battle");
}

TEST_F(BattleScreen, FameOpensAfterTheBattleThatReachesItsWave) {
    player.save.atWave(24);
    player.start();
    EXPECT_FALSE(QuestManager::instance().getQuest(1));
    // The wave is set before the end is announced, since the features that open are judged by the
    // account. After the restart the quest has to come from the loaded save.
    game().account.setWave(25);
    announceEnd(BattleEnd::Victory);
    awaitMenu();
    EXPECT_TRUE(player.sees("Button_Fame"));
    player.restart();
    EXPECT_TRUE(QuestManager::instance().getQuest(1));
}

TEST_F(BattleScreen, TheVideoIsOfferedUntilItIsWatchedAndThenEveryThirdBattle) {
    player.save.atWave(5);
    player.start();
    PlatformsHelper::hasRewardVideo(true);
    game().battleData.setCoinEarn(1000);
    const GLayerNotificationWatchAds& offer = GLayerNotificationWatchAds::instance();
    // Each call plays one battle. The offer comes after the first two, is watched after the
    // second, stays away for the third and fourth and returns after the fifth.
    const auto isOfferedAfterBattle = [&] {
        announceEnd(BattleEnd::Defeat);
        awaitMenu();
        return offer.isUp();
    };

    EXPECT_TRUE(isOfferedAfterBattle());
    EXPECT_NEAR(static_cast<double>(offer.getCoin()), 3006, 200);
    player.back();
    EXPECT_TRUE(isOfferedAfterBattle());
    player.tap("Button_WatchAds");
    EXPECT_FALSE(isOfferedAfterBattle());
    EXPECT_FALSE(isOfferedAfterBattle());
    EXPECT_TRUE(isOfferedAfterBattle());
}

TEST_F(BattleScreen, AForestGivesItsBlueprintOnceAndADungeonItsTreasureEachTime) {
    player.save.atWave(60);
    player.start();
    const MapData& forest = winOnMap(MapType::Forest, BattleMode::Forest);
    EXPECT_EQ(player.text("Node_Award/Text_Name"), game().getCharacterData(forest.getBlueprintId())->getName());
    EXPECT_EQ(player.save.read("SELECT Id FROM Blueprint"), forest.getBlueprintId());
    awaitMenu();
    winOnMap(MapType::Forest, BattleMode::Forest);
    // The blueprint is already owned, so the dialog has closed by itself within the two seconds
    // that winOnMap waits.
    EXPECT_FALSE(player.screen<GLayerEndGame>());

    for (int wins = 1; wins <= 2; ++wins) {
        winOnMap(MapType::Dungeon, BattleMode::Dungeon);
        // The treasure is saved while the dialog is still up.
        EXPECT_EQ(player.save.read("SELECT Quantity FROM Treasure"), std::to_string(wins));
        awaitMenu();
    }
}

TEST_F(BattleScreen, AVictoryIsReportedToTheHostAndABetterRankToThePlayer) {
    player.save.atWave(5);
    player.start();
    engine::store::setString(kRefererUidKey, "friend");
    announceEnd(BattleEnd::Victory);
    awaitMenu();
    using Arguments = std::vector<HostValue>;
    // Other events may be logged beside this one, but the referral must be reported exactly once.
    // The suffix makes each argument a std::string instead of a character pointer.
    EXPECT_THAT(player.host.callsOf("logEvent"), testing::Contains(Arguments{"win_wave"s, "wave_id"s, "5"s}));
    EXPECT_THAT(player.host.callsOf("increaseReceiverLink"), testing::ElementsAre(Arguments{"friend"s}));

    PlatformsHelper::increaseReceiverLinkComplete();
    // The old rank comes first and a smaller number is better: 9 to 12 stays silent, while 12 to 9
    // is announced as 3 places gained.
    PlatformsHelper::notifyRank("Keeper", 9, 12);
    player.step();
    EXPECT_EQ(engine::store::getString(kRefererUidKey), "");
    EXPECT_FALSE(GLayerNotificationRankUp::instance().isUp());
    PlatformsHelper::notifyRank("Keeper", 12, 9);
    player.wait(0.5f);
    EXPECT_EQ(player.text("Text_Rank"), "9");
    EXPECT_EQ(player.text("Text_RankUp"), "3");
}

TEST_F(BattleScreen, ATutorialWaitsWhileItsButtonIsOutOfReach) {
    // A row in this table marks a tutorial as done, so deleting it makes number 5 due again.
    player.save.atWave(14).with("DELETE FROM Tutorial WHERE Id = 5");
    player.start();
    PlatformsHelper::hasRewardVideo(true);
    game().account.setWave(15);
    announceEnd(BattleEnd::Victory);
    // The pause dialog lies over the menu when the battle ends, so the tutorial has to wait for a
    // later battle.
    openDialog<GLayerPause>();
    awaitMenu();
    EXPECT_FALSE(isTutorialRunning());
    player.tap("PauseLayer/Button_Resume");

    // The video offer would lie over the button.
    announceEnd(BattleEnd::Victory);
    awaitMenu();
    EXPECT_TRUE(isTutorialRunning());
    player.tap("Button_Deck");
    EXPECT_FALSE(isTutorialRunning());
}

TEST_F(BattleScreen, AutoPlayChainsWaves) {
    // Active time for automatic play is all it takes: no button is tapped between the victory and
    // the next battle.
    player.save.atWave(10).with(
        "INSERT INTO MerchandiseType(Id, RemainingTime, BaseTime, IsActive) VALUES(8, 99, 99, 1)");
    player.start();
    announceEnd(BattleEnd::Victory);
    awaitMenu();
    EXPECT_TRUE(player.sees("Panel_InBattle"));
}

TEST_F(BattleScreen, TheLandscapeNeverRunsOut) {
    player.start();
    auto& backdrop = dynamic_cast<Backdrop&>(*player.find("Backdrop"));
    backdrop.setScrolling(true);
    player.wait(31);
    std::vector<float> places;
    // Places are counted in units of 1334 and compared exactly, so a tile that drifted by a
    // fraction while being moved along would fail.
    for (const auto& tile : backdrop.children())
        places.push_back(tile->position().x / 1334);
    EXPECT_THAT(places, testing::ElementsAre(1, 2, 3, 2, 3, 4, 5, 6, 7));
}

} // namespace
} // namespace ferrowick::test
