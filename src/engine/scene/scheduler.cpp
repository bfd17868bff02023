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

} // namespace

void Scheduler::add(Node& node) {
    if (node.schedulerSlot_ != Node::kUnscheduled)
        return;
    node.schedulerSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
}

void Scheduler::remove(Node& node) {
    if (node.schedulerSlot_ == Node::kUnscheduled)
        return;
    nodes_[node.schedulerSlot_] = nullptr;
    node.schedulerSlot_ = Node::kUnscheduled;
}

void Scheduler::tick(float dt) {
    ++pass_;
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count && !halted_; ++i) {
        if (const Node* coming = i + kFetchNodeAhead < count ? nodes_[i + kFetchNodeAhead] : nullptr) {
            __builtin_prefetch(&coming->actionsPaused_);
            coming->actions_.prefetch();
        }
        if (const Node* near = i + kFetchRunsAhead < count ? nodes_[i + kFetchRunsAhead] : nullptr)
            near->actions_.prefetchRuns();
        if (const Node* next = i + kFetchStepsAhead < count ? nodes_[i + kFetchStepsAhead] : nullptr)
            next->actions_.prefetchDue(dt);
        if (Node* node = nodes_[i]; node && !node->actionsPaused_)
            node->actions_.advance(*node, dt, pass_);
    }
    for (std::size_t i = 0; i < count && !halted_; ++i) {
        if (const Node* coming = i + kFetchNodeAhead < count ? nodes_[i + kFetchNodeAhead] : nullptr)
            __builtin_prefetch(&coming->updateEnabled_);
        if (Node* node = nodes_[i]; node && node->updateEnabled_ && !node->updatePaused_)
            node->update(dt);
    }
    compact();
}

void Scheduler::compact() {
    int kept = 0;
    for (Node* node : nodes_) {
        if (!node)
            continue;
        if (node->updateEnabled_ || !node->actions_.empty()) {
            node->schedulerSlot_ = kept;
            nodes_[kept++] = node;
        } else {
            node->schedulerSlot_ = Node::kUnscheduled;
        }
    }
    nodes_.resize(kept);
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
