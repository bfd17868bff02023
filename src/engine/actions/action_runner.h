#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/object_arena.h"

namespace engine {

class Animate;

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
    /// Plays `animate` in place of the one frame animation that runs under `tag`, keeping its callback at the end: the
    /// same as stopping that action and starting it anew with these frames, without building another. False, with
    /// nothing changed, when no such action or more than one has the tag, or while the runs are being advanced.
    bool replay(int tag, const Animate& animate, std::uint64_t pass);
    void advance(Node& node, float dt, std::uint64_t pass);

    int count() const;
    bool has(int tag) const;
    bool empty() const { return runs_.empty() && arrivals_.empty(); }
    /// True while a step is being called by `advance`.
    bool advancing() const { return advancing_; }

    /// Has every step seek in its next frame, since what it shows was changed from outside.
    void wake();
    /// Counts `times`, one frame after the other, for every run that has begun: frames in which the runs were left
    /// alone, since they would have done no more. A run that has yet to begin counts no time.
    void countTime(std::span<const float> times);
    /// How much more time the runs may count, after an `advance`, before one of them must begin, seek or end.
    /// `ActionStep::kSeekAgain` when one is due in the next frame.
    double quietFor() const;
    /// Hints that `advance` comes soon: the runner itself, which may lie across two cache lines of its node.
    void prefetch() const {
        __builtin_prefetch(this, 1);
        __builtin_prefetch(&advancing_, 1);
    }
    /// Once the runner has arrived, hints at its runs, which lie apart from the node. A single run may reach onto a
    /// second cache line.
    void prefetchRuns() const {
        if (!runs_.empty()) {
            __builtin_prefetch(runs_.data(), 1);
            __builtin_prefetch(&runs_.back().stopped, 1);
        }
    }
    /// Once the runs have arrived, hints at the steps that the next `advance` of `dt` will seek, each a block of its
    /// own.
    void prefetchDue(float dt) const {
        for (const Run& run : runs_) {
            if (run.elapsed + dt > run.stillUntil)
                __builtin_prefetch(&run.action.step());
        }
    }

private:
    /// What a frame reads of every run comes first, since in most frames a run only counts the time.
    struct Run {
        Run(Action started, int startedTag, std::uint64_t pass)
            : duration(started.step().duration()), action(std::move(started)), tag(startedTag), startPass(pass) {}

        double elapsed = 0;
        /// Until then the step shows the same, so a frame only counts the time; see `ActionStep::seek`.
        double stillUntil = ActionStep::kSeekAgain;
        /// A step's length never changes, so it is read once.
        double duration;
        bool begun = false;
        bool stopped = false;
        Action action;
        int tag;
        /// Only a run that has not begun may have been started in the pass being played.
        std::uint64_t startPass;
    };

    /// In the arena, where a node's only run fills a line of its own.
    using Runs = std::vector<Run, ArenaAllocator<Run>>;

    void dropStopped();

    /// Held by value, so that a frame reaches each run without another hop through the heap.
    Runs runs_;
    /// Beside the runs, since a frame that calls a step writes it: the arrivals are read only then.
    bool advancing_ = false;
    /// What is started while `runs_` is being advanced waits here, since the steps that run meanwhile hold on to
    /// their entries; it joins the end of `runs_` once the pass is over.
    Runs arrivals_;
};

} // namespace engine
