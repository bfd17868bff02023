/*
 * Checks that the database layer binds values, returns them as text, reports failures and nests
 * transactions. The tests run against a small table in a prepared save, writing through writeSave
 * and reading back through the save or the manager.
 */
#include "game/database/sqlite_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/database/tables.h"
#include "support/captured_log.h"
#include "support/prepared_save.h"

namespace ferrowick {
namespace {

class GameDatabase : public testing::Test {
protected:
    GameDatabase() { writeSave("CREATE TABLE Thing(Id INTEGER PRIMARY KEY, Amount REAL, Note TEXT)"); }

    static SQLiteManager& database() { return SQLiteManager::instance(); }

    test::PreparedSave save;
    test::CapturedLog log;
};

TEST_F(GameDatabase, ValuesAreBoundAndComeBackAsText) {
    const char* insert = "INSERT INTO Thing VALUES(?, ?, ?)";
    writeSave(insert, {1, 12, "'); DROP TABLE Thing; --"});
    writeSave(insert, {2, std::int64_t{4'000'000'000'000'000}, ""});
    writeSave("INSERT INTO Thing(Id, Amount) VALUES(3, 2.5)");

    // Amount is a REAL column, so the bound 12 reads back as 12.0. The quote stays plain text, and
    // the missing Note reads as empty.
    EXPECT_EQ(save.read("SELECT * FROM Thing"), "1,12.0,'); DROP TABLE Thing; --;2,4000000000000000.0,;3,2.5,");

    // Three rows of two columns land in one record as six fields; a look-up by name finds the
    // first row's 12 and minds the case.
    const RecordData flat(database().querySingle(Database::Save, "SELECT Id, Amount FROM Thing"));
    EXPECT_EQ(flat.getFields().size(), 6u);
    EXPECT_EQ(flat.get<std::int64_t>("Amount"), 12);
    EXPECT_FALSE(flat.isHasMember("amount"));
}

TEST_F(GameDatabase, AFailureIsLoggedAndToldApartFromNoRows) {
    EXPECT_THAT(database().tryQuery(Database::Save, "SELECT * FROM Thing"), testing::Optional(testing::IsEmpty()));
    EXPECT_FALSE(database().tryQuery(Database::Save, "SELECT * FROM Missing"));
    EXPECT_FALSE(writeSave("DELETE FROM Missing"));
    EXPECT_FALSE(database().tryQuery(static_cast<Database>(3), "SELECT 1"));
    EXPECT_THAT(log.warnings(), testing::Contains(testing::HasSubstr("no such table: Missing")));
}

TEST_F(GameDatabase, OneFailureUndoesTheWholeNestOfTransactions) {
    // The first statement repeats the key 1, the second is a failed read; either one dooms the
    // nest. The inner commit returns true, yet its row goes too, which lets the next round insert
    // Id 1 again.
    for (const char* failing : {"INSERT INTO Thing(Id) VALUES(1)", "SELECT * FROM Missing"}) {
        database().beginTrans();
        writeSave("INSERT INTO Thing(Id) VALUES(1)");
        database().beginTrans();
        EXPECT_EQ(save.read("SELECT Id FROM Thing"), "1");
        EXPECT_TRUE(database().commitTrans());
        database().query(Database::Save, failing);
        EXPECT_FALSE(writeSave("INSERT INTO Thing(Id) VALUES(2)"));
        EXPECT_FALSE(database().commitTrans());

        EXPECT_EQ(save.read("SELECT Id FROM Thing"), "") << failing;
    }
    // The failed outer commit has closed the nest, so writes are accepted again.
    EXPECT_TRUE(writeSave("INSERT INTO Thing(Id) VALUES(3)"));
}

} // namespace
} // namespace ferrowick
