#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/record_data.h"
#include "support/temporary_folder.h"

namespace ferrowick {
class BrindorGame;
}

namespace ferrowick::test {

/// A save of one test's own, which the game uses for as long as this lives. It begins and ends by destroying every
/// singleton, so make it first.
///
///     PreparedSave save;
///     save.atWave(50).withCoins(1000).owning("Hero_Knight", 10);
///     BrindorGame& game = save.start();
class PreparedSave {
public:
    /// With the shipped assets and design tables.
    PreparedSave();

    /// With an asset folder of its own, whose design tables hold only what `designInserts`, SQL ended by ";", puts in.
    explicit PreparedSave(std::string_view designInserts);

    ~PreparedSave();

    const TemporaryFolder& assets() const { return assets_; }
    const TemporaryFolder& folder() const { return folder_; }

    // Preparing. These write to the file, so a running game root sees them only after `start`.

    /// Runs any statement on the save, which is first brought to the current version. Throws when it fails.
    PreparedSave& with(std::string_view statement, const SqlValues& values = {});
    PreparedSave& atWave(int wave);
    PreparedSave& withCoins(std::int64_t coins);
    PreparedSave& withGems(std::int64_t gems);
    /// Sets any column of the account, such as "Fame" or "RobotLevel".
    PreparedSave& withAccount(std::string_view column, const SqlValue& value);
    /// Sets a quantity in "Material", "CommonItem", "Treasure", "Billet" or "Merchandise".
    PreparedSave& withItem(std::string_view table, int id, int quantity);
    /// Owns a base character, promoted to `form` if one is given. One that needs a later wave or research stays locked.
    PreparedSave& owning(const std::string& character, int level = 1, const std::string& form = {});

    /// Makes a new game root from the save, as a restart does.
    BrindorGame& start();
    /// The same, for a start that may be refused: gives why it was, and nothing when it wasn't.
    std::string refusalToStart();

    // Looking.

    /// What a query of the save gives: "a,b;c,d" for two rows of two columns.
    std::string read(std::string_view query) const;

    /// Every row of every table, to tell whether the save has changed.
    std::string dump() const;

    /// What the rules have told the player, until a screen takes over the notices.
    const std::vector<std::string>& notices() const { return notices_; }

    // Faults.

    /// Makes one write fail: the `ordinal`th from now, counted from 1. A transaction's commit counts as a write.
    void failWrite(int ordinal);
    bool hasWriteFailed() const { return hasWriteFailed_; }

    /// Makes one operation below the database fail: the `ordinal`th write, truncation or sync of the save's file or its
    /// journal from now, or the journal's deletion, counted from 1.
    void failFileWrite(int ordinal);

    /// Makes every statement fail that contains `text`.
    void failStatements(std::string text);

    void stopFailing();

private:
    TemporaryFolder assets_;
    TemporaryFolder folder_;
    std::filesystem::path previousAssets_;
    std::string previousFolder_;
    std::vector<std::string> notices_;
    bool hasWriteFailed_ = false;
};

} // namespace ferrowick::test
