#include "engine/actions/action_runner.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/actions/actions.h"

namespace engine {
namespace {

/// Frame times and durations are rounded floats; without some slack, sixty frames of 1/60 s could
/// fall just short of one second.
constexpr double kTimeSlack = 1e-6;

} // namespace

ActionRunner::ActionRunner() = default;
ActionRunner::~ActionRunner() = default;

void ActionRunner::start(Action action, int tag, std::uint64_t pass) {
    (advancing_ ? arrivals_ : runs_).emplace_back(std::move(action), tag, pass);
}

void ActionRunner::stop(int tag) {
    for (Runs* list : {&runs_, &arrivals_})
        for (Run& run : *list)
            run.stopped |= run.tag == tag;
    dropStopped();
}

void ActionRunner::stopAll() {
    for (Runs* list : {&runs_, &arrivals_})
        for (Run& run : *list)
            run.stopped = true;
    dropStopped();
}

bool ActionRunner::replay(int tag, const Animate& animate, std::uint64_t pass) {
    if (advancing_)
        return false;
    const auto tagged = [tag](const Run& run) { return run.tag == tag; };
    const auto run = std::ranges::find_if(runs_, tagged);
    if (run == runs_.end() || std::ranges::any_of(std::next(run), runs_.end(), tagged) ||
        !animate.replaceIn(run->action.step()))
        return false;
    *run = Run(std::move(run->action), tag, pass);
    // A started action goes last, behind those that were already running.
    std::rotate(run, std::next(run), runs_.end());
    return true;
}

void ActionRunner::wake() {
    for (Runs* list : {&runs_, &arrivals_})
        for (Run& run : *list)
            run.stillUntil = ActionStep::kSeekAgain;
}

void ActionRunner::countTime(std::span<const float> times) {
    for (Run& run : runs_) {
        if (!run.begun || run.stopped)
            continue;
        for (const float dt : times)
            run.elapsed += dt;
    }
}

double ActionRunner::quietFor() const {
    // What arrived during the advance has joined the runs by now, and has yet to begin.
    double quiet = std::numeric_limits<double>::infinity();
    for (const Run& run : runs_) {
        if (!run.begun || run.stopped)
            return ActionStep::kSeekAgain;
        quiet = std::min(quiet, std::min(run.stillUntil, run.duration) - run.elapsed);
    }
    return quiet;
}

void ActionRunner::advance(Node& node, float dt, std::uint64_t pass) {
    // What a step answers holds for later times only.
    if (dt < 0)
        wake();
    // Only a step can start or stop actions, so the runner takes note of that only once it calls one. In most frames
    // no run calls its step, and then neither the flag nor the arrivals are touched.
    bool played = false;
    const auto play = [&] { played = advancing_ = true; };
    for (Run& run : runs_) {
        if (run.stopped || (!run.begun && run.startPass == pass))
            continue;
        const Playback playback{node, run.stopped};
        ActionStep& step = run.action.step();
        if (!run.begun) {
            play();
            run.begun = true;
            run.elapsed = kTimeSlack;
            step.begin(playback);
        }
        run.elapsed += dt;
        if (run.elapsed < run.duration) {
            if (run.elapsed > run.stillUntil) {
                play();
                run.stillUntil = step.seek(playback, run.elapsed);
            }
        } else {
            play();
            step.finish(playback);
            run.stopped = true;
        }
    }
    if (!played)
        return;
    advancing_ = false;
    if (!arrivals_.empty()) {
        runs_.insert(runs_.end(), std::make_move_iterator(arrivals_.begin()), std::make_move_iterator(arrivals_.end()));
        arrivals_.clear();
    }
    dropStopped();
}

int ActionRunner::count() const {
    const auto running = [](const Run& run) { return !run.stopped; };
    return static_cast<int>(std::ranges::count_if(runs_, running) + std::ranges::count_if(arrivals_, running));
}

bool ActionRunner::has(int tag) const {
    const auto tagged = [tag](const Run& run) { return !run.stopped && run.tag == tag; };
    return std::ranges::any_of(runs_, tagged) || std::ranges::any_of(arrivals_, tagged);
}

void ActionRunner::dropStopped() {
    if (advancing_)
        return;
    // What a callback captured may use this runner as it dies, so each run leaves the list before its action goes.
    const auto isStopped = [](const Run& run) { return run.stopped; };
    for (auto run = std::ranges::find_if(runs_, isStopped); run != runs_.end();
         run = std::ranges::find_if(runs_, isStopped)) {
        const Action dropped = std::move(run->action);
        runs_.erase(run);
    }
}

} // namespace engine
