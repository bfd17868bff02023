/*
 * Checks how the save is written as one JSON document and how it is restored from one.
 * fillEveryTable() derives recognisable values from a seed, so a test can write a document, refill
 * the save from another seed, restore, and compare dumps. Other tests pass handwritten documents
 * and look either at the resulting rows or for a dump unchanged by a refusal. A game loaded before
 * a restore can no longer save; the game has to be started again first.
 */
#include "game/cloud/cloud_document.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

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
        // Doubled braces are fmt's escape for single ones, so only the last pair is filled. `more`
        // must bring its own leading comma, as it follows the Deck array directly.
        return fmt::format(R"({{"Account":[{{}}],"Deck":[{{"Id":1}}]{}}})", more);
    }

    /// Leaves one row in every table, each column with a value of its own that starts from `seed`, and one that the
    /// game can use.
    void fillEveryTable(int seed) {
        for (const CloudTable& table : cloudTables()) {
            // Tables that a restore replaces get exactly one fresh row. The others keep the rows
            // they have, and their Id is left alone below.
            if (table.restore == CloudRestore::Replace)
                save.with(fmt::format("DELETE FROM {}", table.name))
                    .with(fmt::format("INSERT INTO {} DEFAULT VALUES", table.name));
            for (const CloudColumn& column : table.columns) {
                if (table.restore != CloudRestore::Replace && column.name == "Id")
                    continue;
                // Counting up per column gives neighbours different numbers, so values that end up
                // in the wrong column show in the dump.
                const std::int64_t number = ++seed;
                save.with(fmt::format("UPDATE {} SET {} = ?", table.name, column.name), {usableValue(column, number)});
            }
            // Overwrites the Level set in the loop, which could exceed what the design allows. The
            // remainder stays between 0 and the limit: with a limit of 5 and a seed of 104, 104 %
            // 6 gives 2.
            if (table.hasDesignedLevels)
                save.with(fmt::format("UPDATE {} SET Level = ? % (1 + ?)", table.name),
                          {++seed, designedLevelOf(table)});
        }
        // Comes last because the loop has given the deck a new Id, and the current deck must name
        // one that exists.
        save.with("UPDATE Account SET CurrentDeck = (SELECT Id FROM Deck)");
    }

    /// The most that the game data lets any row of the table reach.
    static int designedLevelOf(const CloudTable& table) {
        // Takes the smallest MaxLevel, so the level suits whichever row of the design the save's
        // row happens to name.
        const Rows rows = SQLiteManager::instance().query(
            Database::GameData, fmt::format("SELECT min(MaxLevel) AS Most FROM {}", table.name));
        return rows.at(0).get<int>("Most");
    }

    /// A value that depends on `number`: a row of the game data's for a column that names one.
    static SqlValue usableValue(const CloudColumn& column, std::int64_t number) {
        if (!column.names.empty()) {
            const Rows rows = SQLiteManager::instance().query(
                Database::GameData, fmt::format("SELECT Id FROM {} ORDER BY Id", column.names));
            // An empty table would make the remainder below divide by zero; the exception says
            // which design rows are needed.
            if (rows.empty())
                throw std::invalid_argument(fmt::format("The design has no {}", column.names));
            // The order by Id makes the choice repeatable: number 107 among 4 rows picks index 3.
            const std::string& id = rows[static_cast<std::size_t>(number) % rows.size()].getValueMember("Id");
            return column.type == CloudType::Text ? SqlValue(id) : SqlValue(std::stoi(id));
        }
        switch (column.type) {
        // The quotes and the accented letter put both the SQL and the JSON escaping to work.
        case CloudType::Text: return fmt::format("it's \"é\" {}", number);
        case CloudType::Bool: return number % 2;
        // A quarter is exact in binary, so the value comes back unchanged even through a float.
        case CloudType::Float: return static_cast<double>(number) + 0.25;
        // Adds 2^40, more than 32 bits hold, so a cut to int anywhere on the way would show.
        case CloudType::Int64: number += std::int64_t{1} << 40; break;
        case CloudType::Int: break;
        }
        if (column.least == std::numeric_limits<std::int64_t>::min())
            return number;
        // Keeps the value from `least` up to just below `most`: for 0 to 100, number 250 gives 50.
        // The cap of 2^50 leaves the large Int64 numbers whole and keeps the result of wide
        // columns moderate.
        return column.least + number % std::min(column.most - column.least, std::int64_t{1} << 50);
    }

    PreparedSave save{fmt::format("{}INSERT INTO Tutorial(Id) VALUES(1), (2);", kSmallDesign)};
    CapturedLog log;
};

TEST_F(SettingsCloudDocument, IsWrittenInItsFixedForm) {
    // The statements plant values that the document must write differently: 'abc' becomes 0, the
    // flag 2 becomes true, the infinite 9e999 becomes 0.0 and NULL becomes false. The 0.1 passes
    // through a float and comes out as 0.10000000149011612.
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

    // One unreadable table means no document at all, rather than one that lacks its rows.
    save.failStatements("FROM Treasure");
    EXPECT_EQ(writeCloudDocument(), std::nullopt);
}

TEST_F(SettingsCloudDocument, CarriesEveryColumnOfTheSaveButThoseOfTheDevice) {
    fillEveryTable(100);
    std::string leftOut;
    // Compares the columns that the database really has with those listed for the cloud, so a
    // column added to the schema alone turns up here. The tables were filled first because the
    // names are taken from a row.
    for (const CloudTable& table : cloudTables())
        if (table.restore != CloudRestore::Absent)
            for (const Field& field :
                 SQLiteManager::instance().querySingle(Database::Save, fmt::format("SELECT * FROM {}", table.name)))
                if (std::ranges::count(table.columns, field.name, &CloudColumn::name) == 0)
                    leftOut += field.name + " ";
    EXPECT_EQ(leftOut, "StartRecruitmentTime IsShowSkipWave ");

    const std::string uploaded = save.dump();
    const std::string document = writeCloudDocument().value();
    // Moves the cloud columns away from what was uploaded, so equal dumps can only come from the
    // restore.
    fillEveryTable(501);
    ASSERT_TRUE(restoreCloudDocument(document));
    EXPECT_EQ(save.dump(), uploaded);
}

TEST_F(SettingsCloudDocument, WhatADocumentLacksStartsAfresh) {
    save.atWave(40).withCoins(70).withItem("Treasure", 1, 2).withItem("Item", 1, 9);
    save.with("UPDATE Setting SET SoundVolume = 30");

    // The quest gives only its Id and gets the default index 1. The empty Setting array leaves the
    // volume at 30, and neither the number in place of NoelGift's rows nor the unknown key makes
    // the document invalid.
    ASSERT_TRUE(restoreCloudDocument(smallest(R"(,"Quest":[{"Id":4}],"Setting":[],"NoelGift":7,"Other":1)")));
    EXPECT_EQ(save.read("SELECT Coin, Wave, FameBeast FROM Account"), "0.0,1,Fame_Peasant");
    EXPECT_EQ(save.read("SELECT Id, QuestIndex FROM Quest"), "4,1");
    EXPECT_EQ(save.read("SELECT * FROM Treasure"), "");
    EXPECT_EQ(save.read("SELECT Quantity FROM Item"), "9");
    EXPECT_EQ(save.read("SELECT SoundVolume FROM Setting"), "30");
    EXPECT_EQ(save.read("SELECT count(*) FROM AutoConfig"), "1");

    save.start();
    // An empty AutoConfig array removes the row, whereas the document above, without that key,
    // left one in place.
    ASSERT_TRUE(restoreCloudDocument(smallest(R"(,"AutoConfig":[])")));
    EXPECT_EQ(save.read("SELECT count(*) FROM AutoConfig"), "0");
}

TEST_F(SettingsCloudDocument, ABadDocumentLeavesTheSaveAsItWas) {
    fillEveryTable(100);
    const std::string before = save.dump();
    const std::string good = writeCloudDocument().value();

    // Runs from text that does not parse, through missing, doubled or wrongly numbered rows, to
    // values that do not fit. CurrentDeck 2 names no deck in its document, Wave 5000000000 exceeds
    // 32 bits and 1e300 exceeds a float.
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
        smallest(R"(,"CharacterUnlock":[{"Id":"Hero_Knight","IsNew":"yes"}])"),
        smallest(R"(,"Map":[{"Id":null}])"),
        smallest(R"(,"MerchandiseType":[{"BaseTime":1e300}])"),
        smallest(R"(,"Treasure":[{"Id":1},{"Id":1}])"),
    };
    for (const std::string& document : documents) {
        EXPECT_FALSE(restoreCloudDocument(document)) << document;
        // The save was filled beforehand, so even a partial delete or write would change the dump.
        EXPECT_EQ(save.dump(), before) << document;
    }
}

TEST_F(SettingsCloudDocument, OnlyWhatTheGameCanUseIsRestored) {
    save.atWave(7).withCoins(1234);
    const std::string before = save.dump();

    // Each is well formed, and refused for one value.
    const std::string refused[] = {
        R"({"Account":[{"Gem":-100}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"Level":-3}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"Level":362}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"Wave":2147483647}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"RobotLevel":0}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"CurrentExp":-1}],"Deck":[{"Id":1}]})",
        R"({"Account":[{"FameBeast":"Hero_Nobody"}],"Deck":[{"Id":1}]})",
        smallest(R"(,"Character":[{"Id":"Hero_Knight","CurrentCharacter":"Hero_Knight","Level":2147483647}])"),
        smallest(R"(,"Character":[{"Id":"NoSuchHero","CurrentCharacter":"../../../etc/passwd"}])"),
        smallest(R"(,"Character":[{"Id":"Hero_Knight","CurrentCharacter":"../Hero_Knight"}])"),
        smallest(R"(,"Character":[{"CurrentCharacter":"Hero_Knight"}])"),
        smallest(R"(,"Material":[{"Id":1,"Quantity":-5}])"),
        smallest(R"(,"Material":[{"Id":99,"Quantity":5}])"),
        smallest(R"(,"CraftedEquipment":[{"Id":1,"EquipmentId":1,"CharacterId":"Hero_Nobody"}])"),
        smallest(R"(,"QuestCondition":[{"Id":1,"QuestId":1,"ConditionObject":"Hero_Knight,Hero_Nobody"}])"),
        smallest(R"(,"Setting":[{"SoundVolume":101}])"),
        smallest(R"(,"Map":[{"Id":1,"Level":-1}])"),
        smallest(R"(,"SkillPoint":[{"Id":1,"Level":6}])"),
    };
    // Several of these lie one past a limit that the accepted document below meets exactly:
    // account level 362 against 361, and skill point level 6 against 5.
    for (const std::string& document : refused) {
        EXPECT_FALSE(restoreCloudDocument(document)) << document;
        EXPECT_EQ(save.dump(), before) << document;
    }

    // A flag given as a number is false, and a balance beyond what the save holds exactly comes in as that most.
    ASSERT_TRUE(restoreCloudDocument(
        R"({"Account":[{"Coin":9223372036854775807,"Gem":5,"Level":361,"Wave":1000000}],"Deck":[{"Id":1}],)"
        R"("CharacterUnlock":[{"Id":"Hero_Knight","IsNew":1},{"Id":"Pet_Owl","IsNew":true}],)"
        R"("QuestCondition":[{"Id":1,"QuestId":1,"ConditionObject":"Hero_Knight,Pet_Owl"}],)"
        R"("SkillPoint":[{"Id":1,"Level":5}]})"));
    // The cast prints the coins as a plain integer, to match how kMostBalance is formatted; Gem,
    // without it, reads as 5.0.
    EXPECT_EQ(save.read("SELECT CAST(Coin AS INTEGER), Gem, Level, Wave FROM Account"),
              fmt::format("{},5.0,361,1000000", AccountData::kMostBalance));
    EXPECT_EQ(save.read("SELECT Id, IsNew FROM CharacterUnlock"), "Hero_Knight,0;Pet_Owl,1");
}

TEST_F(SettingsCloudDocument, ARestoreIsUndoneWhicheverWriteFails) {
    fillEveryTable(100);
    const std::string document = writeCloudDocument().value();
    fillEveryTable(501);
    const std::string before = save.dump();

    // Fails the first write, then the second, and so on, until a restore finishes before reaching
    // the chosen one. That covers each write without the test knowing how many there are.
    for (int write = 1;; ++write) {
        save.failWrite(write);
        const bool isRestored = restoreCloudDocument(document);
        // Exactly one of the two must hold: a success despite a failed write, or a refusal without
        // one, ends the test.
        ASSERT_NE(isRestored, save.hasWriteFailed()) << write;
        if (isRestored)
            break;
        // The rollback must be complete, which also gives the next round the same save to start
        // from.
        ASSERT_EQ(save.dump(), before) << write;
    }
}

TEST_F(SettingsCloudDocument, TheOldGameCannotWriteOverARestoredSave) {
    BrindorGame& old = save.atWave(9).start();
    const std::string document = writeCloudDocument().value();
    ASSERT_TRUE(restoreCloudDocument(document));

    // `old` was loaded before the restore, so its state no longer belongs to the save. The refused
    // write leaves wave 9 from the document in place, and the restarted game may save again.
    old.account.setWave(30);
    EXPECT_FALSE(old.saveAccount());
    BrindorGame& restarted = save.start();
    EXPECT_EQ(restarted.account.getWave(), 9);
    EXPECT_TRUE(restarted.saveAccount());
}

} // namespace
} // namespace ferrowick::test
