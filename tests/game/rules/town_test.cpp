/*
 * Checks the rules for research, the merchant, skill points and tips against a design written for
 * them. The clock and the random rolls are process-wide and set by hand, so times and draws are
 * exact, and the fixture releases both at the end. Tests often call start a second time to read
 * the save back, which shows that a result was stored and not merely held in memory. The last test
 * takes the paid actions through a failure at each write.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/rules/merchant.h"
#include "game/rules/research.h"
#include "game/rules/skill_points.h"
#include "game/rules/tips.h"
#include "support/prepared_save.h"

namespace ferrowick::test {
namespace {

using Outcome = Research::Outcome;

// Goods 5, 6 and 7 point at things that do not exist: item 77 or type 77. The Nobody blueprint has
// no character and takes no time. The waves 30 and 31 lie on either side of the wave at which the
// fixture starts.
constexpr std::string_view kTownDesign = R"(
    INSERT INTO Character(Id, CharacterType, OriginType, IsBase, BaseCharacter) VALUES('Kettle', 2, 1, 1, 'Kettle');
    INSERT INTO Blueprint(Id, RequireGem, BoostUpGem, RequireTime) VALUES('Kettle', 5, 100, 3600), ('Nobody', 0, 9, 0);
    INSERT INTO Material(Id) VALUES(1), (2);
    INSERT INTO Research(BlueprintId, MaterialId, Quantity) VALUES('Kettle', 1, 4), ('Kettle', 2, 2);
    INSERT INTO SkillPoint(Id, MaxLevel, Wave) VALUES(1, 2, 1);
    INSERT INTO CommonItem(Id) VALUES(3);
    INSERT INTO MerchandiseType(Id) VALUES(1), (8), (9);
    INSERT INTO Merchandise(Id, Type, Price, EffectTime, IsUseAfterBuy, IsActiveInstant, WaveUnlock, ItemId, ItemQuantity)
    VALUES(1, 1, 10, 60, 0, 1, 30, 0, 5), (2, 1, 10, 3600, 1, 1, 31, 0, 0), (3, 8, 10, 100, 1, 0, 99, 0, 0),
          (4, 9, 10, 0, 1, 0, 1, 3, 5), (5, 9, 10, 0, 1, 0, 99, 77, 5), (6, 77, 10, 60, 1, 1, 99, 0, 0),
          (7, 77, 10, 0, 0, 0, 99, 0, 0);
    INSERT INTO Tip(Id, IsExternal, WaveUnlock) VALUES(1, 0, 1), (2, 0, 30), (3, 0, 31), (4, 1, 31);
)";

class WorldTownRules : public testing::Test {
protected:
    // The time is fixed before anything is started, so research begins at a known second.
    WorldTownRules() {
        engine::clock::set(1'623'758'400);
        save.atWave(30).withItem("Material", 1, 4).withItem("Material", 2, 3).withAccount("CurrentSkillPoint", 1);
        save.with("INSERT INTO Blueprint(Id, Status, StartTime) VALUES('Kettle', 0, ''), ('Nobody', 0, '')");
    }

    ~WorldTownRules() override {
        engine::clock::set(std::nullopt);
        engine::random::setScript({});
    }

    BrindorGame& startWithGems(int gems) { return save.withGems(gems).start(); }
    static Research research(std::string_view id = "Kettle") {
        return Research(*BrindorGame::instance().getBlueprint(id));
    }
    static MerchantOutcome buy(int id) { return buyFromMerchant(*BrindorGame::instance().getMerchandise(id)); }
    std::string savedGems() const { return save.read("SELECT CAST(Gem AS INTEGER) FROM Account"); }

    PreparedSave save{kTownDesign};
};

TEST_F(WorldTownRules, ResearchTakesMaterialsAndGemsOrNothing) {
    startWithGems(4);
    EXPECT_EQ(research().start(), Outcome::NoGems);
    // There are still only 4 gems, yet the materials are reported: they are checked first.
    save.withItem("Material", 1, 3).start();
    EXPECT_EQ(research().start(), Outcome::NoMaterials);
    EXPECT_EQ(savedGems(), "4");

    save.withItem("Material", 1, 4);
    startWithGems(5);
    EXPECT_EQ(research().start(), Outcome::Done);
    EXPECT_EQ(savedGems(), "0");
    // Four of 4 and two of 3 pieces are used.
    EXPECT_EQ(save.read("SELECT Quantity FROM Material ORDER BY Id"), "0;1");
    EXPECT_EQ(research().finishNow(), Outcome::NoGems);
    // The research is still running and there is no gem left to end it early, so there is nothing
    // to collect.
    EXPECT_EQ(research().collect(), Outcome::Failed);
}

TEST_F(WorldTownRules, TheTimeLeftAndItsPriceStayInBoundsHoweverTheClockIsSet) {
    startWithGems(5);
    ASSERT_EQ(research().start(), Outcome::Done);
    const std::time_t started = engine::clock::now();
    // The price is the 100 gems scaled by the time left and cut to a whole number: 2700 of 3600
    // seconds give 75, and 2699 give 74. A clock set back before the start counts as no time
    // passed, so neither figure exceeds its full value.
    const struct {
        std::time_t elapsed;
        std::time_t left;
        int price;
    } cases[] = {{-99'999, 3600, 100}, {900, 2700, 75}, {901, 2699, 74},
                 {3599, 1, 0},         {3600, 0, 0},    {5'000'000'000, 0, 0}};
    for (const auto& expected : cases) {
        engine::clock::set(started + expected.elapsed);
        // The game is loaded again under the new time, so the seconds left come from the stored
        // start time.
        save.start();
        EXPECT_EQ(research().secondsLeft(), expected.left) << expected.elapsed;
        EXPECT_EQ(research().finishPrice(), expected.price) << expected.elapsed;
        EXPECT_EQ(research().finishIfDue(), expected.left == 0) << expected.elapsed;
    }
}

TEST_F(WorldTownRules, ABlueprintWithoutTimeOrCharacterStillGoesThroughTheLab) {
    startWithGems(0);
    ASSERT_EQ(research("Nobody").start(), Outcome::Done);
    // A required time of zero must count as finished and not be divided by.
    EXPECT_EQ(research("Nobody").percentDone(), 100);
    // No time is left to buy off, so this succeeds with 0 gems although the blueprint lists a
    // price of 9.
    EXPECT_EQ(research("Nobody").finishNow(), Outcome::Done);
    EXPECT_EQ(research("Nobody").collect(), Outcome::Done);
    // Collecting closes Nobody, which leaves only the Kettle blueprint open.
    EXPECT_EQ(Research::listOpen().size(), 1u);
}

TEST_F(WorldTownRules, TheMerchantDeliversEachSortOfGood) {
    startWithGems(50);
    // Five goods at 10 gems use up all 50. Good 3 is bought twice to show that its times add up:
    // 100 + 100 = 200.
    for (const int id : {1, 2, 3, 3, 4})
        EXPECT_EQ(buy(id), MerchantOutcome::Bought);
    EXPECT_EQ(buy(1), MerchantOutcome::NoGems);

    BrindorGame& game = save.start();
    EXPECT_EQ(savedGems(), "0");
    // Good 1 is the only one kept in stock; the others take effect as they are bought and leave no
    // row.
    EXPECT_EQ(save.read("SELECT Id, Quantity FROM Merchandise"), "1,1");
    EXPECT_EQ(game.getCommonItem(3)->getQuantity(), 5);
    EXPECT_EQ(game.getMerchandiseType(1)->getRemainingTime(), 3600);
    EXPECT_TRUE(game.getMerchandiseType(1)->getIsActive());
    EXPECT_EQ(game.getMerchandiseType(8)->getBaseTime(), 200);
    // Good 3 is not marked as active at once, so its time is credited but does not start to run.
    EXPECT_FALSE(game.getMerchandiseType(8)->getIsActive());
}

TEST_F(WorldTownRules, TheMerchantChargesNothingForWhatHeCannotDeliverButStocksAnyGood) {
    BrindorGame& game = startWithGems(50);
    EXPECT_EQ(buy(5), MerchantOutcome::Undeliverable);
    EXPECT_EQ(buy(6), MerchantOutcome::Undeliverable);
    EXPECT_EQ(game.account.getGem(), 50);
    // Good 7 has the same unknown type as good 6, but it is only put in stock and needs no type
    // for that.
    EXPECT_EQ(buy(7), MerchantOutcome::Bought);
    EXPECT_EQ(savedGems(), "40");
    EXPECT_EQ(save.read("SELECT Quantity FROM Merchandise WHERE Id = 7"), "1");
}

TEST_F(WorldTownRules, TheWaveLimitsTheWholeShelfButNotOneBoostersGoods) {
    BrindorGame& game = save.start();
    // Good 1 unlocks exactly at wave 30 and is shown; good 2 waits for wave 31.
    EXPECT_THAT(goodsOnOffer(kAllGoods), testing::ElementsAre(game.getMerchandise(1), game.getMerchandise(4)));
    // Good 3 unlocks at wave 99, yet asking for its type lists it at wave 30.
    EXPECT_THAT(goodsOnOffer(8), testing::ElementsAre(game.getMerchandise(3)));
}

TEST_F(WorldTownRules, ANodeTakesOnePointALevelUpToItsMaximum) {
    EXPECT_EQ(learn(save.start().skillPoints.front()), LearningOutcome::Learned);
    // The node could still rise, but the only point went into its first level.
    EXPECT_EQ(learn(save.start().skillPoints.front()), LearningOutcome::NoPoint);
    SkillPointData& node = save.withAccount("CurrentSkillPoint", 2).start().skillPoints.front();
    EXPECT_EQ(learn(node), LearningOutcome::Learned);
    // The refused step keeps the point, so 1 of the 2 is left.
    EXPECT_EQ(learn(node), LearningOutcome::AtMaximum);
    EXPECT_EQ(save.read("SELECT SkillPoint.Level, CurrentSkillPoint FROM SkillPoint, Account"), "2,1");
}

TEST_F(WorldTownRules, TipsSuitTheWaveAndAnEmptyPoolGivesNone) {
    save.start();
    // The first roll picks the pool: up to 20 means external tips, and above that the game's own.
    // Cut to the size of the pool, 21 then selects the last tip that fits wave 30, which is 2. The
    // only external tip unlocks at wave 31, so a roll of 20 finds nothing to draw.
    int roll = 21;
    engine::random::setScript([&roll](int, int high) { return std::min(roll, high); });
    EXPECT_EQ(drawTip()->getId(), 2);
    roll = 20;
    EXPECT_EQ(drawTip(), nullptr);
}

TEST_F(WorldTownRules, EveryActionIsSavedWholeOrNotAtAll) {
    // The sum is exact: 5 to start, 100 to finish at once and 3 x 10 for the goods. Any gem lost
    // to a failed attempt would make a later action fail for good.
    BrindorGame& game = startWithGems(135);
    // The research steps must run in this order, as each needs the state that the one before it
    // leaves.
    const std::function<bool()> actions[] = {
        [] { return research().start() == Outcome::Done; },
        [] { return research().finishNow() == Outcome::Done; },
        [] { return research().collect() == Outcome::Done; },
        [] { return buy(1) == MerchantOutcome::Bought; },
        [] { return buy(2) == MerchantOutcome::Bought; },
        [] { return buy(4) == MerchantOutcome::Bought; },
        [&game] { return learn(game.skillPoints.front()) == LearningOutcome::Learned; },
    };
    for (const auto& action : actions) {
        const std::string before = save.dump();
        int write = 1;
        // An attempt that succeeds was not reached by the chosen failure, so the loop stops one
        // past the action's last write.
        for (save.failWrite(write); !action(); save.failWrite(++write)) {
            ASSERT_TRUE(save.hasWriteFailed());
            ASSERT_EQ(save.dump(), before);
        }
        save.stopFailing();
        // Reaching 3 proves that the action makes at least two writes, so there was a half-done
        // state to guard against.
        EXPECT_GT(write, 2);
    }
    EXPECT_EQ(savedGems(), "0");
    EXPECT_THAT(game.gadgets, testing::ElementsAre(game.getCharacterData("Kettle")));
    EXPECT_TRUE(save.start().getCharacterData("Kettle")->getIsBought());
}

} // namespace
} // namespace ferrowick::test
