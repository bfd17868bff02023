/*
 * Plays the rules of the world map and the lucky wheel on a small prepared save, and looks at both
 * the objects in memory and the rows in the database. The fixture takes over the clock and the
 * random numbers, so tax periods, free spins and wheel sectors are under the test's control. A
 * test starts the game from the save, wins maps or spins, moves the clock by hand, and starts the
 * game again where a result must be proved to be stored.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "core/text/date_time.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/rules/battle_rewards.h"
#include "game/rules/lucky_wheel.h"
#include "game/rules/world_map.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick::test {
namespace {

// At level 1 a castle's tax is Coin + CoinIncrease, so map 2 pays 4000000000, beyond a signed
// 32-bit integer. Map 3 requires map 99, which does not exist once the table has been refilled.
constexpr std::string_view kWorld = R"sql(
DELETE FROM Map;
INSERT INTO Map(Id, Type, MaxLevel, RequireMap, Coin, CoinIncrease, TaxTime, BlueprintId, TreasureId) VALUES
    (1, 1, 2, -1, 100, 10, 600, NULL, NULL), (2, 1, 10, 1, 2000000000, 2000000000, 7200, NULL, NULL),
    (3, 2, 1, 99, 7, 0, 60, 'Gadget_Coil', NULL), (4, 3, -1, -1, 7, 0, 3600, NULL, 1);
INSERT INTO CommonItem(Id, Type) VALUES(2, 2);
INSERT INTO Reward(Id, Type, IdCommonItem, IdTreasure) VALUES
    (13, 3, 0, 1), (14, 4, 1, 0), (15, 5, 2, 0), (16, 6, 0, 0), (17, 7, 0, 0);
DELETE FROM LuckyWheelReward;
INSERT INTO LuckyWheelReward VALUES
    (1, 1, 1000000000), (2, 2, 3), (3, 13, 2), (4, 14, 4), (5, 15, 5), (6, 16, 1), (7, 17, 1800), (8, 99, 1);
)sql";

struct WorldRules : testing::Test {
    WorldRules() { engine::clock::set(stringToDateTime("2021-06-15 12:00:00")); }
    // The clock and the random script are global, so values left behind would reach the tests that
    // follow.
    ~WorldRules() override {
        engine::clock::set(std::nullopt);
        engine::random::setScript({});
    }

    static BrindorGame& game() { return BrindorGame::instance(); }
    static MapData& map(int id) { return *game().getMap(id); }

    // claimMapVictory() works on currentMap, so that has to be set first.
    static MapPrize win(int id) {
        game().currentMap = &map(id);
        return claimMapVictory();
    }

    // The script ignores the range it is asked for and gives this id for every draw until another
    // script is set.
    static void rigWheel(int sectorId) {
        engine::random::setScript([sectorId](int, int) { return sectorId; });
    }

    PreparedSave save{std::string(kSmallDesign) + std::string(kWorld)};
};

TEST_F(WorldRules, ACastleRisesToItsLastLevelAndKeepsItsPeriod) {
    save.start();
    EXPECT_FALSE(isRevealed(map(2)));
    EXPECT_FALSE(isRevealed(map(3))) << "it requires a map that does not exist";

    win(1);
    // A first victory stores a start in 1990, so the period of 600 seconds is long over and the
    // tax can be collected at once.
    EXPECT_EQ(save.read("SELECT Id, Level, StartTime FROM Map"), "1,1,1990-01-01 00:00:00");
    EXPECT_TRUE(isRevealed(map(2)));
    ASSERT_TRUE(collectTaxes(readyCastles()));

    engine::clock::advance(100);
    // The second victory reaches MaxLevel 2 and the third adds nothing. Neither restarts the
    // period that the collection began, so 600 - 100 = 500 seconds are left.
    win(1);
    win(1);
    EXPECT_EQ(save.read("SELECT Level, StartTime FROM Map"), "2,2021-06-15 12:00:00");
    EXPECT_TRUE(map(1).isAtMaxLevel());
    EXPECT_EQ(map(1).getSecondsLeft(), 500);
}

TEST_F(WorldRules, AForestHasNoLastLevelAndADungeonRestsAfterEachVictory) {
    save.start();
    EXPECT_TRUE(win(3).blueprint);
    // The level already equals the MaxLevel of 1, which does not bind a forest.
    EXPECT_FALSE(map(3).isAtMaxLevel());
    EXPECT_FALSE(win(3).blueprint);

    EXPECT_FALSE(map(4).getIsCompleteTaxTime());
    for (int victory = 0; victory < 2; ++victory) {
        // Elapsed time alone does not open the dungeon: followPeriods() marks the rest as over,
        // and the victory then begins a new one.
        followPeriods(map(4).getZone());
        EXPECT_TRUE(map(4).getIsCompleteTaxTime());
        EXPECT_TRUE(win(4).treasure);
        EXPECT_EQ(map(4).getSecondsLeft(), 3600);
        engine::clock::advance(3600);
    }
    EXPECT_EQ(save.read("SELECT Id, Level FROM Map"), "3,2;4,2");
    EXPECT_TRUE(readyCastles().empty());
}

TEST_F(WorldRules, TaxesAreSummedIn64BitsAndPaidOncePerPeriod) {
    save.withCoins(0).start();
    win(1);
    win(2);
    const std::int64_t before = game().account.getCoin();
    std::vector<std::int64_t> announced;
    Subscriptions listener;
    listener.add<CollectTaxEvent>([&](const CollectTaxEvent& tax) { announced.push_back(tax.coin); });

    // Map 1 needs 600 seconds and map 2 needs 7200. Both are ready at first, 599 seconds are too
    // few, and a clock set back pays nothing. The next step ends at 599 - 100000 + 100001 = 600,
    // enough for map 1 alone, and the last is enough for both. A collection of 0 coins is
    // announced too.
    for (const int seconds : {0, 599, -100'000, 100'001, 1'000'000}) {
        engine::clock::advance(seconds);
        followPeriods(map(1).getZone());
        EXPECT_TRUE(collectTaxes(readyCastles()));
    }
    EXPECT_EQ(announced, (std::vector<std::int64_t>{4'000'000'110, 0, 0, 110, 4'000'000'110}));
    // Starting anew reads the balance from the save: 2 * 4000000110 + 110 = 8000000330.
    EXPECT_EQ(save.start().account.getCoin() - before, 8'000'000'330);
}

TEST_F(WorldRules, TheHourThatComesTwiceInAutumnPaysNoExtraTax) {
    const char* zone = std::getenv("TZ");
    const std::optional<std::string> previousZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();

    save.start();
    win(1);
    engine::clock::set(stringToDateTime("2021-10-31 01:30:00"));
    // The passes fall at 01:30, 02:30 summer time, 02:30 winter time and 03:30. The saved text is
    // the same for both 02:30s, and a start taken for the earlier one would seem 3600 seconds old,
    // which is more than the whole period.
    for (int hour = 0; hour < 4; ++hour) {
        collectTaxes({&map(1)});
        stringToDateTime("2021-07-01 00:00:00"); // The C library takes its guess from the date that it read last.
        save.start();
        EXPECT_GE(map(1).getSecondsLeft(), 600) << hour;
        engine::clock::advance(3600);
    }

    // This is reached even after a failed EXPECT_GE. An ASSERT_ in the loop would leave the test
    // with the zone still changed.
    previousZone ? setenv("TZ", previousZone->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(WorldRules, EachSectorCreditsItsRewardAsTheSpinStarts) {
    struct Case {
        int sectorId;
        const char* query;
        const char* expected;
    };
    // The order matters for item 2, which is also the ticket: of 8 tickets five spins leave 3,
    // sector 5 adds 5 to make 8, and the spins on sectors 7 and 6 leave 6. The coin reward is
    // credited fourfold here, 1000000000 * 4, while the last spin succeeds without changing coins
    // or gems.
    constexpr Case kCases[] = {
        {1, "SELECT Coin FROM Account", "4000000000.0"},
        {2, "SELECT Gem FROM Account", "3.0"},
        {3, "SELECT Quantity FROM Treasure", "2"},
        {4, "SELECT Quantity FROM CommonItem WHERE Id = 1", "4"},
        {5, "SELECT Quantity FROM CommonItem WHERE Id = 2", "8"},
        {7, "SELECT CAST(RemainingTime AS INTEGER), CAST(BaseTime AS INTEGER) FROM MerchandiseType", "1800,0"},
        {6, "SELECT Quantity FROM CommonItem WHERE Id = 2", "6"},
        {8, "SELECT Coin, Gem FROM Account", "4000000000.0,3.0"},
    };
    save.start();
    save.atWave(24).withCoins(0).withGems(0).withItem("CommonItem", 2, 8).start();
    for (const Case& spin : kCases) {
        rigWheel(spin.sectorId);
        ASSERT_TRUE(spinWheel(SpinPayment::Ticket));
        EXPECT_EQ(save.read(spin.query), spin.expected) << spin.sectorId;
    }
}

TEST_F(WorldRules, ASpinNeedsANewDayOrATicketAndAWheelWithSectors) {
    save.start();
    rigWheel(2);
    EXPECT_FALSE(spinWheel(SpinPayment::Ticket));
    EXPECT_TRUE(spinWheel(SpinPayment::Free));
    // From 12:00:00 this reaches 23:59:59, so one more second begins the new day, long before 24
    // hours have passed.
    engine::clock::advance(12 * 3600 - 1);
    EXPECT_FALSE(spinWheel(SpinPayment::Free));
    engine::clock::advance(1);
    game().luckyWheelRewards.clear();
    EXPECT_FALSE(spinWheel(SpinPayment::Free));
    // A spin refused for want of sectors does not use up the free one.
    EXPECT_TRUE(isFreeSpinReady());
}

TEST_F(WorldRules, AFailedWriteUndoesTheWholeAction) {
    save.withItem("CommonItem", 2, 1).start();
    win(1);
    win(2);
    rigWheel(3);
    const std::function<bool()> actions[] = {
        [] { return collectTaxes(readyCastles()); },
        [] { return win(3).blueprint != nullptr; },
        [] { return win(4).treasure != nullptr; },
        [] { return spinWheel(SpinPayment::Ticket).has_value(); },
        [] { return spinWheel(SpinPayment::Free).has_value(); },
    };
    for (const auto& action : actions) {
        const std::string before = save.dump();
        int write = 1;
        // Each pass lets a later write fail, until the action has none left to fail and succeeds.
        // An action of two writes fails with write at 1 and 2 and ends the loop at 3.
        for (save.failWrite(write); !action(); save.failWrite(++write)) {
            // An action refused for another reason would otherwise keep the loop going forever.
            ASSERT_TRUE(save.hasWriteFailed());
            EXPECT_EQ(save.dump(), before);
        }
        EXPECT_GT(write, 2);
        save.stopFailing();
    }
    // Despite the repeated tries each map counts one victory. The treasures are 1 from the dungeon
    // and 2 from each of the two spins.
    EXPECT_EQ(save.read("SELECT Level FROM Map"), "1;1;1;1");
    EXPECT_EQ(save.read("SELECT Quantity FROM Treasure"), "5");
}

} // namespace
} // namespace ferrowick::test
