/*
 * Points the game's folders at temporary ones and puts them back at the end, so that a test reads
 * and writes a save of its own. Preparing goes through `with`, which runs a statement by way of
 * the game's own save code; `start` then builds a game root that reads the result. The fault
 * methods hook into the database or the file layer beneath it, and the two that count writes share
 * the flag behind `hasWriteFailed`.
 */
#include "support/prepared_save.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "core/singleton.h"
#include "engine/base/files.h"
#include "game/brindor_game.h"
#include "game/database/save_schema.h"
#include "game/database/tables.h"
#include "game/notices.h"
#include "support/design_tables.h"
#include "support/file_faults.h"

namespace ferrowick::test {

// The earlier folders are noted before the body replaces them. The notice handler holds this
// object's address, so the object must not move.
PreparedSave::PreparedSave()
    : previousAssets_(engine::files::assetFolder()), previousFolder_(engine::files::writableFolder()) {
    resetAllSingletons();
    engine::files::setWritableFolder(folder_.path());
    setNoticeHandler([this](const std::string& text) { notices_.push_back(text); });
}

// Once the delegated constructor is done the object counts as built, so the destructor still
// restores the folders if writing the tables throws.
PreparedSave::PreparedSave(std::string_view designInserts) : PreparedSave() {
    engine::files::setAssetFolder(assets_.path());
    writeGameData(assets_.path() / kGameDataFile, designInserts);
}

// The singletons go while the handler and the test's folders are still in place, so whatever they
// write or report on their way out stays with this test. The temporary folders themselves are
// members and go last.
PreparedSave::~PreparedSave() {
    FileFaults::disarm();
    resetAllSingletons();
    setNoticeHandler(nullptr);
    engine::files::setAssetFolder(previousAssets_);
    engine::files::setWritableFolder(previousFolder_);
}

PreparedSave& PreparedSave::with(std::string_view statement, const SqlValues& values) {
    loadSaveDataVersion();
    if (!writeSave(statement, values))
        throw std::invalid_argument(fmt::format("Could not prepare the save: {}", statement));
    return *this;
}

PreparedSave& PreparedSave::atWave(int wave) { return withAccount("Wave", wave); }

PreparedSave& PreparedSave::withCoins(std::int64_t coins) { return withAccount("Coin", coins); }

PreparedSave& PreparedSave::withGems(std::int64_t gems) { return withAccount("Gem", gems); }

// A placeholder can stand only for a value, so the column name is put into the text and must be a
// real one.
PreparedSave& PreparedSave::withAccount(std::string_view column, const SqlValue& value) {
    return with(fmt::format("UPDATE Account SET {} = ?", column), {value});
}

PreparedSave& PreparedSave::withItem(std::string_view table, int id, int quantity) {
    return with(fmt::format("REPLACE INTO {}(Id, Quantity) VALUES(?, ?)", table), {id, quantity});
}

// Without a form, the base character is stored as its own current form.
PreparedSave& PreparedSave::owning(const std::string& character, int level, const std::string& form) {
    with("REPLACE INTO CharacterUnlock(Id, IsNew) VALUES(?, 0)", {character});
    return with("REPLACE INTO Character(Id, CurrentCharacter, Level) VALUES(?, ?, ?)",
                {character, form.empty() ? character : form, level});
}

BrindorGame& PreparedSave::start() {
    resetGameSingletons();
    return BrindorGame::instance();
}

// Only a database error counts as a refusal; any other exception passes through.
std::string PreparedSave::refusalToStart() {
    try {
        start();
        return {};
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

// Values are joined without quotes, so a comma inside one looks like a further column. No rows
// give an empty text.
std::string PreparedSave::read(std::string_view query) const {
    std::vector<std::string> rows;
    for (const RecordData& row : SQLiteManager::instance().require(Database::Save, query)) {
        std::vector<std::string> values;
        for (const Field& field : row.getFields())
            values.push_back(field.value);
        rows.push_back(fmt::to_string(fmt::join(values, ",")));
    }
    return fmt::to_string(fmt::join(rows, ";"));
}

std::string PreparedSave::dump() const {
    std::string text;
    // The fixed order of the tables lets two dumps be compared as plain text.
    for (const RecordData& table : loadRows(Database::Save, "sqlite_master", "WHERE type = 'table' ORDER BY name")) {
        const std::string& name = table.getValueMember("name");
        text += fmt::format("{}: {}\n", name, read("SELECT * FROM " + name));
    }
    return text;
}

void PreparedSave::failWrite(int ordinal) {
    hasWriteFailed_ = false;
    SQLiteManager::instance().setFaultInjector([this, ordinal](std::string_view, bool isWrite) mutable {
        // Reads leave the count alone, and it runs on below zero, so just one write fails: from 2,
        // the first write gives 1, the second gives 0 and fails, the third gives -1 and passes.
        const bool fails = isWrite && --ordinal == 0;
        hasWriteFailed_ = hasWriteFailed_ || fails;
        return fails;
    });
}

void PreparedSave::failFileWrite(int ordinal) {
    hasWriteFailed_ = false;
    FileFaults::arm(folder_.path() / kSaveFile, ordinal, [this] { hasWriteFailed_ = true; });
}

// Hits reads and writes alike, each time, until `stopFailing`, and leaves `hasWriteFailed` as it
// was. An empty text is found in every statement and fails them all.
void PreparedSave::failStatements(std::string text) {
    SQLiteManager::instance().setFaultInjector([text = std::move(text)](std::string_view statement, bool) {
        return statement.find(text) != std::string_view::npos;
    });
}

// Keeps the flag, so a test can still ask afterwards whether the write failed.
void PreparedSave::stopFailing() {
    SQLiteManager::instance().setFaultInjector(nullptr);
    FileFaults::disarm();
}

} // namespace ferrowick::test
