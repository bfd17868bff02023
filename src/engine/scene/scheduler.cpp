#include "engine/scene/scheduler.h"

#include <utility>

#include "engine/scene/node.h"

namespace engine {
namespace {

/// A busy frame serves thousands of nodes and waits on memory for each, so the walks fetch what comes: first the
/// node so many places on, then, once it has arrived, the runs of the one at half that distance, and then the steps
/// that those runs will seek.
constexpr std::size_t kFetchNodeAhead = 16;
constexpr std::size_t kFetchRunsAhead = kFetchNodeAhead / 2;
constexpr std::size_t kFetchStepsAhead = kFetchRunsAhead / 2;
/// The gaps left by nodes that have gone are closed once they make up this share of the slots: a walk skips a gap
/// cheaply, and closing the gaps moves every node behind the first one.
constexpr std::size_t kGapsToClose = 4;

} // namespace

void Scheduler::add(Node& node) {
    if (node.schedulerSlot_ != Node::kUnscheduled)
        return;
    node.schedulerSlot_ = static_cast<int>(entries_.size());
    entries_.push_back({&node, node.updateEnabled_, node.updatePaused_});
}

void Scheduler::remove(Node& node) {
    if (node.schedulerSlot_ == Node::kUnscheduled)
        return;
    entries_[node.schedulerSlot_].node = nullptr;
    node.schedulerSlot_ = Node::kUnscheduled;
    ++gaps_;
}

void Scheduler::noteUpdateFlags(const Node& node) {
    if (node.schedulerSlot_ == Node::kUnscheduled)
        return;
    Entry& entry = entries_[node.schedulerSlot_];
    entry.updateEnabled = node.updateEnabled_;
    entry.updatePaused = node.updatePaused_;
    if (!entry.updateEnabled)
        markMayLeave(node.schedulerSlot_);
}

void Scheduler::noteActionsStopped(const Node& node) {
    if (node.schedulerSlot_ != Node::kUnscheduled)
        markMayLeave(node.schedulerSlot_);
}

void Scheduler::markMayLeave(std::size_t slot) { mayLeave_.push_back(slot); }

void Scheduler::tick(float dt) {
    ++pass_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && !halted_; ++i) {
        if (const Node* coming = i + kFetchNodeAhead < count ? entries_[i + kFetchNodeAhead].node : nullptr) {
            __builtin_prefetch(&coming->actionsPaused_);
            coming->actions_.prefetch();
        }
        if (const Node* near = i + kFetchRunsAhead < count ? entries_[i + kFetchRunsAhead].node : nullptr)
            near->actions_.prefetchRuns();
        if (const Node* next = i + kFetchStepsAhead < count ? entries_[i + kFetchStepsAhead].node : nullptr)
            next->actions_.prefetchDue(dt);
        if (Node* node = entries_[i].node; node && !node->actionsPaused_) {
            node->actions_.advance(*node, dt, pass_);
            if (node->actions_.empty() && !entries_[i].updateEnabled)
                markMayLeave(i);
        }
    }
    // Only the entries are read here, so the many nodes that want no updates stay where they are in memory. An
    // update may add entries, so none is held across one.
    for (std::size_t i = 0; i < count && !halted_; ++i) {
        if (const Entry& entry = entries_[i]; entry.node && entry.updateEnabled && !entry.updatePaused)
            entry.node->update(dt);
    }
    compact();
}

void Scheduler::compact() {
    for (const std::size_t slot : mayLeave_) {
        Entry& entry = entries_[slot];
        if (entry.node && !entry.updateEnabled && entry.node->actions_.empty()) {
            entry.node->schedulerSlot_ = Node::kUnscheduled;
            entry.node = nullptr;
            ++gaps_;
        }
    }
    mayLeave_.clear();
    while (!entries_.empty() && !entries_.back().node) {
        entries_.pop_back();
        --gaps_;
    }
    if (gaps_ * kGapsToClose > entries_.size())
        closeGaps();
}

void Scheduler::closeGaps() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry entry = entries_[i];
        if (!entry.node)
            continue;
        if (kept != i) {
            entry.node->schedulerSlot_ = static_cast<int>(kept);
            entries_[kept] = entry;
        }
        ++kept;
    }
    entries_.resize(kept);
    gaps_ = 0;
}

void Scheduler::keepUntilFrameEnd(Ref<Node> node) {
    if (framesRunning_)
        removed_.push_back(std::move(node));
}

void Scheduler::releaseRemoved() {
    // A dying node may remove others.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

Scheduler& scheduler() {
    static Scheduler instance;
    return instance;
}

} // namespace engine
