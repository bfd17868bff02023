#pragma once

#include <cstddef>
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
    /// Takes up a change to whether `node` wants updates or has them paused; the node calls it on every such change.
    void noteUpdateFlags(const Node& node);
    /// Has the end of the tick look again at whether `node` still has anything to do, since some of its actions may
    /// have been stopped; the node calls it whenever that may be so.
    void noteActionsStopped(const Node& node);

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
    /// What the walks need to know of a node without reaching into it: a frame serves thousands of nodes, and most of
    /// them only have their actions advanced.
    struct Entry {
        /// Null where the node has left. The slots of the others stay as they are, so that a node leaving costs no
        /// more than its own slot, until enough have left to close the gaps.
        Node* node;
        /// Copies of the node's own flags.
        bool updateEnabled;
        bool updatePaused;
    };

    void markMayLeave(std::size_t slot);
    /// Lets go of each node that has nothing left to do.
    void compact();
    void closeGaps();

    std::vector<Entry> entries_;
    /// The slots of the nodes that may have nothing left to do. Every other node still has an action or wants
    /// updates.
    std::vector<std::size_t> mayLeave_;
    std::size_t gaps_ = 0;
    std::vector<Ref<Node>> removed_;
    std::uint64_t pass_ = 0;
    bool halted_ = false;
    bool framesRunning_ = false;
};

Scheduler& scheduler();

} // namespace engine
