/*
 * Checks the game's real design data instead of the small test design. One test looks for rows and
 * expected columns in the listed tables, the other starts a game at wave 25 and exercises its
 * deck, shop and quests.
 */
#include "support/design_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/brindor_game.h"
#include "game/database/sqlite_manager.h"
#include "game/quests/quest_manager.h"
#include "support/prepared_save.h"

namespace ferrowick {
namespace {

TEST(GameShippedTables, HaveRowsAndEveryColumnThatTheGameReads) {
    const test::PreparedSave save;
    for (const test::DesignTable& table : test::designTables()) {
        const Rows rows =
            SQLiteManager::instance().query(Database::GameData, "SELECT * FROM " + std::string(table.name));
        // Stops the test here, because the loop below reads the first row.
        ASSERT_FALSE(rows.empty()) << table.name;
        for (const std::string_view column : table.columns)
            EXPECT_TRUE(rows.front().isHasMember(column)) << table.name << "." << column;
    }
}

TEST(GameShippedTables, GiveANewPlayerADeckAShopAndQuestsThatNeverRunOut) {
    test::PreparedSave save;
    BrindorGame& game = save.atWave(25).start();
    EXPECT_EQ(game.currentDeck->members.size(), 2u);
    EXPECT_EQ(game.fameBeasts.at(0)->getId(), game.account.getFameBeast());
    // Starting the game has already unlocked what wave 25 allows, so nothing is left to announce.
    EXPECT_EQ(game.checkUnlockCharacter(), nullptr);
    for (const PackType type : {PackType::Coin, PackType::Gem}) {
        for (int index = 1; index <= kPacksPerType; ++index)
            EXPECT_GT(game.getPackAmount({type, index}), 0);
    }

    QuestManager& quests = QuestManager::instance();
    quests.createEntryQuests();
    // Walks round the slots, checking each quest's text before replacing it. A percent sign left
    // in the text fails the test.
    for (int draw = 0; draw < 60; ++draw) {
        const int slot = 1 + draw % QuestManager::kSlotCount;
        EXPECT_THAT(quests.getQuest(slot)->getDescriptionXML(),
                    testing::AllOf(testing::HasSubstr("<font"), testing::Not(testing::HasSubstr("%"))));
        ASSERT_TRUE(quests.createNewQuest(slot));
    }
}

} // namespace
} // namespace ferrowick
