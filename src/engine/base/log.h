#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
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
void writeWarningOnce(std::string_view line);

/// Counts the times the log has forgotten the warnings it gave, which it does whenever its sink changes. Never zero.
std::uint64_t warningsForgotten();

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Trace, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a fault. The same line is written only once, so a missing asset cannot flood the log.
///
/// Some faults come again in every frame, so the line is put together on the stack, and only a new one is copied into
/// the log's memory of what it has written.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    writeWarningOnce(std::string_view(line.data(), line.size()));
}

/// The warning of one fault that a caller may meet in every frame, always with the same line. Once the line has been
/// written, a repeat costs one comparison instead of putting the line together and taking the log's lock, until the
/// log forgets what it has written.
class RepeatedWarning {
public:
    template <class... Args>
    void warn(fmt::format_string<Args...> format, Args&&... args) {
        // Read first: should the log forget while the line is being written, the next repeat writes it again.
        const std::uint64_t now = warningsForgotten();
        if (writtenWhile_ == now)
            return;
        engine::warn(format, std::forward<Args>(args)...);
        writtenWhile_ = now;
    }

private:
    std::uint64_t writtenWhile_ = 0;
};

} // namespace engine
