#include "game/language_manager.h"

#include <algorithm>

#include "game/database/sqlite_manager.h"

namespace ferrowick {
namespace {

struct Language {
    std::string_view code;
    std::string_view column;
};

/// In the order of `LanguageTypez`.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"en", "English"},
    {"vi", "VietNam"},
    {"pt", "Portugal"},
    {"es", "Spain"},
    {"ru", "Russian"},
    {"fr", "French"},
    {"de", "Germany"},
    {"pl", "Polish"},
}};

} // namespace

LanguageTypez languageForCode(std::string_view code) {
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return found == kLanguages.end() ? LanguageTypez::English : static_cast<LanguageTypez>(found - kLanguages.begin());
}

LanguageManager::LanguageManager() {
    for (const RecordData& row : SQLiteManager::instance().query(Database::GameData, "SELECT * FROM GameLanguage")) {
        const auto [entry, isFirst] = texts_.try_emplace(row.getValueMember("Id"));
        if (!isFirst)
            continue;
        std::ranges::transform(kLanguages, entry->second.begin(),
                               [&](const Language& language) { return row.getValueMember(language.column); });
    }
}

const std::string& LanguageManager::getText(const std::string& key) const {
    static const std::string kNone;
    const auto index = static_cast<std::size_t>(language_);
    const auto entry = texts_.find(key);
    return entry == texts_.end() || index >= kLanguageCount ? kNone : entry->second[index];
}

} // namespace ferrowick
