/*
 * Sends lines to the sink or to standard error under one lock, and remembers warnings to write
 * each once. A change of sink clears that memory and raises a counter, by which repeated warnings
 * notice it.
 */
#include "engine/base/log.h"

#include "engine/base/name_map.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

struct Log {
    // Recursive because writeWarningOnce calls writeLog while holding it.
    std::recursive_mutex mutex;
    LogSink sink;
    std::unordered_set<std::string, NameHash, std::equal_to<>> warnings;
    // Starts at 1 to differ from the 0 of a RepeatedWarning that has written nothing.
    std::atomic<std::uint64_t> forgotten = 1;
    bool printsTraces = std::getenv("FERROWICK_TRACE") != nullptr;
};

Log& theLog() {
    static Log log;
    return log;
}

} // namespace

LogSink setLogSink(LogSink sink) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    log.warnings.clear();
    ++log.forgotten;
    return std::exchange(log.sink, std::move(sink));
}

void writeLog(LogLevel level, std::string_view line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    if (log.sink)
        log.sink(level, line);
    else if (level != LogLevel::Trace || log.printsTraces)
        fmt::print(stderr, "{}\n", line);
}

void writeWarningOnce(std::string_view line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    // The line is remembered before it is written, so a sink that repeats the warning doesn't
    // recurse.
    if (!log.warnings.contains(line))
        writeLog(LogLevel::Warning, *log.warnings.emplace(line).first);
}

std::uint64_t warningsForgotten() { return theLog().forgotten.load(); }

} // namespace engine
