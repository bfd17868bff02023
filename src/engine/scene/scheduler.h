#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Node;

/// Knows the running nodes that have actions or want updates, so that a frame never walks the
/// whole tree to find them. Nodes are served in the order in which they first needed it, and any
/// of them may come or go during a frame.
///
/// Most frames of most nodes' actions only count the time (a frame animation between its changes of frame), so the
/// scheduler leaves such nodes alone until something may be due, and has their actions count the frames that they
/// missed once they are served again, one after the other, as they would have.
class Scheduler {
public:
    void add(Node& node);
    void remove(Node& node);
    /// Takes up a change to whether `node` wants updates or has them paused; the node calls it on every such change.
    void noteUpdateFlags(const Node& node);
    /// Has the end of the tick look again at whether `node` still has anything to do, since some of its actions may
    /// have been stopped; the node calls it whenever that may be so.
    void noteActionsStopped(const Node& node);
    /// Serves the actions of `node` in the next frame, since something of them has changed: a run was started or
    /// replayed, or what a step shows was changed from outside. The node calls it on every such change.
    void noteActionsChanged(const Node& node);
    /// Has the actions of `node`, which are about to be paused, count the frames that they missed, and serves them in
    /// every frame while they are paused, so that they count none of those frames. The node calls it before every
    /// pause.
    void noteActionsPausing(Node& node);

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
    /// The frames whose times the scheduler keeps for the nodes that it leaves alone. Once they are all used, every
    /// node counts them, so that no node misses more.
    static constexpr std::size_t kTimesKept = 64;
    static_assert(kTimesKept <= std::numeric_limits<std::uint8_t>::max(), "a node counts the kept times in a byte");
    static constexpr std::size_t kWalkDone = std::numeric_limits<std::size_t>::max();

    /// What the walk of the actions needs to know of a node without reaching into it: a frame serves thousands of
    /// nodes, and most of them only have their actions advanced. Whether the node wants updates is in `updating_`.
    struct Entry {
        /// Null where the node has left. The slots of the others stay as they are, so that a node leaving costs no
        /// more than its own slot, until enough have left to close the gaps.
        Node* node;
        /// While the clock stays below this, the node's actions would only count the time; see
        /// `ActionRunner::quietFor`.
        double quietUntil;
    };

    /// Advances the actions of the first `count` nodes, short of those left alone.
    void advanceActions(float dt, std::size_t count);
    /// Updates those of the first `count` nodes that want it.
    void callUpdates(float dt, std::size_t count);
    /// Whether the node's updates are to be called: they are wanted and not paused.
    static bool wantsUpdates(const Node& node);
    void markUpdating(std::size_t slot, bool wants);
    /// Advances the actions of the node at `slot` and finds out until when they are quiet.
    void serve(std::size_t slot, Node& node, float dt);
    /// How many of the kept times the actions at `slot` should have counted by now.
    std::size_t timesDue(std::size_t slot) const;
    /// Has the actions of `node` count the kept times up to the `due`th.
    void countTimes(Node& node, std::size_t due) const;
    /// Lets every node count all kept times, so that they may be forgotten.
    void countAllTimes();
    /// The nodes from `slot` on had no part in a frame that was halted before it reached them.
    void leaveOutFrom(std::size_t slot, std::size_t count);
    void markMayLeave(std::size_t slot);
    /// Lets go of each node that has nothing left to do.
    void compact();
    void closeGaps();

    std::vector<Entry> entries_;
    /// The slots of the nodes that may have nothing left to do. Every other node still has an action or wants
    /// updates.
    std::vector<std::size_t> mayLeave_;
    std::size_t gaps_ = 0;
    /// A bit for each slot whose node wants updates and has them running, so that the walk of the updates reads the
    /// entries of only those: by then the frame's systems have pushed the entries out of the caches.
    std::vector<std::uint64_t> updating_;
    /// The time of each frame since every node last counted them all.
    std::array<float, kTimesKept> times_{};
    std::size_t timed_ = 0;
    /// The sum of all frames' times, which tells when a node left alone may have something due.
    double clock_ = 0;
    /// The slot that the walk of the actions has reached; every slot once the walk is done.
    std::size_t walked_ = kWalkDone;
    std::vector<Ref<Node>> removed_;
    std::uint64_t pass_ = 0;
    bool halted_ = false;
    bool framesRunning_ = false;
};

Scheduler& scheduler();

} // namespace engine
