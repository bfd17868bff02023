#include "core/text/date_time.h"

#include "engine/base/clock.h"

#include <fmt/chrono.h>

#include <chrono>
#include <cstdio>

namespace ferrowick {
namespace {

std::tm localTimeOf(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

} // namespace

std::string dateTimeToString(std::time_t time) { return fmt::format("{:%Y-%m-%d %H:%M:%S}", localTimeOf(time)); }

std::string currentDateTime() { return dateTimeToString(engine::clock::now()); }

std::string currentDateLastTime() { return fmt::format("{:%Y-%m-%d} 23:59:59", localTimeOf(engine::clock::now())); }

std::time_t stringToDateTime(const std::string& text) {
    constexpr int kDateFields = 3;
    constexpr int kFirstYear = 1900;

    std::tm local{};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec) < kDateFields)
        return kNoDateTime;
    local.tm_year -= kFirstYear;
    local.tm_mon -= 1;
    local.tm_isdst = -1; // The time zone knows whether daylight saving was in force.
    std::tm winter = local;
    winter.tm_isdst = 0;
    const std::time_t moment = std::mktime(&local);

    // The hour in which summer time ends comes twice. Taking its second pass for the first would age a timer by an
    // hour.
    const std::time_t secondPass = std::mktime(&winter);
    const bool comesTwice = dateTimeToString(secondPass) == dateTimeToString(moment);
    return comesTwice && secondPass > moment ? secondPass : moment;
}

std::string durationToClock(std::time_t seconds) {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace ferrowick
