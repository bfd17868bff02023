/*
 * Runs the rules for crafting, strengthening, fusing, dismantling, selling, chests, boosters and
 * quest claims on a small game. Each test starts from the same belongings, fixes the random rolls
 * where the result depends on them, performs an action and then reads the save to see what was
 * spent and gained. The roll script is shared by the whole process, so the fixture clears it at
 * the end. The last test fails the writes of each action one after another to show that an action
 * is stored completely or not at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/quests/quest_manager.h"
#include "game/rules/chests.h"
#include "game/rules/fame.h"
#include "game/rules/forge.h"
#include "game/rules/stock.h"
#include "support/fake_host.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

// The figures are chosen so that results can be worked out by hand. Common item 1 is the key for
// chests, item 2 adds 50 luck, and items 11 to 15 are the power stones of levels 1 to 5. Billet 1
// yields equipment 1, 2 or 3 with weights 30, 50 and 20. Equipment 1 needs 100 power at level 1,
// 120 at level 2 and 150 at level 3, as its step of 20 grows by 10.
constexpr const char* kDesign = R"sql(
DELETE FROM CommonItem; DELETE FROM Equipment; DELETE FROM EquipmentAbility; DELETE FROM BilletEquipment;
DELETE FROM TreasureReward;
INSERT INTO CommonItem(Id, Type, Level, Power) VALUES
    (1, 1, 0, 0), (2, 3, 1, 50), (11, 4, 1, 10), (12, 4, 2, 40), (13, 4, 3, 200), (14, 4, 4, 500), (15, 4, 5, 2000);
INSERT INTO Equipment(Id, Quality, RequirePower, RequirePowerPerLevel, RequirePowerAcceleration, RequireGold, SellCoin)
    VALUES(1, 1, 100, 20, 10, 3, 70), (2, 4, 1000, 250, 0, 1, 0), (3, 2, 0, 0, 0, 0, 0);
INSERT INTO EquipmentAbility(Id, Line, IsOnlyWeapon, MinValue, MaxValue) VALUES
    (1, 1, 1, 10, 20), (2, 1, 0, 10, 20), (3, 2, 0, 10, 20), (4, 4, 0, 10, 20);
INSERT INTO BilletEquipment VALUES(1, 1, 30), (1, 2, 50), (1, 3, 20);
UPDATE Billet SET RequireGem = 2, Quality = 1;
UPDATE Material SET SellCoin = 2000000000;
UPDATE Merchandise SET EffectTime = 60, IsActiveInstant = 1;
INSERT INTO Merchandise(Id, Type, StayIndex) VALUES(3, 99, 3);
UPDATE Treasure SET KeyRequire = 3;
INSERT INTO Reward(Id, Type) VALUES(4, 8), (5, 5);
INSERT INTO TreasureReward VALUES
    (1, 1, 100, 100, 0, 1), (1, 3, 40, 40, 1, 1000), (1, 4, 2, 2, 2, 1000), (1, 5, 1, 1, 3, 1000);
)sql";

/// A player with a little of everything, among it a level 2 item that the knight wears.
struct EquipmentRules : testing::Test {
    EquipmentRules() {
        save.atWave(37).withCoins(1000).withGems(3).withAccount("CurrentFamePoint", 90).owning("Hero_Knight");
        save.withItem("Billet", 1, 1).withItem("Material", 2, 5).withItem("Treasure", 1, 2);
        save.withItem("Merchandise", 2, 1).withItem("Merchandise", 3, 1).withItem("CommonItem", 1, 5);
        for (const int id : {2, 11, 12, 15})
            save.withItem("CommonItem", id, 3);
        save.with(
            "INSERT INTO CraftedEquipment(Id, EquipmentId, BilletId, Level, CharacterId, TrayIndex) "
            "VALUES(1, 1, 1, 2, 'Hero_Knight', 1)");
        // The entry quests are made by the running game, so the save has to be started first.
        save.start();
        QuestManager::instance().createEntryQuests();
    }
    // Without this a fixed roll would carry over into the tests that follow.
    ~EquipmentRules() override { engine::random::setScript({}); }

    static BrindorGame& game() { return BrindorGame::instance(); }
    static CraftedEquipmentData& item() { return *game().craftedEquipments.front(); }

    static LaidStones laid(int id, int count) {
        LaidStones stones;
        for (int i = 0; i < count; ++i)
            stones.lay(*game().getCommonItem(id));
        return stones;
    }

    // Clamping keeps the fixed roll inside whatever range is asked for: 31 stays 31 in 1 to 100
    // but becomes 20 in 10 to 20.
    static void alwaysRoll(int roll) {
        engine::random::setScript([roll](int low, int high) { return std::clamp(roll, low, high); });
    }

    // The quest is saved at once, so a dump taken later already holds the completed state and
    // shows only what the claim itself changes.
    static void completeQuest(int slot, int famePoints) {
        QuestData& quest = *QuestManager::instance().getQuest(slot);
        quest.setIsComplete(true);
        quest.setFamePoint(famePoints);
        QuestManager::instance().saveQuest();
    }

    // Returned as text, so a test can join several quantities and compare them in one go.
    std::string stock(const std::string& table, int id) const {
        return save.read("SELECT Quantity FROM " + table + " WHERE Id = " + std::to_string(id));
    }

    test::PreparedSave save{std::string(test::kSmallDesign) + kDesign};
    test::FakeHost host;
};

TEST_F(EquipmentRules, LuckMovesARollFromTheLowerHalfOfItsRangeToTheTop) {
    for (int i = 0; i < 200; ++i) {
        // With no luck a value lies between 10 and 14.5, and with 100 luck between 19 and 20; the
        // extra 0.001 allows for float error.
        EXPECT_NEAR(getPowerValue(10, 20, 0), 12.25f, 2.251f);
        EXPECT_NEAR(getPowerValue(10, 20, 100), 19.5f, 0.501f);
    }
    // The result is cut to one decimal, not rounded, or 3.99 would come out as 4.
    EXPECT_FLOAT_EQ(getPowerValue(3.99f, 3.99f, 0), 3.9f);
}

TEST_F(EquipmentRules, CraftingPaysOnceAndLeavesOutALineThatNoAbilityFits) {
    // A roll of 31 is just past the weight of 30 for equipment 1, so the billet yields equipment
    // 2.
    alwaysRoll(31);
    // Two stones of 50 make 100 luck, which is why the value checked below is at least 19.
    LaidStones luck = laid(2, 2);
    const CraftResult result = craft(*game().getBillet(1), luck);
    ASSERT_EQ(result.outcome, ForgeOutcome::Success);
    EXPECT_EQ(result.item->getEquipmentId(), 2);
    EXPECT_GE(result.item->abilities.front().getValue(), 19);
    // Of the two abilities for odd lines one is for weapons, and the other is taken by line 1.
    EXPECT_EQ(save.read("SELECT LineIndex, EquipmentAbilityId FROM CraftedEquipmentAbility"), "1,2;2,3;4,4");
    EXPECT_EQ(save.read("SELECT Gem FROM Account"), "1.0");
    // The billet goes from 1 to 0, the material from 5 to 1 and the luck stone from 3 to 1.
    EXPECT_EQ(stock("Billet", 1) + stock("Material", 2) + stock("CommonItem", 2), "011");
    EXPECT_EQ(luck.count(), 0);
}

TEST_F(EquipmentRules, RefusedWorkSpendsNothingAndLeavesTheStonesLaid) {
    const std::string before = save.dump();
    BilletData& billet = *game().getBillet(1);
    LaidStones none;
    LaidStones stones = laid(15, 2);
    EXPECT_EQ(strengthen(item(), none), ForgeOutcome::NoStones);
    EXPECT_EQ(upgradeStones(stones), ForgeOutcome::Failed);
    // Level 2 costs 120 power x 3 = 360 coins, so this is one coin short.
    game().account.setCoin(359);
    EXPECT_EQ(strengthen(item(), stones), ForgeOutcome::NoCoins);
    // The shortages pile up from here, and each new one is reported ahead of those before it. This
    // fixes the order of the checks in craft: materials, then gems, then the billet itself. The
    // setters change memory only, so the dump can still equal the first one.
    billet.setQuantity(0);
    EXPECT_EQ(craft(billet, stones).outcome, ForgeOutcome::Failed);
    game().account.setGem(1);
    EXPECT_EQ(craft(billet, stones).outcome, ForgeOutcome::NoGems);
    game().getMaterial(2)->setQuantity(3);
    EXPECT_EQ(craft(billet, stones).outcome, ForgeOutcome::NoMaterials);
    EXPECT_FALSE(sell(item()));
    EXPECT_FALSE(useBooster(*game().getMerchandise(3)));
    EXPECT_FALSE(claimQuest(1));
    EXPECT_EQ(stones.count(), 2);
    EXPECT_EQ(save.dump(), before);
}

TEST_F(EquipmentRules, StrengtheningCostsTheSameWhetherOrNotTheRollIsWithinTheChance) {
    // Three stones of 10 against 120 power give a chance of 25, so 26 just misses and 25 just
    // succeeds. The miss goes first because it leaves the level, and with it the price, unchanged:
    // 1000 - 2 x 360 = 280.
    for (const int roll : {26, 25}) {
        alwaysRoll(roll);
        game().getCommonItem(11)->setQuantity(3);
        LaidStones stones = laid(11, 3);
        EXPECT_EQ(strengthen(item(), stones), roll == 25 ? ForgeOutcome::Success : ForgeOutcome::Miss);
        EXPECT_EQ(stock("CommonItem", 11), "0");
    }
    EXPECT_EQ(save.read("SELECT Coin, CraftedEquipment.Level FROM Account, CraftedEquipment"), "280.0,3");
    // The item is now at level 3, where 150 power x 3 makes 450.
    EXPECT_EQ(strengtheningCost(item()), 450);
    // Equipment 3 needs no power at all; the chance is then 100 and must not come from a division
    // by zero.
    item().setEquipmentData(game().getEquipment(3));
    EXPECT_EQ(strengtheningChance(item(), 1), 100);
}

TEST_F(EquipmentRules, StonesFuseIntoTheLevelAboveTheHighestThatIsLaid) {
    // The same roll of 88 is good enough for a level 2 stone but misses for level 3, so the chance
    // falls as the level rises.
    alwaysRoll(88);
    LaidStones stones = laid(11, 3);
    EXPECT_EQ(upgradeStones(stones), ForgeOutcome::Success);
    EXPECT_EQ(stock("CommonItem", 11) + stock("CommonItem", 12), "04");
    stones = laid(12, 3);
    EXPECT_EQ(upgradeTargetOf(stones)->getLevel(), 3);
    EXPECT_EQ(upgradeStones(stones), ForgeOutcome::Miss);
    // A miss uses up the stones too: 3 were in stock, 1 was won and 3 are gone.
    EXPECT_EQ(stock("CommonItem", 12), "1");
}

TEST_F(EquipmentRules, DismantlingTakesTheItemOffItsWearerAndRefundsTwoKindsOfStone) {
    // Equipment 2 at level 2 needs 1000 + 250 = 1250 power, and the refund is worked out from
    // that.
    item().setEquipmentData(game().getEquipment(2));
    ASSERT_TRUE(dismantle(item()));
    // A fifth of 1250 is one stone of 200 and one of 40; the 10 that remain are lost.
    EXPECT_EQ(stock("CommonItem", 13) + stock("CommonItem", 12) + stock("CommonItem", 11), "143");
    EXPECT_EQ(stock("Material", 2), "6");
    EXPECT_TRUE(game().getCharacterData("Hero_Knight")->craftedEquipments.empty());
}

TEST_F(EquipmentRules, ASaleIsWorkedOutIn64Bits) {
    // Five pieces at 2,000,000,000 bring 10,000,000,000 coins on top of the 1000 held, far beyond
    // 32 bits.
    ASSERT_TRUE(sell(*game().getMaterial(2)));
    EXPECT_EQ(save.read("SELECT Coin FROM Account"), "10000001000.0");
    EXPECT_EQ(stock("Material", 2), "0");
}

TEST_F(EquipmentRules, AChestCreditsAllItsPrizesAsItTakesItsKeys) {
    const OpenedChest opened = openChest(*game().getTreasure(1));
    EXPECT_EQ(opened.prizes.size(), 3u);
    EXPECT_EQ(save.read("SELECT Coin, Fame, CurrentFamePoint, FameBeast FROM Account"), "1700.0,2,0,Fame_Ram");
    // One of 2 chests is used, 3 of 5 keys are taken, and the billet prize adds 2 to the 1 in
    // stock. The 2 keys left are too few for another chest.
    EXPECT_EQ(stock("Treasure", 1) + stock("CommonItem", 1) + stock("Billet", 1), "123");
    EXPECT_EQ(openChest(*game().getTreasure(1)).outcome, ChestOutcome::NoKeys);
}

TEST_F(EquipmentRules, AChestDrawsNoAmountForAPrizeWhoseItemIsMissingUnlessItIsAChest) {
    std::vector<int> amounts;
    engine::random::setScript([&](int low, int high) {
        // Each prize below has a fixed amount, so a draw whose bounds are equal is the draw of an
        // amount. Other draws are answered with their lowest value and not recorded.
        if (low == high)
            amounts.push_back(low);
        return low;
    });
    std::vector<RewardData>& rewards = game().getTreasure(1)->rewards;
    rewards.clear();
    const RewardType missing[] = {RewardType::Merchandise, RewardType::ChestItem, RewardType::BilletQuality3,
                                  RewardType::Treasure};
    for (const RewardType type : missing) {
        // The reference is used only until the next emplace_back, which may move the vector's
        // elements.
        RewardData& reward = rewards.emplace_back();
        reward.setRewardType(type);
        // The amount equals the number of the reward type, so a recorded amount tells which prize
        // it was drawn for.
        reward.setFixedValue(static_cast<int>(type));
        reward.setIdMerchandise(99);
        reward.setIdCommonItem(99);
        reward.setIdTreasure(99);
        reward.setRewardIndex(static_cast<int>(rewards.size()));
        reward.setWeight(1000);
    }
    EXPECT_TRUE(openChest(*game().getTreasure(1)).prizes.empty());
    EXPECT_EQ(amounts, std::vector<int>{static_cast<int>(RewardType::Treasure)});
}

TEST_F(EquipmentRules, TheBoosterDoublesFameAndTheTopRankEarnsOnlyCoins) {
    ASSERT_TRUE(useBooster(*game().getMerchandise(2)));
    // The booster doubles the 5 points, and 90 + 5 + 5 = 100 completes the rank. The second claim
    // then adds coins but leaves the points at 0.
    completeQuest(1, 5);
    const auto claim = claimQuest(1);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->bonusFame, 5);
    EXPECT_TRUE(claim->completesRank);
    EXPECT_EQ(host.callsOf("logEvent").size(), 2u);

    completeQuest(2, 5);
    EXPECT_FALSE(claimQuest(2)->completesRank);
    EXPECT_EQ(save.read("SELECT Coin, Fame, CurrentFamePoint FROM Account"), "1200.0,2,0");
}

TEST_F(EquipmentRules, WithNoQuestLeftToDrawASkipIsFreeAndAClaimEmptiesTheSlot) {
    game().account.setWave(20);
    // One quest can still be drawn at wave 20, so this skip costs a gem. The next finds none and
    // fails without charge, which leaves 2 of the 3 gems.
    EXPECT_EQ(skipQuest(1), SkipOutcome::Skipped);
    EXPECT_EQ(skipQuest(1), SkipOutcome::Failed);
    EXPECT_EQ(game().account.getGem(), 2);
    completeQuest(2, 1);
    EXPECT_TRUE(claimQuest(2));
    EXPECT_FALSE(claimQuest(2));
    EXPECT_FALSE(refillQuestSlot(2));
    game().account.setGem(0);
    // Nothing could be drawn here either, yet the missing gem is what gets reported: it is checked
    // first.
    EXPECT_EQ(skipQuest(1), SkipOutcome::NoGems);
    game().account.setWave(37);
    EXPECT_TRUE(refillQuestSlot(2));
    // The slot was filled by the call before, and a filled slot is not drawn again.
    EXPECT_FALSE(refillQuestSlot(2));
}

TEST_F(EquipmentRules, AnActionIsSavedWholeOrNotAtAll) {
    alwaysRoll(1);
    completeQuest(1, 50);
    // Each attempt lays its own stone, so a failed attempt leaves nothing behind for the next.
    const auto withStones = [](int id, auto work) {
        LaidStones stones = laid(id, 1);
        work(stones);
    };
    // The order matters: craft supplies a second item, which sell finds after dismantle has used
    // up the worn one.
    const std::function<void()> actions[] = {
        [&] { withStones(2, [](LaidStones& stones) { craft(*game().getBillet(1), stones); }); },
        [&] { withStones(11, [](LaidStones& stones) { strengthen(item(), stones); }); },
        [&] { withStones(11, upgradeStones); },
        [] { dismantle(item()); },
        [] { sell(item()); },
        [] { sell(*game().getMaterial(2)); },
        [] { useBooster(*game().getMerchandise(2)); },
        [] { claimQuest(1); },
        [] { skipQuest(2); },
        [] { openChest(*game().getTreasure(1)); },
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(&action - actions);
        const std::string before = save.dump();
        const std::int64_t coins = game().account.getCoin();
        // The first write is made to fail, then the second, and so on until the action finishes
        // before reaching the chosen one. An action of three writes is thus broken three times and
        // goes through on the fourth attempt.
        for (int write = 1;; ++write) {
            save.failWrite(write);
            action();
            if (!save.hasWriteFailed())
                break;
            ASSERT_EQ(save.dump(), before) << write;
            // The coins in memory have to be put back as well, not only the rows.
            ASSERT_EQ(game().account.getCoin(), coins) << write;
        }
        save.stopFailing();
        EXPECT_NE(save.dump(), before);
    }
}

} // namespace
} // namespace ferrowick
