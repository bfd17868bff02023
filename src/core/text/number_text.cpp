/*
 * Turns numbers into text and back. The short form of an amount scales it down and leaves the
 * separators to `coinToString`, which groups the digits by recursion.
 */
#include "core/text/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace ferrowick {
namespace {

constexpr std::int64_t kThousand = 1000;
constexpr int kDecimalBase = 10;

} // namespace

std::string coinToString(std::int64_t amount) {
    if (amount < kThousand)
        return Int64ToString(amount);
    // 1234005 recurses on 1234 for "1,234" and appends "005"; without the padding it would read
    // "1,234,5".
    return fmt::format("{},{:03}", coinToString(amount / kThousand), amount % kThousand);
}

std::string coinToShortString(std::int64_t amount, int limit) {
    constexpr std::string_view kMagnitudes = "KMBTQ";
    std::size_t divisions = 0;
    // Division cuts off the rest: 2500999 becomes 2500 and "K" at a limit of a million. The second
    // condition keeps the index within the letters.
    for (; amount > limit && divisions < kMagnitudes.size(); ++divisions)
        amount /= kThousand;
    return divisions == 0 ? coinToString(amount) : coinToString(amount) + kMagnitudes[divisions - 1];
}

int StringToInt(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    // "3000000000" fits 64 bits and is clamped to 2147483647, where the cast alone would change
    // the value.
    return static_cast<int>(std::clamp<std::int64_t>(StringToInt64(text), Limits::min(), Limits::max()));
}

std::int64_t StringToInt64(const std::string& text) { return std::strtoll(text.c_str(), nullptr, kDecimalBase); }

float StringToFloat(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

std::string IntToString(int number) { return std::to_string(number); }

std::string Int64ToString(std::int64_t number) { return std::to_string(number); }

std::string FloatToString(float number) { return fmt::format("{:g}", number); }

std::string getStringOf(float number) { return fmt::format("{:.3f}", number); }

} // namespace ferrowick
