/*
 * Reads the whole text table once, when the manager is built, and answers every lookup from memory
 * afterwards. A device code becomes a language through its position in one array, and the same
 * position later picks the getter that reads a text, so that array ties the codes, the enum's
 * numbers and the table's columns together.
 */
#include "game/language_manager.h"

#include <algorithm>
#include <array>

#include "game/database/tables.h"

namespace ferrowick {
namespace {

struct Language {
    std::string_view code;
    PropertyResult<std::string> (LanguageData::*text)() const;
};

/// In the order of `LanguageTypez`.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"en", &LanguageData::getEngish},
    {"vi", &LanguageData::getVietNam},
    {"pt", &LanguageData::getPortugal},
    {"es", &LanguageData::getSpain},
    {"ru", &LanguageData::getRussian},
    {"fr", &LanguageData::getFrench},
    {"de", &LanguageData::getGermany},
    {"pl", &LanguageData::getPolish},
}};

} // namespace

LanguageTypez languageForCode(std::string_view code) {
    // The match is exact: "pt" stands at index 2 and gives Portuguese, while "PT" matches nothing
    // and gives English.
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return found == kLanguages.end() ? LanguageTypez::English : static_cast<LanguageTypez>(found - kLanguages.begin());
}

LanguageManager::LanguageManager() {
    // Without the table every text is empty, which the screens show as nothing rather than stop the game.
    for (const RecordData& row : SQLiteManager::instance().query(Database::GameData, "SELECT * FROM GameLanguage")) {
        LanguageData text = recordFrom<LanguageData>(row);
        // Copied out before the record is moved into the map. Of two rows with one key, the first
        // stays.
        const std::string key = text.getId();
        texts_.try_emplace(key, std::move(text));
    }
}

const std::string& LanguageManager::getText(const std::string& key) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNone;
    const auto index = static_cast<std::size_t>(language_);
    const auto entry = texts_.find(key);
    return entry == texts_.end() || index >= kLanguageCount ? kNone : (entry->second.*kLanguages[index].text)();
}

} // namespace ferrowick
