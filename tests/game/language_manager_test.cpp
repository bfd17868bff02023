/*
 * Checks that texts are looked up by exact key in the loaded language, and that a missing text or
 * a language number out of range gives an empty string.
 */
#include "game/language_manager.h"

#include <gtest/gtest.h>

#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

TEST(GameLanguage, AnswersInTheCurrentLanguageWithNoFallBack) {
    const test::PreparedSave save(test::kSmallDesign);
    EXPECT_EQ(localized("title_noti_buysuccess"), "Bought");
    EXPECT_EQ(localized("Title_noti_buysuccess"), "");

    LanguageManager::instance().loadLanguage(languageForCode("es"));
    EXPECT_EQ(localized("title_noti_buysuccess"), "Comprado");
    EXPECT_EQ(localized("title_noti_fail"), "");

    for (const int outside : {-1, 8}) {
        LanguageManager::instance().loadLanguage(static_cast<LanguageTypez>(outside));
        EXPECT_EQ(localized("title_noti_buysuccess"), "");
    }
    // An unknown code falls back to English, unlike a missing text, which has no fallback.
    EXPECT_EQ(static_cast<int>(languageForCode("de")), 6);
    EXPECT_EQ(languageForCode("ja"), LanguageTypez::English);
}

} // namespace
} // namespace ferrowick
