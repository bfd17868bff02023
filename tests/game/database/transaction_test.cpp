/*
 * Checks that a transaction keeps the save file and the game's memory in step when something
 * fails. One large action is run again and again with a different write failing, and both sides
 * are compared with their state before it. Further tests cover scopes left without a commit and a
 * rollback that cannot read the save.
 */
#include "game/database/transaction.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/brindor_game.h"
#include "game/quests/quest_manager.h"
#include "support/captured_log.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameTransaction : public testing::Test {
protected:
    /// An action that touches every kind of progress.
    bool spendOnEverything() {
        Transaction action;
        game.account.addCoin(-400);
        game.account.setRobotLevel(10);
        game.updateRobotHeightLevel();
        game.saveAccount();

        game.getMaterial(1)->setQuantity(5);
        game.updateMaterial(*game.getMaterial(1));

        BlueprintData& blueprint = *game.getBlueprint("Gadget_Coil");
        blueprint.setIsCollected(true);
        blueprint.setStatus(BlueprintStatus::Taken);
        game.insertBlueprint(blueprint);
        game.addResearchCharacter(*blueprint.characterData);
        game.insertDeckCharacter(CharacterType::Gadget, "Gadget_Coil", 1);

        game.deleteCraftedEquipment(*game.craftedEquipments.front());
        QuestManager::instance().createNewQuest(1);
        return action.commit();
    }

    // Sums up in one line the values that spendOnEverything changes, so a single comparison shows
    // whether memory was put back.
    std::string memory() {
        const CharacterData& knight = *game.getCharacterData("Hero_Knight");
        return fmt::format("{} {} {} {} {} {} {} {} {}", game.account.getCoin(), game.robotHeightLevel,
                           game.getMaterial(1)->getQuantity(), game.getBlueprint("Gadget_Coil")->getIsCollected(),
                           game.gadgets.size(), game.currentDeck->members.size(), game.craftedEquipments.size(),
                           knight.craftedEquipments.size(), QuestManager::instance().getQuest(1)->getId());
    }

    test::PreparedSave save{test::kSmallDesign};
    test::CapturedLog log;
    // Declared after save because its initializer uses it.
    BrindorGame& game =
        save.withCoins(1000).with("INSERT INTO CraftedEquipment(Id, CharacterId) VALUES(1, 'Hero_Knight')").start();
};

TEST_F(GameTransaction, WhicheverWriteFailsSaveAndMemoryStayAsTheyWere) {
    QuestManager::instance().createEntryQuests();
    const std::string savedBefore = save.dump();
    const CraftedEquipmentData* item = game.craftedEquipments.front();

    std::size_t failures = 0;
    // Fails write 1, then write 2 and so on, until the action has fewer writes than the number
    // armed and commits.
    for (save.failWrite(1); !spendOnEverything(); save.failWrite(static_cast<int>(failures) + 1)) {
        ASSERT_TRUE(save.hasWriteFailed());
        ASSERT_EQ(save.dump(), savedBefore);
        ASSERT_EQ(memory(), "1000 1 0 false 2 2 1 1 1");
        ASSERT_EQ(game.craftedEquipments.front(), item);
        // The increment here also moves the loop to the next write, and each failed round must add
        // exactly one notice.
        ASSERT_EQ(save.notices(), std::vector<std::string>(++failures, "Failed"));
    }

    EXPECT_GT(failures, 10u);
    EXPECT_FALSE(save.hasWriteFailed());
    EXPECT_EQ(memory(), "600 2 5 true 3 3 0 0 4");
}

TEST_F(GameTransaction, LeavingEarlyUndoesWritesAndIsFreeWithoutAny) {
    game.account.addCoin(7);
    { const Transaction cannotAfford; }
    // The scope wrote nothing, so leaving it costs nothing: even the unsaved 7 coins remain.
    EXPECT_EQ(game.account.getCoin(), 1007);
    EXPECT_THAT(save.notices(), IsEmpty());

    Transaction outer;
    {
        const Transaction abandoned;
        game.saveAccount();
    }
    // The inner scope wrote and left without a commit, so the outer one fails as well. Memory
    // returns to the saved 1000, which drops the unsaved 7.
    EXPECT_FALSE(outer.commit());
    EXPECT_EQ(game.account.getCoin(), 1000);
    EXPECT_THAT(save.notices(), ElementsAre("Failed"));
}

TEST_F(GameTransaction, MemoryThatCouldNotBePutBackIsNeverSaved) {
    const auto pay = [&] {
        Transaction action;
        game.account.addCoin(-400);
        game.saveAccount();
        return action.commit();
    };
    // Statements on Account fail for the write and for the reading back, so memory is left out of
    // step with the save.
    save.failStatements("Account");
    EXPECT_FALSE(pay());
    save.stopFailing();

    EXPECT_FALSE(game.saveAccount());
    // This attempt still fails; the next one starts from the saved 1000 and pays 400 once.
    EXPECT_FALSE(pay());
    EXPECT_TRUE(pay());
    EXPECT_EQ(save.read("SELECT Coin FROM Account"), "600.0");
}

} // namespace
} // namespace ferrowick
