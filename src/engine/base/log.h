#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class LogLevel {
    Trace,   ///< Progress that only a developer cares about; printed when FERROWICK_TRACE is set.
    Warning, ///< Something is missing or damaged and has been left out.
};

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends all lines to `sink` instead of standard error, or back there when it is empty, and gives the sink before it.
/// Warnings that were already given once may be given again afterwards.
LogSink setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);
void writeWarningOnce(std::string line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Trace, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a fault. The same line is written only once, so a missing asset cannot flood the log.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    writeWarningOnce(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
