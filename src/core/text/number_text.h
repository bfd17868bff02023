#pragma once

#include <cstdint>
#include <string>

namespace ferrowick {

/// The limit up to which most screens write an amount of money in full.
inline constexpr int kFullAmountLimit = 1'000'000;

/// "1,234,567" in every language. A negative amount has no separators.
std::string coinToString(std::int64_t amount);

/// Drops three digits at a time while the amount exceeds the limit, and adds the letter of the magnitude: "2,500K".
std::string coinToShortString(std::int64_t amount, int limit = kFullAmountLimit);

/// These read the number at the start of a text, or 0. Whole numbers saturate.
int StringToInt(const std::string& text);
std::int64_t StringToInt64(const std::string& text);
float StringToFloat(const std::string& text);

std::string IntToString(int number);
std::string Int64ToString(std::int64_t number);

/// Six significant digits without trailing zeros: "1.5", "2".
std::string FloatToString(float number);

/// Three decimals: "1.500".
std::string getStringOf(float number);
inline std::string getStringOf(int number) { return IntToString(number); }

} // namespace ferrowick
