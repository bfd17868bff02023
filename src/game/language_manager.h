#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/singleton.h"

namespace ferrowick {

/// The numbers are stored in the settings.
enum class LanguageTypez { English, Vietnamese, Portuguese, Spanish, Russian, French, German, Polish };

inline constexpr std::size_t kLanguageCount = 8;

/// The language for a device's two-letter code; English for one that the game doesn't speak.
LanguageTypez languageForCode(std::string_view code);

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
    using LanguageData = std::array<std::string, kLanguageCount>;

    std::unordered_map<std::string, LanguageData> texts_;
    LanguageTypez language_ = LanguageTypez::English;
};

/// The text of a key in the current language.
inline const std::string& localized(const std::string& key) { return LanguageManager::instance().getText(key); }

} // namespace ferrowick
