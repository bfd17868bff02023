#include "engine/scene/scheduler.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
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
/// How far short of the time that its actions may count with nothing due a node is served again. The clock and the
/// runs sum the same frame times from different starts, which rounds them apart by far less.
constexpr double kQuietMargin = 1e-5;
/// An entry's `quietUntil` that has it served in the next frame.
constexpr double kServeNext = -std::numeric_limits<double>::infinity();
constexpr std::size_t kSlotsPerWord = 64;

bool isMarked(const std::vector<std::uint64_t>& bits, std::size_t slot) {
    const std::size_t word = slot / kSlotsPerWord;
    return word < bits.size() && (bits[word] >> (slot % kSlotsPerWord) & 1) != 0;
}

} // namespace

void Scheduler::add(Node& node) {
    if (node.schedulerSlot_ != Node::kUnscheduled)
        return;
    node.schedulerSlot_ = static_cast<int>(entries_.size());
    // It had no part in the frames whose times are kept.
    node.timesCounted_ = static_cast<std::uint8_t>(timed_);
    entries_.push_back({&node, kServeNext});
    markUpdating(entries_.size() - 1, wantsUpdates(node));
}

void Scheduler::remove(Node& node) {
    if (node.schedulerSlot_ == Node::kUnscheduled)
        return;
    countTimes(node, timesDue(node.schedulerSlot_));
    markUpdating(node.schedulerSlot_, false);
    entries_[node.schedulerSlot_].node = nullptr;
    node.schedulerSlot_ = Node::kUnscheduled;
    ++gaps_;
}

void Scheduler::noteUpdateFlags(const Node& node) {
    if (node.schedulerSlot_ == Node::kUnscheduled)
        return;
    markUpdating(node.schedulerSlot_, wantsUpdates(node));
    if (!node.updateEnabled_)
        markMayLeave(node.schedulerSlot_);
}

void Scheduler::noteActionsStopped(const Node& node) {
    if (node.schedulerSlot_ != Node::kUnscheduled)
        markMayLeave(node.schedulerSlot_);
}

void Scheduler::noteActionsChanged(const Node& node) {
    // The frames that the runs missed are counted when they are served: what has changed makes no difference to
    // them, since a new or replayed run counts no time before it begins.
    if (node.schedulerSlot_ != Node::kUnscheduled)
        entries_[node.schedulerSlot_].quietUntil = kServeNext;
}

void Scheduler::noteActionsPausing(Node& node) {
    if (node.schedulerSlot_ == Node::kUnscheduled)
        return;
    countTimes(node, timesDue(node.schedulerSlot_));
    entries_[node.schedulerSlot_].quietUntil = kServeNext;
}

void Scheduler::markMayLeave(std::size_t slot) { mayLeave_.push_back(slot); }

void Scheduler::tick(float dt) {
    ++pass_;
    const std::size_t count = entries_.size();
    if (!halted_)
        advanceActions(dt, count);
    callUpdates(dt, count);
    compact();
}

void Scheduler::callUpdates(float dt, std::size_t count) {
    // Only the entries are read here, so the many nodes that want no updates stay where they are in memory. An
    // update may add entries and turn the updates of others on or off, so neither an entry nor the bits are held
    // across one.
    for (std::size_t word = 0; word < updating_.size() && word * kSlotsPerWord < count; ++word) {
        for (std::uint64_t bits = updating_[word]; bits != 0 && !halted_;) {
            const std::size_t slot = word * kSlotsPerWord + static_cast<std::size_t>(std::countr_zero(bits));
            if (slot >= count)
                return;
            if (Node* node = entries_[slot].node)
                node->update(dt);
            // The bits of the slots behind this one.
            bits = updating_[word] & ~((std::uint64_t{2} << (slot % kSlotsPerWord)) - 1);
        }
    }
}

void Scheduler::markUpdating(std::size_t slot, bool wants) {
    const std::size_t word = slot / kSlotsPerWord;
    if (word >= updating_.size())
        updating_.resize(word + 1);
    const std::uint64_t bit = std::uint64_t{1} << (slot % kSlotsPerWord);
    updating_[word] = wants ? updating_[word] | bit : updating_[word] & ~bit;
}

bool Scheduler::wantsUpdates(const Node& node) { return node.updateEnabled_ && !node.updatePaused_; }

inline void Scheduler::serve(std::size_t slot, Node& node, float dt) {
    if (node.actionsPaused_) {
        node.timesCounted_ = static_cast<std::uint8_t>(timed_);
        return;
    }
    countTimes(node, timed_ - 1);
    node.timesCounted_ = static_cast<std::uint8_t>(timed_);
    node.actions_.advance(node, dt, pass_);
    // The actions may have added entries, which moves them all. Actions paused meanwhile are served in every frame
    // again, so that they count none of the frames in which they are paused.
    entries_[slot].quietUntil = node.actionsPaused_ ? kServeNext : clock_ + node.actions_.quietFor() - kQuietMargin;
    if (node.actions_.empty() && !node.updateEnabled_)
        markMayLeave(slot);
}

void Scheduler::advanceActions(float dt, std::size_t count) {
    if (timed_ == times_.size())
        countAllTimes();
    times_[timed_++] = dt;
    clock_ += dt;
    // What a step answers holds for later times only, so a frame that goes back serves every node.
    const double quietAbove = dt < 0 ? std::numeric_limits<double>::infinity() : clock_;
    const auto due = [&](std::size_t slot) -> Node* {
        if (slot >= count)
            return nullptr;
        const Entry& entry = entries_[slot];
        return entry.quietUntil > quietAbove ? nullptr : entry.node;
    };
    for (walked_ = 0; walked_ < count && !halted_; ++walked_) {
        if (const Node* coming = due(walked_ + kFetchNodeAhead)) {
            __builtin_prefetch(&coming->actionsPaused_);
            coming->actions_.prefetch();
        }
        if (const Node* near = due(walked_ + kFetchRunsAhead))
            near->actions_.prefetchRuns();
        if (const Node* next = due(walked_ + kFetchStepsAhead))
            next->actions_.prefetchDue(dt);
        if (Node* node = due(walked_))
            serve(walked_, *node, dt);
    }
    if (walked_ < count)
        leaveOutFrom(walked_, count);
    walked_ = kWalkDone;
}

std::size_t Scheduler::timesDue(std::size_t slot) const {
    // A node that the walk has yet to reach has no part in the time of its frame so far.
    return slot < walked_ ? timed_ : timed_ - 1;
}

void Scheduler::countTimes(Node& node, std::size_t due) const {
    if (node.timesCounted_ >= due)
        return;
    node.actions_.countTime(std::span(times_).subspan(node.timesCounted_, due - node.timesCounted_));
    node.timesCounted_ = static_cast<std::uint8_t>(due);
}

void Scheduler::countAllTimes() {
    for (const Entry& entry : entries_) {
        if (entry.node) {
            countTimes(*entry.node, timed_);
            entry.node->timesCounted_ = 0;
        }
    }
    timed_ = 0;
}

void Scheduler::leaveOutFrom(std::size_t slot, std::size_t count) {
    for (; slot < count; ++slot) {
        if (Node* node = entries_[slot].node) {
            countTimes(*node, timed_ - 1);
            node->timesCounted_ = static_cast<std::uint8_t>(timed_);
        }
    }
}

void Scheduler::compact() {
    for (const std::size_t slot : mayLeave_) {
        Entry& entry = entries_[slot];
        if (entry.node && !entry.node->updateEnabled_ && entry.node->actions_.empty()) {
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
    // A node's bit moves with its entry.
    const std::vector<std::uint64_t> updating = std::exchange(updating_, std::vector<std::uint64_t>(updating_.size()));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry entry = entries_[i];
        if (!entry.node)
            continue;
        if (kept != i) {
            entry.node->schedulerSlot_ = static_cast<int>(kept);
            entries_[kept] = entry;
        }
        if (isMarked(updating, i))
            markUpdating(kept, true);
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
