#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/property.h"
#include "core/singleton.h"
#include "game/database/columns.h"

namespace ferrowick {

/// The numbers are stored in the settings.
enum class LanguageTypez { English, Vietnamese, Portuguese, Spanish, Russian, French, German, Polish };

inline constexpr std::size_t kLanguageCount = 8;

/// The language for a device's two-letter code; English for one that the game doesn't speak.
LanguageTypez languageForCode(std::string_view code);

/// One text of the game under its key, in every language that the game speaks.
class LanguageData {
public:
    PROPERTY(std::string, Id);
    PROPERTY(std::string, Engish);
    PROPERTY(std::string, VietNam);
    PROPERTY(std::string, Portugal);
    PROPERTY(std::string, Spain);
    PROPERTY(std::string, Russian);
    PROPERTY(std::string, French);
    PROPERTY(std::string, Germany);
    PROPERTY(std::string, Polish);

    DESIGN_TABLE("GameLanguage", COLUMN(Id), COLUMN_AS(Engish, "English"), COLUMN(VietNam), COLUMN(Portugal),
                 COLUMN(Spain), COLUMN(Russian), COLUMN(French), COLUMN(Germany), COLUMN(Polish));
};

/// Holds every text of the game in every language, read once, and answers in the current one.
class LanguageManager : public Singleton<LanguageManager, Lifetime::Application> {
public:
    LanguageManager();

    /// Texts that are already on screen don't change.
    void loadLanguage(LanguageTypez language) { language_ = language; }
    LanguageTypez getLanguage() const { return language_; }

    /// Empty for an unknown key or language, and for a text that the language lacks.
    const std::string& getText(const std::string& key) const;

private:
    std::unordered_map<std::string, LanguageData> texts_;
    LanguageTypez language_ = LanguageTypez::English;
};

/// The text of a key in the current language.
inline const std::string& localized(const std::string& key) { return LanguageManager::instance().getText(key); }

} // namespace ferrowick
