#pragma once

#include "core/property.h"
#include "core/singleton.h"

#include <string>
#include <vector>

namespace ferrowick {

/// A list of lines kept in memory for the authoring tools. The game's own messages go to the engine's log.
class LoggerManager : public Singleton<LoggerManager, Lifetime::Application> {
public:
    PROPERTY(std::vector<std::string>, LogArray);

    void addLog(std::string line) { LogArray_.push_back(std::move(line)); }
};

} // namespace ferrowick
