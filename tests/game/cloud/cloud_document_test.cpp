#include "game/cloud/cloud_document.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/brindor_game.h"
#include "game/cloud/cloud_tables.h"
#include "game/database/sqlite_manager.h"
#include "support/captured_log.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick::test {
namespace {

struct SettingsCloudDocument : testing::Test {
    /// A document that is valid but for what `more` adds.
    static std::string smallest(std::string_view more = {}) {
        return fmt::format(R"({{"Account":[{{}}],"Deck":[{{"Id":1}}]{}}})", more);
    }

    /// Leaves one row in every table, each column with a value of its own that starts from `seed`.
    void fillEveryTable(int seed) {
        for (const CloudTable& table : cloudTables()) {
            if (table.restore == CloudRestore::Replace)
                save.with(fmt::format("DELETE FROM {}", table.name))
                    .with(fmt::format("INSERT INTO {} DEFAULT VALUES", table.name));
            for (const CloudColumn& column : table.columns) {
                if (table.restore != CloudRestore::Replace && column.name == "Id")
                    continue;
                const int number = ++seed;
                const SqlValue value = column.type == CloudType::Text ? SqlValue(fmt::format("it's \"é\" {}", number))
                                       : column.type == CloudType::Bool  ? SqlValue(number % 2)
                                       : column.type == CloudType::Float ? SqlValue(number + 0.25)
                                       : column.type == CloudType::Int64 ? SqlValue(number + (std::int64_t{1} << 40))
                                                                         : SqlValue(number);
                save.with(fmt::format("UPDATE {} SET {} = ?", table.name, column.name), {value});
            }
        }
        save.with("UPDATE Account SET CurrentDeck = (SELECT Id FROM Deck)");
    }

    PreparedSave save{kSmallDesign};
    CapturedLog log;
};

TEST_F(SettingsCloudDocument, IsWrittenInItsFixedForm) {
    save.with("DELETE FROM Deck WHERE Id > 1")
        .with(R"(UPDATE Deck SET Name = 'a"é')")
        .with("UPDATE Account SET Coin = 1e15, Gem = 'abc', CurrentExp = 5000000000")
        .with("UPDATE Setting SET IsX2Speed = 2")
        .with("INSERT INTO MerchandiseType VALUES(3, 0.1, 9e999, NULL)");

    EXPECT_EQ(writeCloudDocument(),
              R"({"Account":[{"Id":1,"Coin":1000000000000000,"Gem":0,"Level":1,"Wave":1,"CurrentExp":5000000000,)"
              R"("RobotLevel":1,"ArcherLevel":1,"CurrentFamePoint":0,"Fame":1,"CurrentSkillPoint":0,"CurrentDeck":1,)"
              R"("IsUnlockedFame":false,"IsAlreadyInitital":false,"CurrentIndexEntryQuest":0,)"
              R"("FameBeast":"Fame_Peasant","FameBeastLevel":1,"ClaimRewardTime":"","IsRatedGame":false,)"
              R"("NumberDenyRateGame":0,"BonusDailyRewardTime":""}],"AutoConfig":[{"Id":1,"IsSkipWave":true,)"
              R"("IsUseSkill":true,"IsUseSkillBetter":true,"IsCollectMaterial":true}],"Billet":[],"Blueprint":[],)"
              R"("Character":[],"CharacterUnlock":[],"CommonItem":[],"CraftedEquipment":[],)"
              R"("CraftedEquipmentAbility":[],"Deck":[{"Id":1,"Name":"a\"é"}],"DeckCharacter":[],"Map":[],)"
              R"("Material":[],"Merchandise":[],"MerchandiseType":[{"Id":3,"RemainingTime":0.10000000149011612,)"
              R"("BaseTime":0.0,"IsActive":false}],"NoelEvent":[],"NoelGift":[],"NoelMaterial":[],"Quest":[],)"
              R"("QuestCondition":[],"Setting":[{"Id":1,"SoundVolume":100,"MusicVolume":100,"IsX2Speed":true,)"
              R"("Language":-1}],"SkillPoint":[],"Treasure":[],"Tutorial":[]})");

    save.failStatements("FROM Treasure");
    EXPECT_EQ(writeCloudDocument(), std::nullopt);
}

TEST_F(SettingsCloudDocument, CarriesEveryColumnOfTheSaveButThoseOfTheDevice) {
    fillEveryTable(100);
    std::string leftOut;
    for (const CloudTable& table : cloudTables())
        if (table.restore != CloudRestore::Absent)
            for (const Field& field :
                 SQLiteManager::instance().querySingle(Database::Save, fmt::format("SELECT * FROM {}", table.name)))
                if (std::ranges::count(table.columns, field.name, &CloudColumn::name) == 0)
                    leftOut += field.name + " ";
    EXPECT_EQ(leftOut, "StartRecruitmentTime IsShowSkipWave ");

    const std::string uploaded = save.dump();
    const std::string document = writeCloudDocument().value();
    fillEveryTable(501);
    ASSERT_TRUE(restoreCloudDocument(document));
    EXPECT_EQ(save.dump(), uploaded);
}

TEST_F(SettingsCloudDocument, WhatADocumentLacksStartsAfresh) {
    save.atWave(40).withCoins(70).withItem("Treasure", 1, 2).withItem("Item", 1, 9);
    save.with("UPDATE Setting SET SoundVolume = 30");

    ASSERT_TRUE(restoreCloudDocument(smallest(R"(,"Quest":[{"Id":4}],"Setting":[],"NoelGift":7,"Other":1)")));
    EXPECT_EQ(save.read("SELECT Coin, Wave, FameBeast FROM Account"), "0.0,1,Fame_Peasant");
    EXPECT_EQ(save.read("SELECT Id, QuestIndex FROM Quest"), "4,1");
    EXPECT_EQ(save.read("SELECT * FROM Treasure"), "");
    EXPECT_EQ(save.read("SELECT Quantity FROM Item"), "9");
    EXPECT_EQ(save.read("SELECT SoundVolume FROM Setting"), "30");
    EXPECT_EQ(save.read("SELECT count(*) FROM AutoConfig"), "1");

    save.start();
    ASSERT_TRUE(restoreCloudDocument(smallest(R"(,"AutoConfig":[])")));
    EXPECT_EQ(save.read("SELECT count(*) FROM AutoConfig"), "0");
}

TEST_F(SettingsCloudDocument, ABadDocumentLeavesTheSaveAsItWas) {
    fillEveryTable(100);
    const std::string before = save.dump();
    const std::string good = writeCloudDocument().value();

    const std::string documents[] = {
        "",
        "{}",
        "[1]",
        good.substr(0, good.size() / 2),
        R"({"Account":[],"Deck":[{"Id":1}]})",
        R"({"Account":[{"Id":2}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"Id":1},{"Id":1}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"CurrentDeck":2}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"Coin":"many"}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"Wave":5000000000}],"Deck":[{"Id":1}]})",
        smallest(R"(,"Billet":{})"),
        smallest(R"(,"Billet":[3])"),
        smallest(R"(,"Character":[{"Id":7}])"),
        smallest(R"(,"CharacterUnlock":[{"Id":"a","IsNew":1}])"),
        smallest(R"(,"Map":[{"Id":null}])"),
        smallest(R"(,"MerchandiseType":[{"BaseTime":1e300}])"),
        smallest(R"(,"Treasure":[{"Id":1},{"Id":1}])"),
    };
    for (const std::string& document : documents) {
        EXPECT_FALSE(restoreCloudDocument(document)) << document;
        EXPECT_EQ(save.dump(), before) << document;
    }
}

TEST_F(SettingsCloudDocument, ARestoreIsUndoneWhicheverWriteFails) {
    fillEveryTable(100);
    const std::string document = writeCloudDocument().value();
    fillEveryTable(501);
    const std::string before = save.dump();

    for (int write = 1;; ++write) {
        save.failWrite(write);
        const bool isRestored = restoreCloudDocument(document);
        ASSERT_NE(isRestored, save.hasWriteFailed()) << write;
        if (isRestored)
            break;
        ASSERT_EQ(save.dump(), before) << write;
    }
}

TEST_F(SettingsCloudDocument, TheOldGameCannotWriteOverARestoredSave) {
    BrindorGame& old = save.atWave(9).start();
    const std::string document = writeCloudDocument().value();
    ASSERT_TRUE(restoreCloudDocument(document));

    old.account.setWave(30);
    EXPECT_FALSE(old.saveAccount());
    BrindorGame& restarted = save.start();
    EXPECT_EQ(restarted.account.getWave(), 9);
    EXPECT_TRUE(restarted.saveAccount());
}

} // namespace
} // namespace ferrowick::test
