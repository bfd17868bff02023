#pragma once

#include <ctime>
#include <string>

// Moments as the save holds them: "YYYY-MM-DD HH:MM:SS" in local time. The present comes from the engine's clock.

namespace ferrowick {

/// What `stringToDateTime` gives for a text without a date.
inline constexpr std::time_t kNoDateTime = -1;

std::string dateTimeToString(std::time_t time);
std::string currentDateTime();

/// The last second of today.
std::string currentDateLastTime();

/// A date alone is its midnight. Of two moments that read the same, it gives the later.
std::time_t stringToDateTime(const std::string& text);

/// A length of time as "01:02:03". The hours go on past 24.
std::string durationToClock(std::time_t seconds);

} // namespace ferrowick
