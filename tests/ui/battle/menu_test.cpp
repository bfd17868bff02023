/*
 * Works the battle menu as a player would: upgrades, locked features, pop-ups, the offer to skip
 * waves, speed, boosters, daily bonus, decks and automatic play. Most tests shape a save, start
 * the game through the fixture and tap buttons, then compare the screen with the save. From the
 * start on, the fixture lists how battles begin, which lets a test show that a tap began one
 * battle, or none. Restarts and failing writes show what has really been stored.
 */
#include "ui/battle/menu.h"

#include "core/ecs/system_manager.h"
#include "core/events/battle_events.h"
#include "core/events/progress_events.h"
#include "core/physics/collision_system.h"
#include "core/text/format_text.h"
#include "desktop/desktop_host.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/text/font.h"
#include "engine/ui/controls.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/rules/daily_bonus.h"
#include "support/player.h"
#include "support/temporary_folder.h"
#include "ui/battle/exit_dialogs.h"
#include "ui/battle/hud.h"
#include "ui/framework/notifications.h"
#include "ui/framework/text_styles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ferrowick::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct BattleMenu : testing::Test {
    static BrindorGame& game() { return BrindorGame::instance(); }

    /// Starts the game, and from then on writes down how battles begin.
    void start() {
        // The subscriptions come after the start, so the list holds only what the test itself sets
        // off. Modes are written as the number of their enum value.
        player.start();
        subscriptions.add<BeginBattleEvent>([this](const BeginBattleEvent& battle) {
            heard.push_back(battle.isReplay ? "replay" : fmt::format("begin {}", static_cast<int>(battle.battleMode)));
        });
        subscriptions.add<UpgradeWaveEvent>(
            [this](const UpgradeWaveEvent& skip) { heard.push_back(fmt::format("skip {}", skip.waveOffset)); });
    }

    // Leaves by way of the pause dialog, which the restart button opens during a battle.
    void leaveBattle() {
        player.tap("Button_Restart");
        player.tap("PauseLayer/Button_Exit");
    }

    Player player;
    Subscriptions subscriptions;
    std::vector<std::string> heard;
};

TEST_F(BattleMenu, AQuickSeriesOfUpgradesOpensTheFactorsAndIsSavedOnce) {
    player.save.withCoins(100'000);
    start();
    for (int press = 0; press < 3; ++press)
        player.tap("Button_UpgradeArcher");
    // The three upgrades are not saved yet. The save follows once the presses have stopped for a
    // while, and then holds all three at once: level 4, and 225 coins spent.
    EXPECT_EQ(player.save.read("SELECT ArcherLevel FROM Account"), "1");
    player.wait(1.2f);
    EXPECT_EQ(player.save.read("SELECT ArcherLevel, Coin FROM Account"), "4,99775.0");

    // The layer is looked for before each press, so it may open only with the fourth. The three
    // earlier presses no longer count after the pause, or it would have opened at the first.
    for (int press = 0; press < 4; ++press) {
        EXPECT_FALSE(player.sees("FactorLayer"));
        player.tap("Button_UpgradeArcher");
    }
    player.tap("FactorLayer/Button_X10");
    // With the factor chosen, the button shows the price of ten levels together: four presses have
    // led from 4 to 8, and one more press leads to 18.
    EXPECT_EQ(player.text("Button_UpgradeArcher/Text_Coin"), "5,750");
    player.tap("Button_UpgradeArcher");
    EXPECT_EQ(player.text("Button_UpgradeArcher/Text_Level"), "18");

    // Upgrading something else closes the factors, and the archer's button returns to the price of
    // one level.
    player.tap("Button_UpgradeRobot");
    EXPECT_FALSE(player.sees("FactorLayer"));
    EXPECT_EQ(player.text("Button_UpgradeArcher/Text_Coin"), "850");
}

TEST_F(BattleMenu, AnUpgradeNeedsItsPriceAndSurvivesAnImmediateExit) {
    player.save.withCoins(149);
    start();
    player.tap("Button_UpgradeRobot");
    player.back();
    // Quitting right after the upgrade leaves no time for the delayed save, so the exit itself has
    // to write it. The robot's upgrade costs 100 of the 149 coins.
    player.tap("ExitLayer/Button_Exit");
    EXPECT_TRUE(engine::stage().isQuitting());
    EXPECT_EQ(player.save.read("SELECT RobotLevel, Coin FROM Account"), "2,49.0");

    player.restart();
    // The remaining 49 coins do not pay for an archer, so the level stays and the notice about
    // coins comes up.
    player.tap("Button_UpgradeArcher");
    EXPECT_EQ(game().account.getArcherLevel(), 1);
    EXPECT_TRUE(player.sees("NotificationCoinGemLayer/Panel_Main"));
}

TEST_F(BattleMenu, FeaturesOpenWithTheirWaves) {
    player.save.atWave(49);
    start();
    player.tap("Button_Replay");
    EXPECT_THAT(player.notice(), HasSubstr("50"));
    // A locked button is drawn fainter but still answers a tap, with the wave it needs. The
    // inventory is already open at this wave and serves as the contrast.
    EXPECT_LT(player.find("Button_Replay")->opacity(), 255);
    EXPECT_EQ(player.find("Button_Inventory")->opacity(), 255);
    EXPECT_THAT(heard, IsEmpty());

    // The new wave must count at once, without a restart.
    game().account.setWave(50);
    player.tap("Button_Replay");
    leaveBattle();
    player.tap("Button_Endless");
    EXPECT_THAT(heard, ElementsAre("replay", "begin 1"));
}

TEST_F(BattleMenu, TheMenusButtonsStillOpenTheirScreensWhileAnOfferAndANoticeAreUp) {
    TemporaryFolder machine;
    setHost(std::make_unique<DesktopHost>(player.save.folder().path(), machine.path()));
    player.save.atWave(12);
    start();
    GLayerNotificationWatchAds::instance().showMesseage(1'256);
    GLayerNotificationCoinGem::instance().showMesseage(PackType::Coin);
    player.wait(0.5f);
    for (const char* popUp : {"NotificationWatchAdsLayer", "NotificationCoinGemLayer"}) {
        // World rectangles are compared because the pop-ups and the buttons sit under different
        // parents.
        const engine::Rect strip = player.find(fmt::format("{}/Panel_Main", popUp))->worldBoundingBox();
        for (const char* button :
             {"Button_Menu", "Button_Tip", "Button_Ranking", "Button_BattleResult", "Button_LuckyWheel"})
            EXPECT_FALSE(strip.intersects(player.find(button)->worldBoundingBox())) << popUp << " over " << button;
    }

    for (const auto& [button, screen] :
         {std::pair{"Button_BattleResult", "BattleResultLayer"}, std::pair{"Button_LuckyWheel", "LuckyWheelLayer"}}) {
        player.tap(button);
        player.wait(1);
        EXPECT_TRUE(player.sees(screen)) << button;
        // The back key would hide a pop-up first.
        player.tap(fmt::format("{}/Button_Close", screen));
        player.wait(1);
    }
    // The desktop has no page of tips, and says so.
    player.tap("Button_Tip");
    player.step(4);
    EXPECT_EQ(player.notice(), localized("title_noti_desktop_page"));
    player.tap("Button_Menu");
    EXPECT_TRUE(player.sees("Button_Setting"));
    player.tap("Button_Ranking");
    player.wait(1);
    EXPECT_TRUE(player.sees("RankingLayer"));
    // Opening and closing the other screens must not have dismissed the offer.
    EXPECT_TRUE(GLayerNotificationWatchAds::instance().isUp());
}

TEST_F(BattleMenu, RussianIsWrittenInPlainUprightLettersAndTheRestInTheMainFont) {
    start();
    player.setLanguage(LanguageTypez::Russian);
    EXPECT_EQ(player.text("Button_Map/Text"), "Карта");
    const auto& caption = dynamic_cast<const engine::Label&>(*player.find("Button_Map/Text"));
    const engine::FontPtr shown = engine::loadFont(caption.style().font);
    // Built directly from the asset, this holds the main font's own letters, to compare with the
    // font the caption really uses. Advance widths serve to tell the two fonts apart.
    const engine::Font ownLetters(engine::files::readAsset(kMainFont));
    for (const char32_t letter : std::u32string_view(U"Картлж"))
        EXPECT_EQ(shown->advance(letter), engine::loadFont(kCyrillicFont)->advance(letter));
    for (const char32_t letter : std::u32string_view(U"Kartệł5"))
        EXPECT_EQ(shown->advance(letter), ownLetters.advance(letter));
}

TEST_F(BattleMenu, TheOfferToSkipWavesBeginsExactlyOneBattle) {
    player.save.atWave(20).withGems(5);
    start();
    player.tap("Button_Battle");
    // Nothing may begin on this tap, and the gems stay at 5.
    player.tap("Button_Skip_2");
    EXPECT_THAT(heard, IsEmpty());
    // The finger goes down on the button and stays there while the offer runs out and begins the
    // battle. Lifting it afterwards must neither begin a second battle nor charge gems.
    player.press(player.centreOf("Button_Skip_1"));
    player.wait(3);
    player.lift();
    EXPECT_THAT(heard, ElementsAre("begin 0"));
    EXPECT_EQ(game().account.getGem(), 5);

    leaveBattle();
    heard.clear();
    player.tap("Button_Battle");
    // When the purchase cannot be saved, neither gems nor battle may change, and the offer stays
    // open so that the same button works on the next tap.
    player.save.failWrite(1);
    player.tap("Button_Skip_1");
    player.takeWarnings();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(player.sees("RichTextDescriptionSkill"));
    EXPECT_EQ(game().account.getGem(), 5);
    player.tap("Button_Skip_1");
    EXPECT_THAT(player.text("RichTextDescriptionSkill"), HasSubstr(">20%<"));
    player.wait(3.5f);
    // The battle begins before the five waves are skipped. The skip costs 3 of the 5 gems, taken
    // once in spite of the two taps.
    EXPECT_THAT(heard, ElementsAre("begin 0", "skip 5"));
    EXPECT_EQ(player.save.read("SELECT Gem FROM Account"), "2.0");
}

TEST_F(BattleMenu, DoubleSpeedComesBackWithItsCollisionChecks) {
    start();
    player.tap("Button_Battle");
    player.tap("Button_X2");
    player.restart();
    player.tap("Button_Battle");
    // The button marked X2 runs the stage at 1.8 times speed, together with two collision checks.
    // Both have to be restored after the restart, not just the speed.
    EXPECT_FLOAT_EQ(engine::stage().timeScale(), 1.8f);
    EXPECT_EQ(SystemManager::instance().getSystem<CollisionSystem>()->getMultiFixCheck(), 2);
    player.tap("Button_X1");
    EXPECT_FLOAT_EQ(engine::stage().timeScale(), 1);
}

TEST_F(BattleMenu, TheBackKeyPausesABattleAndResumesIt) {
    start();
    player.tap("Button_Battle");
    player.back();
    EXPECT_TRUE(game().isPause());
    player.back();
    EXPECT_FALSE(game().isPause());
    // Leaving goes through the pause dialog, so the pause has to be lifted on the way out as well.
    leaveBattle();
    EXPECT_FALSE(game().isPause());
    EXPECT_TRUE(player.sees("Button_Battle"));
}

TEST_F(BattleMenu, TheBarsTakeAnyNumbers) {
    start();
    const auto percentOf = [&](const std::string& board) {
        return dynamic_cast<engine::LoadingBar&>(*player.find(board + "/LoadingBar")).percent();
    };
    // Four thousand million is more than a signed 32-bit integer holds, while a float stores it
    // exactly, so each digit can be compared. A maximum of zero must give an empty bar instead of
    // a division by zero.
    publish(UpdateRobotHudEvent{.type = RobotGauge::Health, .currentHp = 4e9f, .maxHp = 0});
    EXPECT_EQ(player.text("Text_HP"), "4000000000");
    EXPECT_EQ(percentOf("Sprite_BoardHP"), 0);
    // Experience of 30 out of 10 would be 300 percent and is held at 100.
    publish(UpdateLevelHudEvent{.level = 361, .currentExp = 30, .maxExp = 10});
    EXPECT_EQ(player.text("HudLayer/Text_Level"), "361(Max)");
    EXPECT_EQ(percentOf("Sprite_BoardLevel"), 100);
    // The level-up callback writes the bare level, without the mark that the event adds at the
    // highest one, and must leave the bar full.
    player.screen<GLayerHUD>()->callBackLevelUp(361, 0);
    EXPECT_EQ(player.text("HudLayer/Text_Level"), "361");
    EXPECT_EQ(percentOf("Sprite_BoardLevel"), 100);
}

TEST_F(BattleMenu, BoosterIconsCloseRanksAndBattleTimeWaitsForABattle) {
    player.save.with(
        "INSERT INTO MerchandiseType(Id, RemainingTime, BaseTime, IsActive) "
        "VALUES(6, 1, 10, 1), (7, 9, 10, 1), (8, 9, 10, 1)");
    start();
    EXPECT_EQ(player.centreOf("BackgroundProgressMerchandise_7").x, 1200);
    EXPECT_FALSE(player.sees("BackgroundProgressMerchandise_8"));
    // The booster with one second left runs out, and its neighbour moves 70 to the right to close
    // the gap. Number 8 counts battle time, so it has no icon in the menu and keeps its 9 seconds.
    player.wait(1.5f);
    EXPECT_FALSE(player.sees("BackgroundProgressMerchandise_6"));
    EXPECT_EQ(player.centreOf("BackgroundProgressMerchandise_7").x, 1270);
    EXPECT_EQ(player.save.read("SELECT Id FROM MerchandiseType WHERE IsActive"), "7;8");
    EXPECT_EQ(game().getMerchandiseType(8)->getRemainingTime(), 9);
}

TEST_F(BattleMenu, TheDailyBonusComesOnceADay) {
    player.save.atWave(30).withAccount("Fame", 2);
    const auto tickets = [] { return game().getCommonItem(CommonItemData::kWheelTicketId)->getQuantity(); };
    player.start();
    const int perDay = tickets();
    EXPECT_GT(perDay, 0);
    player.restart();
    EXPECT_EQ(tickets(), perDay);
    // The new date has a smaller month than the last one, yet it must count as later. The 200 days
    // that passed bring one bonus, not 200.
    engine::clock::advance(200 * 24 * 3600); // The first of January
    player.restart();
    EXPECT_EQ(tickets(), 2 * perDay);

    engine::clock::advance(24 * 3600);
    // If the save fails, nothing is reported as granted and the tickets in memory stay as they
    // were.
    player.save.failWrite(2);
    EXPECT_THAT(grantDailyBonus(), IsEmpty());
    EXPECT_EQ(tickets(), 2 * perDay);
    player.takeWarnings();
}

TEST_F(BattleMenu, CopesWithASaveWhoseDecksAreOdd) {
    // Deck 77 does not exist, and the added deck is out of the ordinary too. The menu must still
    // start, open the deck panel and save a proper choice.
    player.save.atWave(19).withAccount("CurrentDeck", 77).with("INSERT INTO Deck VALUES(5, '5')");
    start();
    player.tap("Button_Gadget_3");
    player.restart();
    player.tap("Button_Deck");
    player.tap("Button_Deck_2");
    EXPECT_FALSE(player.sees("Panel_Deck"));
    EXPECT_EQ(player.save.read("SELECT CurrentDeck FROM Account"), "2");
}

TEST_F(BattleMenu, AutoPlayRunsOnItsTimeWithTheOptionsOfTheFameReached) {
    // The time is 3600 + 120 + 5.9 seconds, and the display cuts the fraction off instead of
    // rounding it up to six. Automatic play starts out inactive, so the last check shows that the
    // start button turned it on.
    player.save.atWave(100).withAccount("Fame", 3).with(
        "INSERT INTO MerchandiseType(Id, RemainingTime, BaseTime, IsActive) VALUES(8, 3725.9, 7200, 0)");
    start();
    std::vector<bool> announced;
    subscriptions.add<ChangeAutoEvent>([&](const ChangeAutoEvent& change) { announced.push_back(change.isAuto); });
    player.tap("Button_Battle");
    player.tap("Button_AutoPlay");
    EXPECT_TRUE(game().isPause());
    EXPECT_EQ(player.text("AutoPlayLayer/Text_Time"), "01:02:05");

    // Takes the option's name without its prefix. A control of another type makes the cast throw,
    // which fails the test.
    const auto box = [&](std::string_view option) -> engine::CheckBox& {
        return dynamic_cast<engine::CheckBox&>(*player.find(fmt::format("AutoPlayLayer/CheckBox_{}", option)));
    };
    EXPECT_TRUE(box("UseSkill").isEnabled());
    // A fame of 3 is too low for this option, which needs 5. It cannot be tapped, and its label
    // has the requirement added, while the unlocked option keeps its plain label.
    EXPECT_FALSE(player.tryTap("AutoPlayLayer/CheckBox_UseSkillBetter"));
    EXPECT_EQ(player.text("AutoPlayLayer/Text_UseSkillBetter"),
              localized("des_autoplay_useskill_better") + " " + formatText(localized("des_autoplay_fame_require"), 5));
    EXPECT_EQ(player.text("AutoPlayLayer/Text_UseSkill"), localized("des_autoplay_useskill"));

    // A new save has every option on, the locked ones too. Only those that act during a battle are announced, and
    // each change is saved at once.
    EXPECT_TRUE(box("UseSkillBetter").isSelected());
    player.tap("AutoPlayLayer/CheckBox_SkipWave");
    player.tap("AutoPlayLayer/CheckBox_UseSkill");
    EXPECT_THAT(announced, ElementsAre(false));
    EXPECT_EQ(player.save.read("SELECT IsSkipWave, IsUseSkill FROM AutoConfig"), "0,0");

    // Starting announces that automatic play is on, after the earlier announcement for the option
    // switched off, and lifts the pause that opening the dialog had set.
    player.tap("AutoPlayLayer/Button_Start");
    EXPECT_THAT(announced, ElementsAre(false, true));
    EXPECT_FALSE(player.sees("AutoPlayLayer"));
    EXPECT_FALSE(game().isPause());
    EXPECT_EQ(player.save.read("SELECT IsActive FROM MerchandiseType WHERE Id = 8"), "1");
}

} // namespace
} // namespace ferrowick::test
