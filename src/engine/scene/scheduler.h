#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Node;

/// Knows the running nodes that have actions or want updates, so that a frame never walks the
/// whole tree to find them. Nodes are served in the order in which they first needed it, and any
/// of them may come or go during a frame.
class Scheduler {
public:
    void add(Node& node);
    void remove(Node& node);

    /// Advances all actions, then calls all updates.
    void tick(float dt);
    /// Counts the ticks. An action started during a tick waits for the next.
    std::uint64_t pass() const { return pass_; }

    /// While halted, no further node is served, even by the tick in progress.
    void setHalted(bool halted) { halted_ = halted; }

    /// Keeps `node` until `releaseRemoved`, provided that frames are being run at all.
    void keepUntilFrameEnd(Ref<Node> node);
    void releaseRemoved();
    void setFramesRunning(bool running) { framesRunning_ = running; }

private:
    void compact();

    /// Null where a node has left since the last tick.
    std::vector<Node*> nodes_;
    std::vector<Ref<Node>> removed_;
    std::uint64_t pass_ = 0;
    bool halted_ = false;
    bool framesRunning_ = false;
};

Scheduler& scheduler();

} // namespace engine
