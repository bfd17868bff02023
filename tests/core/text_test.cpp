/*
 * Checks the helpers that turn numbers, amounts and dates into text and back, and those that
 * measure angles, steps and scales. The tests share no objects, but the date test changes the time
 * zone of the whole process through a guard that puts it back at the end of its scope.
 */
#include "core/ecs/tags.h"
#include "core/math/measures.h"
#include "core/text/date_time.h"
#include "core/text/format_text.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>
#include <optional>

namespace ferrowick {
namespace {

using testing::ElementsAre;

/// Puts the process into a time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // Copied before setenv, as the pointer from getenv may not outlast a change of the
        // variable.
        if (const char* current = std::getenv("TZ"))
            previous_ = current;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        // A variable that was not set is removed again, which is why previous_ is optional: an
        // empty value would be another setting.
        previous_ ? setenv("TZ", previous_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(CoreText, PlaceholdersAreFilledByWhatTheArgumentsAre) {
    EXPECT_EQ(formatText("%s: %d, %g%%, %lld", "a", 2, 2.5f, 5'000'000'000), "a: 2, 2.5%, 5000000000");
    EXPECT_EQ(formatText("%02d:%.1f %.2f", 7, 0.26, 3), "07:0.3 3.00");
    // The type of the argument decides and not the letter, so a whole 2,000,000 under %g does not
    // become 2e+06.
    EXPECT_EQ(formatText("%d %s %g %d", "text", 4, 2'000'000, 1.5), "text 4 2000000 1.5");
    // Text that is no known placeholder, or has no argument left, stays as written.
    EXPECT_EQ(formatText("50% damage %n %d %s %", 1), "50% damage %n 1 %s %");
    EXPECT_EQ(formatText("%999999999d", 1), "%999999999d");
    EXPECT_EQ(formatText(formatPropertiesXml("%g%% of %lld", "#3FDE93"), 5, 6),
              "<font color = '#3FDE93'>5%</font> of <font color = '#3FDE93'>6</font>");
}

TEST(CoreText, AmountsAreGroupedAndShortenedWithoutRounding) {
    const struct {
        std::int64_t amount;
        // Amounts up to and including the limit are written in full. Above it the rest is dropped:
        // 1,234,567,890 becomes 1,234M. A negative amount is neither grouped nor shortened.
        int limit;
        const char* text;
    } cases[] = {{0, 999, "0"},
                 {-5000, 999, "-5000"},
                 {1010, 1'000'000, "1,010"},
                 {1'000'000, 1'000'000, "1,000,000"},
                 {1'000'001, 1'000'000, "1,000K"},
                 {1'234'567'890, 1'000'000, "1,234M"},
                 {1999, 999, "1K"},
                 {1'000'000'000'000'000'000, 999, "1,000Q"}};
    for (const auto& row : cases)
        EXPECT_EQ(coinToShortString(row.amount, row.limit), row.text);
}

TEST(CoreText, NumbersAreReadLenientlyAndSaturate) {
    EXPECT_EQ(StringToInt(" -12abc"), -12);
    EXPECT_EQ(StringToInt("abc"), 0);
    EXPECT_EQ(StringToInt("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(FloatToString(StringToFloat("1234567x")), "1.23457e+06");
    EXPECT_EQ(intToBitset(-1).count(), 32u);
    // Outside the range of int, where a plain cast is undefined, the result is the nearest bound.
    EXPECT_EQ(truncateToInt(-1e20f), std::numeric_limits<int>::min());
}

TEST(CoreText, SplitsAndChangesCaseByteByByte) {
    EXPECT_THAT(split("a,,b,", ",", true), ElementsAre("a", "", "b", ""));
    // A single hyphen is no separator, and empty parts are dropped.
    EXPECT_THAT(split("a--b----c-", "--", false), ElementsAre("a", "b", "c-"));
    EXPECT_THAT(split("", "", false), ElementsAre(""));
    EXPECT_EQ(toUpper("café z{"), "CAFé Z{");
}

TEST(CoreDates, ReadBackAsWrittenInSummerAndWinter) {
    // Local time is one hour ahead of UTC in winter and two in summer, so noon UTC in July reads
    // 14:00.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    constexpr std::time_t kWinterNoon = 1'705'320'000;
    constexpr std::time_t kSummerNoon = 1'721'044'800;
    EXPECT_EQ(dateTimeToString(kSummerNoon), "2024-07-15 14:00:00");
    for (const std::time_t moment : {kWinterNoon, kSummerNoon})
        EXPECT_EQ(stringToDateTime(dateTimeToString(moment)), moment);

    // A date alone means local midnight.
    EXPECT_EQ(stringToDateTime("2024-07-15"), kSummerNoon - 14 * 3600);
    for (const char* unreadable : {"", "soon", "2024-07"})
        EXPECT_EQ(stringToDateTime(unreadable), -1);
}

TEST(CoreMeasures, AnglesGoTheShorterWayAndStepsStopAtTheTarget) {
    // 6.2 lies 0.083 short of a full turn, so the shorter way to 0.1 is 0.083 + 0.1 = 0.183.
    EXPECT_NEAR(getAngleDelta(0.1f, 6.2f, true), 0.183f, 1e-3f);
    EXPECT_NEAR(getAngleDelta(-0.1f, 0.1f, false), -0.2f, 1e-3f);
    EXPECT_NEAR(getAngleDistance(0.1f, 6.2f, true), 0.183f, 1e-3f);
    EXPECT_EQ(linear(0, 1, 2), 1);
    EXPECT_EQ(linear(0, -10, 1, 4, 0.5f), -4);
    // The larger of 200 / 100 and 200 / 50, which leaves no part uncovered.
    EXPECT_EQ(getScaleFill({100, 50}, {200, 200}), 4);
}

} // namespace
} // namespace ferrowick
