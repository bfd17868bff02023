/*
 * Starts the game on prepared save folders and checks what reaches the database, the game's
 * objects and the text of a refusal. Calling save.start() again on the same folder plays a
 * restart, and PreparedSave can make a chosen write or statement fail along the way. The open
 * database belongs to the SQLiteManager singleton, not to the fixture, so tests close it before
 * they delete or damage the file.
 */
#include "game/brindor_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/build_keys.h"
#include "engine/base/files.h"
#include "game/database/connection.h"
#include "game/database/file_lock.h"
#include "game/database/save_schema.h"
#include "game/database/tables.h"
#include "game/language_manager.h"
#include "support/captured_log.h"
#include "support/design_tables.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

using testing::HasSubstr;

/// Writes over 8 bytes in the middle of a file, as a failing disk might.
void damage(const std::filesystem::path& file, std::streamoff offset) {
    // Opening for both reading and writing keeps the existing contents; output mode alone would
    // empty the file.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(offset);
    bytes.write("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
}

/// Takes from this process the rights by which an administrator writes anywhere, so that a file's mode counts.
void giveUpEveryRight() {
    // Pid 0 means the calling process. Version 3 of the interface reads an array of two structs,
    // and leaving both zeroed clears the effective, permitted and inheritable sets.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capset, &header, none);
}

class GameStart : public testing::Test {
protected:
    /// Why the start was refused; empty when it wasn't.
    std::string refusal() { return save.refusalToStart(); }

    std::filesystem::path saveFile() const { return save.folder().path() / kSaveFile; }

    test::PreparedSave save{test::kSmallDesign};
    test::CapturedLog log;
};

TEST_F(GameStart, ANewGameGetsItsDefaultsAndItsGiftOnce) {
    // The first start creates the save and the second must add nothing. A gift given twice would
    // show in the DeckCharacter rows or as further rows below.
    save.start();
    const BrindorGame& game = save.start();

    EXPECT_EQ(save.read("pragma user_version"), "5");
    EXPECT_EQ(save.read("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "22");
    EXPECT_EQ(save.read("SELECT * FROM Deck"), "1,1;2,2;3,3;4,4");
    EXPECT_EQ(save.read("SELECT * FROM DeckCharacter"), "1,Gadget_ArrowShooter,2,3;1,Gadget_CartonBox,2,2");
    EXPECT_EQ(game.account.getFame(), 1);
    EXPECT_EQ(game.account.getFameBeast(), "Fame_Peasant");
    EXPECT_EQ(game.setting.getLanguage(), -1);
    EXPECT_EQ(game.general.getBaseExp(), 20);
    EXPECT_TRUE(game.gadgets.front()->getIsBought());
    // The value was just read through the game, so it is stored; its absence from the raw bytes
    // shows that the file is encrypted.
    EXPECT_THAT(engine::files::read(saveFile()), testing::Not(HasSubstr("Fame_Peasant")));
}

TEST_F(GameStart, TheSqlcipherCommandOpensTheSaveWithTheKey) {
    save.start();
    const auto script =
        save.folder().write("script", fmt::format("PRAGMA key = '{}'; PRAGMA user_version;\n", databaseKey()));
    const auto output = save.folder().path() / "output";

    const std::string command =
        fmt::format("sqlcipher '{}' < '{}' > '{}'", saveFile().string(), script.string(), output.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Compares only the end of the output, so a line printed for the key statement doesn't matter.
    EXPECT_THAT(engine::files::read(output), testing::EndsWith("5\n"));
}

TEST_F(GameStart, AStartCutShortAtAnyWriteIsCompletedByTheNext) {
    int ordinal = 0;
    do {
        // Each round goes on with the save that the last one left and lets one more write through:
        // the first fails at write 1, the next at write 2. The loop ends at the first start that
        // completes.
        save.failWrite(++ordinal);
    } while (!refusal().empty());
    save.stopFailing();
    const std::string afterInterruptions = save.dump();

    // Closed before the file is removed, since an open connection would go on using the deleted
    // file. The fresh, uninterrupted start then gives the dump to compare with.
    SQLiteManager::instance().close();
    std::filesystem::remove(saveFile());
    save.start();
    EXPECT_EQ(afterInterruptions, save.dump());
}

TEST_F(GameStart, OlderSavesKeepTheirRows) {
    for (int version = 1; version < kSaveVersion; ++version) {
        SQLiteManager::instance().close();
        std::filesystem::remove(saveFile());
        // Builds the save at the old version and stops there, so the rows below are written under
        // the old schema and have to live through each later step.
        ASSERT_EQ(loadSaveDataVersion(version), version);
        writeSave("UPDATE Account SET Coin = 150, Wave = 40");
        writeSave("INSERT INTO Material VALUES(2, 9)");

        BrindorGame& game = save.start();

        EXPECT_EQ(save.read("pragma user_version"), "5");
        EXPECT_EQ(save.read("SELECT Coin, Wave, IsRatedGame FROM Account"), "150.0,40,0");
        EXPECT_EQ(game.getMaterial(2)->getQuantity(), 9);
        EXPECT_TRUE(game.autoConfig.getIsUseSkill());
    }
}

TEST_F(GameStart, AFailedUpgradeStepLeavesTheVersionBeforeIt) {
    save.failStatements("NumberDenyRateGame INTEGER");

    // The failing statement belongs to the step to version 3. The steps before it stand, so the
    // save stays at version 2.
    EXPECT_THAT(refusal(), HasSubstr("version 3"));
    EXPECT_EQ(save.read("pragma user_version"), "2");
    EXPECT_EQ(save.read("SELECT name FROM sqlite_master WHERE name = 'Merchandise'"), "");
}

TEST_F(GameStart, AnUnusableSaveIsNamedAndLeftUntouched) {
    // Runs one case and clears up after it: the start must be refused with the path and the
    // reason, and the file must keep the same bytes even after an attempted write. Closing and
    // deleting the save lets the next case put its own file there.
    const auto expectRefused = [&](const char* reason) {
        const std::string before = engine::files::read(saveFile());
        EXPECT_THAT(refusal(), testing::AllOf(HasSubstr(saveFile().string()), HasSubstr(reason)));
        EXPECT_FALSE(writeSave("CREATE TABLE Later(Id)")) << "a refused save is written to";
        EXPECT_EQ(engine::files::read(saveFile()), before) << reason;
        SQLiteManager::instance().close();
        std::filesystem::remove(saveFile());
    };

    // The page of a table, past the file's first page and the schema.
    save.start();
    SQLiteManager::instance().close();
    damage(saveFile(), 9000);
    expectRefused("is damaged. It has been left as it is");

    save.folder().write(kSaveFile, std::string(5000, 'x'));
    expectRefused("not a database");

    // A proper database under a different key cannot be told from random bytes, hence the same
    // reason as above. The temporary connection closes at the end of the statement and holds no
    // lock.
    Connection(saveFile(), "another key").run("CREATE TABLE Other(Id)");
    expectRefused("not a database");

    Connection otherProgram(saveFile(), databaseKey());
    otherProgram.run("CREATE TABLE Other(Id)");
    // Takes the write lock and keeps it, as the transaction is never committed.
    otherProgram.run("BEGIN IMMEDIATE");
    expectRefused("locked");

    {
        // Lives only in this block, so the lock is released before its file is removed below.
        const FileLock otherCopy(saveFile().string() + ".lock");
        expectRefused("another copy");
    }

    // A lock that cannot be taken is not a free one.
    std::filesystem::remove(saveFile().string() + ".lock");
    // A directory stands where the lock file belongs, so taking the lock fails for a reason other
    // than another holder.
    std::filesystem::create_directory(saveFile().string() + ".lock");
    expectRefused("lock");
}

TEST_F(GameStart, ASaveFolderThatCannotBeWrittenToIsRefused) {
    save.start();
    SQLiteManager::instance().close();
    const std::filesystem::path folder = save.folder().path();
    const auto mode = std::filesystem::status(folder).permissions();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // Giving up capabilities cannot be taken back, so it happens in a child process, which sends
    // the reason back through the pipe.
    const pid_t child = fork();
    if (child == 0) {
        giveUpEveryRight();
        const std::string reason = refusal();
        // _exit skips destructors and the test framework's own ending, so the child does not clean
        // up the folder it shares with the parent.
        _exit(::write(ends[1], reason.data(), reason.size()) == static_cast<ssize_t>(reason.size()) ? 0 : 1);
    }
    ::close(ends[1]);
    std::string reason;
    char buffer[256];
    // Reading stops when the last write end is closed. The parent has closed its own above, or it
    // would wait here forever after the child is gone.
    for (ssize_t size; (size = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, static_cast<std::size_t>(size));
    ::close(ends[0]);
    waitpid(child, nullptr, 0);
    // Restored before the expectation, so that the fixture can delete the folder's contents
    // whatever the outcome.
    std::filesystem::permissions(folder, mode);

    EXPECT_THAT(reason, testing::AllOf(HasSubstr(saveFile().string()), HasSubstr("cannot be written to")));
}

TEST_F(GameStart, AnUnreadableTableStopsTheStartWhileMissingDefaultRowsComeBack) {
    save.with("DELETE FROM Account").with("DELETE FROM Setting").with("DELETE FROM AutoConfig");
    EXPECT_EQ(save.start().setting.getMusicVolume(), 100);
    // The two tables have no join condition; a single result row shows that each holds exactly one
    // row again.
    EXPECT_EQ(save.read("SELECT Wave, IsSkipWave FROM Account, AutoConfig"), "1,1");

    save.failStatements("FROM Material");
    EXPECT_THAT(refusal(), HasSubstr(kSaveFile));
}

TEST_F(GameStart, TheGameDataIsCopiedBeforeAnyoneReadsItAndAnOldCopyServesOnlyInNeed) {
    const auto copy = save.folder().path() / kGameDataFile;
    test::writeGameData(copy, "INSERT INTO GameLanguage(Id, English) VALUES('title_gadget', 'Stale')");
    // No start has run yet: the first lookup of a text must itself replace the stale copy with the
    // assets' data.
    EXPECT_EQ(localized("title_gadget"), "Gadget");

    // With the source gone, the copy made above is enough to start. Once that is removed too, the
    // start is refused.
    std::filesystem::remove(save.assets().path() / kGameDataFile);
    EXPECT_EQ(refusal(), "");

    std::filesystem::remove(copy);
    EXPECT_THAT(refusal(), HasSubstr(copy.string()));

    // Its copy is checked as the save is, whether it is fresh or older.
    test::writeGameData(save.assets().path() / kGameDataFile, test::kSmallDesign);
    damage(save.assets().path() / kGameDataFile, 9000);
    EXPECT_THAT(refusal(), testing::AllOf(HasSubstr(copy.string()), HasSubstr("is damaged")));
    // The previous attempt left a damaged copy behind, and falling back on it must be refused just
    // the same.
    std::filesystem::remove(save.assets().path() / kGameDataFile);
    EXPECT_THAT(refusal(), testing::AllOf(HasSubstr(copy.string()), HasSubstr("is damaged")));
}

TEST_F(GameStart, TheProfileSurvivesARestart) {
    BrindorGame& game = save.start();
    game.account.setCoin(7'000'000'000'000'000);
    // A negative balance is not taken over, so the amount set just before has to be the one that
    // is read back. 7e15 is below 2^53, and so is exact even as a double.
    game.account.setCoin(-5);
    game.account.setGem(40);
    game.account.setGem(-5);
    game.account.setClaimRewardTime("2020-01-02 03:04:05");
    game.setting.setIsX2Speed(true);
    game.autoConfig.setIsUseSkill(false);
    ASSERT_TRUE(game.saveAccount() && game.saveSetting() && game.saveAutoConfig());

    const BrindorGame& again = save.start();
    EXPECT_EQ(again.account.getCoin(), 7'000'000'000'000'000);
    EXPECT_EQ(again.account.getGem(), 40);
    EXPECT_EQ(again.account.getClaimRewardTime(), "2020-01-02 03:04:05");
    EXPECT_TRUE(again.setting.getIsX2Speed());
    EXPECT_FALSE(again.autoConfig.getIsUseSkill());
}

} // namespace
} // namespace ferrowick
