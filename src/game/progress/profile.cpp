/*
 * Holds the single-row records and guards credits from outside the game against being lost. A
 * credit goes into the account and also into the unsaved totals; a restore rereads the account and
 * adds those totals again, and a committed save clears them.
 */
#include "game/progress/profile.h"

#include <utility>

#include "core/math/amounts.h"
#include "game/database/save_schema.h"
#include "game/database/tables.h"

namespace ferrowick {
namespace {

constexpr std::string_view kOnlyRow = "WHERE Id = 1";

template <class Record>
void provideRow(bool (*insertDefault)()) {
    // A default is written only when the row is absent, and failing to write it stops the load.
    if (loadSaved<Record>(kOnlyRow).empty() && !insertDefault())
        throw SQLiteManager::errorIn(Database::Save, "a missing part of it could not be written");
}

template <class Record>
void restoreRow(Record& record) {
    for (const Record& saved : loadSaved<Record>(kOnlyRow))
        copyProgress(saved, record);
}

} // namespace

void Profile::credit(std::int64_t coins, std::int64_t gems) {
    account.addCoin(coins);
    account.addGem(gems);
    unsavedCoins_ = addBounded(unsavedCoins_, coins);
    unsavedGems_ = addBounded(unsavedGems_, gems);
}

void Profile::whenCreditsSaved(std::function<void()> confirm) { creditConfirmations_.push_back(std::move(confirm)); }

bool Profile::saveAccount() {
    if (!updateRow(account))
        return false;
    // Waits for the commit, since a rollback must leave the totals and confirmations pending.
    SQLiteManager::instance().whenCommitted([this] {
        unsavedCoins_ = unsavedGems_ = 0;
        // The list is emptied first, so a confirmation may register another one safely.
        for (const auto& confirm : std::exchange(creditConfirmations_, {}))
            confirm();
    });
    return true;
}

bool Profile::saveSetting() { return updateRow(setting); }

bool Profile::saveAutoConfig() { return updateRow(autoConfig); }

void Profile::loadProfile() {
    for (const GeneralData& row : loadDesign<GeneralData>(kOnlyRow))
        general = row;
    provideRow<AccountData>(insertDefaultAccount);
    provideRow<SettingData>(insertDefaultSetting);
    provideRow<AutoConfigData>(insertDefaultAutoConfig);
    restoreProfile();
}

void Profile::restoreProfile() {
    restoreRow(account);
    // With 100 coins in the save and 50 unsaved, the account shows 150 again.
    account.addCoin(unsavedCoins_);
    account.addGem(unsavedGems_);
    restoreRow(setting);
    restoreRow(autoConfig);
}

} // namespace ferrowick
