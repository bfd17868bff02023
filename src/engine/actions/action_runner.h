#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

/// The actions of one node, played in the order in which they were started. Their callbacks may
/// start and stop any of them.
class ActionRunner {
public:
    ActionRunner();
    ~ActionRunner();

    /// `pass` is the scheduler's current pass, which the new action sits out.
    void start(Action action, int tag, std::uint64_t pass);
    void stop(int tag);
    void stopAll();
    void advance(Node& node, float dt, std::uint64_t pass);

    int count() const;
    bool has(int tag) const;
    bool empty() const { return runs_.empty(); }

private:
    struct Run;

    void dropStopped();

    std::vector<std::unique_ptr<Run>> runs_;
    bool advancing_ = false;
};

} // namespace engine
