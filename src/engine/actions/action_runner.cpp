#include "engine/actions/action_runner.h"

#include <algorithm>

namespace engine {
namespace {

/// Frame times and durations are rounded floats; without some slack, sixty frames of 1/60 s could
/// fall just short of one second.
constexpr double kTimeSlack = 1e-6;

} // namespace

struct ActionRunner::Run {
    Action action;
    int tag;
    std::uint64_t startPass;
    double elapsed = 0;
    bool begun = false;
    bool stopped = false;
};

ActionRunner::ActionRunner() = default;
ActionRunner::~ActionRunner() = default;

void ActionRunner::start(Action action, int tag, std::uint64_t pass) {
    runs_.push_back(std::make_unique<Run>(Run{std::move(action), tag, pass}));
}

void ActionRunner::stop(int tag) {
    for (const auto& run : runs_)
        run->stopped |= run->tag == tag;
    dropStopped();
}

void ActionRunner::stopAll() {
    for (const auto& run : runs_)
        run->stopped = true;
    dropStopped();
}

void ActionRunner::advance(Node& node, float dt, std::uint64_t pass) {
    advancing_ = true;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run& run = *runs_[i];
        if (run.stopped || run.startPass == pass)
            continue;
        const Playback playback{node, run.stopped};
        ActionStep& step = run.action.step();
        if (!run.begun) {
            run.begun = true;
            run.elapsed = kTimeSlack;
            step.begin(playback);
        }
        run.elapsed += dt;
        if (run.elapsed < step.duration()) {
            step.seek(playback, run.elapsed);
        } else {
            step.finish(playback);
            run.stopped = true;
        }
    }
    advancing_ = false;
    dropStopped();
}

int ActionRunner::count() const {
    return static_cast<int>(std::ranges::count_if(runs_, [](const auto& run) { return !run->stopped; }));
}

bool ActionRunner::has(int tag) const {
    return std::ranges::any_of(runs_, [tag](const auto& run) { return !run->stopped && run->tag == tag; });
}

void ActionRunner::dropStopped() {
    if (advancing_)
        return;
    // What a callback captured may use this runner as it dies, so the list is put right first.
    std::vector<std::unique_ptr<Run>> dropped;
    for (auto& run : runs_) {
        if (run->stopped)
            dropped.push_back(std::move(run));
    }
    std::erase(runs_, nullptr);
}

} // namespace engine
