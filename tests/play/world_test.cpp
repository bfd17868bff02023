/*
 * Drives the world map, the lucky wheel and the shop through taps, drags and back presses, and
 * compares what the screens show with the account and the saved tables. The fixtures write the
 * save first and start the game on it afterwards, so anything a test needs in the save has to be
 * set before that start. Waiting periods are crossed by moving the engine clock, and the wheel's
 * result is fixed by a script for the random numbers. Clock and script belong to the engine and
 * not to the player object.
 */
#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "core/text/date_time.h"
#include "core/text/number_text.h"
#include "desktop/desktop_host.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/sprite.h"
#include "game/brindor_game.h"
#include "game/rules/lucky_wheel.h"
#include "platform/platforms_helper.h"
#include "support/player.h"
#include "ui/battle/end_dialog.h"
#include "ui/framework/notifications.h"
#include "ui/world/lucky_wheel_screen.h"
#include "ui/world/map/map_info.h"
#include "ui/world/map/map_looks.h"
#include "ui/world/map/map_screen.h"
#include "ui/world/shop_screen.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace ferrowick::test {
namespace {

constexpr int kCastle = 1;
constexpr int kNextCastle = 2;
constexpr int kForest = 11;
constexpr int kDungeon = 21;
constexpr int kNextDungeon = 22;

BrindorGame& game() { return BrindorGame::instance(); }
// Dereferences the lookup without a check, so the id has to be one that the game's map table
// holds.
const MapData& map(int id) { return *game().getMap(id); }
std::string marker(int id) { return fmt::format("Marker_{}", id); }

/// Taps the ground where a node is, as the picture beneath it takes the touch.
void tapOnMap(Player& player, const std::string& path) { player.tapAt(player.centreOf(path)); }

struct WorldMap : testing::Test {
    // Both levels are set to 20,000 along with the wave, so the wave alone does not decide how
    // strong the player is in the battles that win() plays out.
    void openAt(int wave) {
        player.save.atWave(wave).withAccount("RobotLevel", 20'000).withAccount("ArcherLevel", 20'000);
        player.start();
        player.tap("Button_Map");
    }

    // Stores the place as already taken at level 1, with a start time decades back. Call it before
    // openAt(), which starts the game on the save.
    void captured(int id) {
        player.save.with("INSERT INTO Map(Id, Level, StartTime) VALUES(?, 1, '1990-01-01 00:00:00')", {id});
    }

    // An ASSERT in a helper leaves only that helper. A test that must stop on such a failure has
    // to wrap the call in ASSERT_NO_FATAL_FAILURE, as the callers of win() do.
    void attack(int id) {
        tapOnMap(player, marker(id));
        player.tap("Panel_Info/Button_Battle");
        ASSERT_FALSE(player.sees("MapLayer"));
    }

    void win(int id) {
        attack(id);
        // The battle plays itself out here with no further taps, within the limit of 600. The end
        // screen must show a victory, and after it the map has to come back without a press.
        ASSERT_TRUE(player.waitUntil([&] { return player.screen<GLayerEndGame>(); }, 600));
        ASSERT_TRUE(player.sees("Panel_Victory"));
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("MapLayer"); }));
        player.wait(1);
    }

    Player player;
};

TEST_F(WorldMap, ACastleIsTakenAndPaysItsTaxEachPeriod) {
    openAt(50);
    EXPECT_FALSE(player.sees(marker(kNextCastle)));
    ASSERT_NO_FATAL_FAILURE(win(kCastle));
    EXPECT_TRUE(player.sees(marker(kNextCastle)));
    // A taken castle pays its base coins plus one increase, which is the sum that the board must
    // show.
    const std::int64_t tax = map(kCastle).getCoin() + map(kCastle).getCoinIncrease();
    EXPECT_EQ(player.text("ImageView_BoardCoin/Text_Coin"), coinToShortString(tax));

    const std::int64_t before = game().account.getCoin();
    const Vec2 coin = player.centreOf("SpriteCoin");
    player.tapAt(coin);
    // The coin is tapped twice at the same spot and then everything is collected, yet the account
    // may grow by the tax only once.
    player.tapAt(coin);
    player.tap("Button_CollectAll");
    EXPECT_EQ(game().account.getCoin(), before + tax);
    EXPECT_EQ(player.text("ImageView_BoardCoin/Text_Coin"), "0");
    EXPECT_TRUE(player.sees("TextTime"));

    // Tests the exact edge of the period. With the full tax time gone the coin is there, one
    // second earlier it is not, and the clock is then put forward again so that the second tax can
    // be collected.
    engine::clock::advance(map(kCastle).getTaxTime());
    player.step();
    EXPECT_TRUE(player.sees("SpriteCoin"));
    engine::clock::advance(-1);
    player.step();
    EXPECT_FALSE(player.sees("SpriteCoin"));
    EXPECT_FALSE(map(kNextCastle).getIsCompleteTaxTime());
    engine::clock::advance(1);
    player.step();
    player.tap("Button_CollectAll");
    player.back();
    EXPECT_EQ(player.text("HudLayer/Text_Coin"), coinToShortString(before + 2 * tax));
    // Reading the account again after a restart shows that both payments reached the save, and
    // that a battle from the map leaves the wave at 50.
    player.restart();
    EXPECT_EQ(game().account.getCoin(), before + 2 * tax);
    EXPECT_EQ(game().account.getWave(), 50);
}

TEST_F(WorldMap, AForestGivesUpItsBlueprint) {
    captured(kCastle);
    openAt(50);
    // Pulls the picture 300 to the right, which brings the forest's marker to where it can be
    // tapped.
    player.drag({300, 300}, {600, 300});
    EXPECT_TRUE(player.sees(marker(kForest) + "/forest_blueprint"));
    ASSERT_NO_FATAL_FAILURE(win(kForest));
    EXPECT_EQ(player.save.read("SELECT Id FROM Blueprint"), map(kForest).getBlueprintId());
    EXPECT_FALSE(player.sees(marker(kForest) + "/forest_blueprint"));
    // Winning adds one power increase, so the marker already shows the strength of the next fight.
    EXPECT_EQ(player.text(marker(kForest) + "/Text_Power"),
              std::to_string(map(kForest).getPower() + map(kForest).getPowerIncrease()));
}

TEST_F(WorldMap, ADungeonGivesAChestAndClosesForItsTime) {
    openAt(100);
    player.tap("Button_Map_Dungeon");
    EXPECT_FALSE(player.sees("ImageView_BoardCoin"));
    ASSERT_NO_FATAL_FAILURE(win(kDungeon));
    EXPECT_EQ(player.save.read("SELECT Quantity FROM Treasure"), "1");
    EXPECT_TRUE(player.sees(marker(kNextDungeon) + "/SpriteSword"));

    // While the dungeon is closed, a tap on it gives a notice and no panel. Once its tax time has
    // passed, the same tap opens the panel, which now shows level 1.
    tapOnMap(player, marker(kDungeon));
    EXPECT_EQ(player.notice(), localized("title_noti_dungeon_time"));
    EXPECT_FALSE(player.sees("Panel_Info"));
    engine::clock::advance(map(kDungeon).getTaxTime());
    player.step();
    tapOnMap(player, marker(kDungeon));
    EXPECT_EQ(player.text("Panel_Info/Text_Level"), "LV.1");
}

TEST_F(WorldMap, APlaceOfAnUnknownKindKeepsWhatThePanelShowedAndDescribesNothing) {
    captured(kCastle);
    openAt(50);
    tapOnMap(player, marker(kCastle));
    const std::string title = player.text("Panel_Info/Sprite_NameBoard/Text_Name");
    auto& picture = dynamic_cast<engine::Sprite&>(*player.find("Panel_Info/Sprite_Avatar"));
    const engine::SpriteFramePtr shown = picture.frame();
    // The picture must have children at this point, or finding none after the reload would prove
    // nothing.
    ASSERT_FALSE(picture.children().empty());

    MapData odd = map(kCastle);
    // The value 4 stands for no known kind. The panel was filled by the castle just before, so
    // whatever loadMapInfo leaves alone still shows the castle's title and frame.
    odd.setType(static_cast<MapType>(4));
    loadMapInfo(*player.find("Panel_Info"), odd);
    EXPECT_EQ(player.text("Panel_Info/Sprite_NameBoard/Text_Name"), title);
    EXPECT_EQ(picture.frame(), shown);
    EXPECT_TRUE(picture.children().empty());
    EXPECT_TRUE(player.sees("Panel_Info/Button_Battle") && player.sees("Panel_Info/Text_Power"));
    for (const char* row : {"Text_TaxTime", "Text_Coin", "Text_Level"})
        EXPECT_FALSE(player.sees(std::string("Panel_Info/") + row)) << row;
    EXPECT_EQ(player.text("Panel_Info/RichTextDescriptionSkill"), "");
}

TEST_F(WorldMap, ABattleThatIsGivenUpChangesNothing) {
    openAt(50);
    attack(kCastle);
    player.back();
    player.tap("PauseLayer/Button_Exit");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("MapLayer"); }));
    // An empty result means that no row was written for the castle. The two back presses that
    // follow close one layer each, first the panel and then the map.
    EXPECT_EQ(player.save.read("SELECT Id FROM Map"), "");

    tapOnMap(player, marker(kCastle));
    player.back();
    EXPECT_FALSE(player.sees("Panel_Info"));
    player.back();
    EXPECT_FALSE(player.screen<GLayerMap>());
}

TEST_F(WorldMap, ItsBattleClosesTheChoiceOfDecksThatWouldTakeEveryTouch) {
    player.save.atWave(50);
    player.start();
    player.tap("Button_Deck");
    // The choice of decks is still open when the map is opened over it, so starting the battle has
    // to clear both.
    player.tap("Button_Map");
    attack(kCastle);
    EXPECT_FALSE(GameScene::getCurrentScene()->hasBlockingScreen());
}

TEST_F(WorldMap, ThePictureStopsAtItsEdgesAndTheDungeonsWaitForTheirWave) {
    openAt(99);
    const Vec2 castle = player.centreOf(marker(kCastle));
    // The drag starts on a castle's marker, so it also shows that a drag does not count as a tap
    // on the place.
    player.drag(castle, castle + Vec2{1000, 500});
    EXPECT_EQ(player.centreOf("Panel_Map"), Vec2(1024, 768));
    EXPECT_FALSE(player.sees("Panel_Info"));
    player.drag({1200, 400}, {100, 400});
    // At the right end the centre lies at 1334 - 1024 = 310. Adding the half width of 1024 gives
    // 1334, so the picture's edge meets the screen's.
    EXPECT_EQ(player.centreOf("Panel_Map").x, 1334 - 1024);

    player.tap("Button_Map_Dungeon");
    EXPECT_EQ(player.notice(), "Opens at wave 100.");
    EXPECT_TRUE(player.sees("ImageView_BoardCoin"));
}

TEST_F(WorldMap, ItsZonesKeepTheirPicturesWhileItIsOpenAndLetThemGoWhenItCloses) {
    openAt(100);
    const auto picture = [this] { return static_cast<engine::Sprite*>(player.find("Panel_Map"))->frame()->texture; };
    // Weak pointers watch the textures without keeping them alive. A shared pointer held here
    // would make the checks for expiry fail.
    const std::weak_ptr<engine::Texture> castles = picture();
    player.tap("Button_Map_Dungeon");
    const std::weak_ptr<engine::Texture> dungeons = picture();
    player.tap("Button_Map_Castle");
    EXPECT_EQ(picture(), castles.lock());

    player.back();
    player.wait(1);
    ASSERT_FALSE(player.sees("MapLayer"));
    EXPECT_TRUE(castles.expired());
    EXPECT_TRUE(dungeons.expired());
}

TEST(WorldMapTimer, ItsUnitsFollowThePeriodAndNotTheTimeLeft) {
    MapData place;
    // A period under an hour is written in minutes and seconds, so 125 seconds give 02 and 05.
    // From 3600 on it is hours and minutes, so the same 125 give 00 and 02. Hours run past a day:
    // 90,000 seconds are 25:00.
    place.setTaxTime(3599);
    EXPECT_EQ(periodText(place, 125, " : "), "02 : 05s");
    place.setTaxTime(3600);
    EXPECT_EQ(periodText(place, 125, " : "), "00 : 02m");
    EXPECT_EQ(periodText(place, 90'000, ":"), "25:00m");
}

struct WorldWheel : testing::Test {
    // The script is global to the engine, so it has to be cleared or it would go on steering the
    // random numbers of later tests.
    ~WorldWheel() override { engine::random::setScript({}); }

    void open(int tickets) {
        player.save.atWave(10).withItem("CommonItem", CommonItemData::kWheelTicketId, tickets);
        player.start();
        player.tap("Button_LuckyWheel");
    }

    void spinTo(std::string_view button, int sectorId) {
        // Draws whose lower bound is 1 return the wanted sector, and all others return their lower
        // bound. The script stays in force until the next call replaces it or the fixture ends.
        engine::random::setScript([sectorId](int low, int) { return low == 1 ? sectorId : low; });
        player.tap(button);
    }

    void awaitStop() {
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("Sprite_Highlight"); }));
    }

    Player player;
};

TEST_F(WorldWheel, TheFreeSpinIsSavedAtOnceAndAnnouncedWhenTheWheelStops) {
    constexpr int kCoinSector = 6;
    open(0);
    const std::int64_t before = game().account.getCoin();
    const std::int64_t prize = 2 * game().getLuckyWheelReward(kCoinSector)->getValue();
    spinTo("Button_Free", kCoinSector);
    // During the spin, back is refused with a notice. By then the save already holds the prize,
    // while the HUD still shows the old sum.
    player.back();
    EXPECT_EQ(player.notice(), localized("title_noti_spinning"));
    EXPECT_EQ(player.save.read("SELECT CAST(Coin AS INTEGER) FROM Account"), std::to_string(before + prize));
    EXPECT_EQ(player.text("HudLayer/Text_Coin"), coinToShortString(before));

    awaitStop();
    // The remainder drops the whole turns that the wheel made, leaving the angle at which it
    // rests.
    EXPECT_NEAR(std::fmod(player.find("Sprite_LuckyWheel")->rotation(), 360), 225, 0.1);
    EXPECT_EQ(player.text("Text_Prize"), "+" + coinToShortString(prize));
    EXPECT_EQ(player.text("HudLayer/Text_Coin"), coinToShortString(before + prize));

    // Puts the clock 3725 seconds before the day's last time, which is 1 hour, 2 minutes and 5
    // seconds. Moving on by 3726 goes one second past it, and the free spin can be tapped again.
    engine::clock::set(stringToDateTime(currentDateLastTime()) - 3725);
    player.step();
    EXPECT_EQ(player.text("Button_Free/Text_Time"), "01:02:05");
    EXPECT_FALSE(player.tryTap("Button_Free"));
    engine::clock::advance(3726);
    player.step();
    player.tap("Button_Free");
}

TEST_F(WorldWheel, AWonTicketShowsOnlyWhenTheWheelStops) {
    constexpr int kTicketSector = 3;
    open(1);
    spinTo("Button_Spin", kTicketSector);
    // The only ticket is spent at once, but the one just won must not show yet, since it would
    // give away the result.
    EXPECT_EQ(player.text("Text_Ticket"), "0");
    awaitStop();
    EXPECT_EQ(player.text("Text_Ticket"), "1");

    spinTo("Button_Spin", 1);
    awaitStop();
    player.tap("Button_Spin");
    EXPECT_EQ(player.notice(), localized("title_noti_noticket"));
    player.tap("LuckyWheelLayer/Button_Close");
    EXPECT_FALSE(player.screen<GLayerLuckyWheel>());
}

TEST_F(WorldWheel, AWonChestIsStoredAtOnceButCollectedWhenTheWheelStops) {
    constexpr int kChestSector = 5;
    open(1);
    int collected = 0;
    const Subscription counting =
        VxEventManager::instance().addEvent<CollectTreasureEvent>([&](const CollectTreasureEvent&) { ++collected; });
    // SUM over an empty table is NULL, so the two readings are only compared for a difference and
    // not as numbers.
    const std::string before = player.save.read("SELECT SUM(Quantity) FROM Treasure");
    spinTo("Button_Spin", kChestSector);
    EXPECT_NE(player.save.read("SELECT SUM(Quantity) FROM Treasure"), before);
    EXPECT_EQ(collected, 0);
    awaitStop();
    EXPECT_EQ(collected, 1);
}

TEST(WorldShop, TheDesktopStoreNamesNoPriceAndDeliversNoPack) {
    Player player;
    // The desktop host has to be in place, and the language stored, before the game starts.
    setHost(std::make_unique<DesktopHost>(player.save.folder().path(), player.save.folder().path()));
    player.save.atWave(30).withAccount("Fame", 9);
    // The host's own words must still be in the player's language.
    player.save.with("UPDATE Setting SET Language = ?", {static_cast<int>(LanguageTypez::German)});
    player.start();
    player.step();
    // This is a copy, so it still holds the old sums when the account is read again after the
    // restart.
    const AccountData before = game().account;

    player.tap("Sprite_BoardCoin/Button_GetMore");
    EXPECT_EQ(player.text("Panel_Coin_Pack_3/Image_Price/Text"), "Nicht käuflich");
    player.tap("Panel_Coin_Pack_3");
    player.step();
    EXPECT_FALSE(player.sees("rising_coins"));
    EXPECT_EQ(player.notice(), "Am Desktop wird nichts verkauft. Münzen und Edelsteine gibt es im Spiel.");

    player.tap("Button_Tab_Gem");
    EXPECT_EQ(player.text("Panel_Gem_Pack_2/Image_Price/Text"), "Nicht käuflich");
    player.tap("Panel_Gem_Pack_2");
    player.step();
    player.restart();
    EXPECT_EQ(game().account.getCoin(), before.getCoin());
    EXPECT_EQ(game().account.getGem(), before.getGem());
}

TEST(WorldShop, OnlyTheHudsShopPausesABattleAndALateAnswerIsStillCredited) {
    Player player;
    player.start();
    player.tap("Button_Battle");
    player.tap("Sprite_BoardGem/Button_GetMore");
    EXPECT_TRUE(game().isPause());
    EXPECT_EQ(player.text("Panel_Gem_Pack_1/Image_Price/Text"), FloatToString(game().shopPacks.front().getPrice()));
    player.back();
    EXPECT_FALSE(game().isPause());

    // The shop is now reached through the notice about missing coins, and on this way the battle
    // runs on.
    GLayerNotificationCoinGem::instance().showMesseage(PackType::Coin);
    player.wait(1);
    player.tap("Button_Get");
    EXPECT_FALSE(game().isPause());
    player.tap("Panel_Coin_Pack_1");
    player.tap("ShopLayer/Button_Close");
    const std::int64_t before = game().account.getCoin();
    // The store's answer arrives after the shop has closed. The battle is still running and may
    // earn coins too, so the check asks for at least the pack's amount.
    PlatformsHelper::didPurchaseSuccess(StoreProduct{PackType::Coin, 1}.id());
    player.step();
    EXPECT_GE(game().account.getCoin(), before + game().getPackAmount({PackType::Coin, 1}).value());
}

} // namespace
} // namespace ferrowick::test
