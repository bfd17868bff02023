/*
 * Swaps the engine's log sink for one that stores warnings and drops other lines, then puts the
 * previous sink back; nested captures must therefore end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace ferrowick::test {

/// Collects the log's warnings for as long as it lives.
class CapturedLog {
public:
    CapturedLog()
        : previous_(engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
              if (level == engine::LogLevel::Warning)
                  warnings_.emplace_back(line);
          })) {}
    ~CapturedLog() { engine::setLogSink(std::move(previous_)); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    // Declared before `previous_`, whose initialiser installs the sink: the list must exist before
    // a warning can arrive.
    std::vector<std::string> warnings_;
    engine::LogSink previous_;
};

} // namespace ferrowick::test
