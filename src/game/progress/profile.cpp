#include "game/progress/profile.h"

#include "game/database/save_schema.h"
#include "game/database/tables.h"

namespace ferrowick {
namespace {

constexpr std::string_view kOnlyRow = "WHERE Id = 1";

template <class Record>
void provideRow(bool (*insertDefault)()) {
    if (loadSaved<Record>(kOnlyRow).empty() && !insertDefault())
        throw SQLiteManager::errorIn(Database::Save, "a missing part of it could not be written");
}

template <class Record>
void restoreRow(Record& record) {
    for (const Record& saved : loadSaved<Record>(kOnlyRow))
        copyProgress(saved, record);
}

} // namespace

bool Profile::saveAccount() { return updateRow(account); }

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
    restoreRow(setting);
    restoreRow(autoConfig);
}

} // namespace ferrowick
