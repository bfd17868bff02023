#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/actions.h"
#include "engine/actions/cloneable_step.h"

// The actions that combine other actions.
namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays a list of steps one after the other, for a number of rounds. The very last step ends only
/// in `finish`, so an easing that overshoots the end stretches it instead of completing it early.
class Sequence final : public CloneableStep<Sequence> {
public:
    Sequence(std::vector<Action> steps, double rounds)
        : steps_(std::move(steps)), turns_(rounds * static_cast<double>(steps_.size())) {
        for (const auto& action : steps_)
            roundLength_ += action.step().duration();
        duration_ = std::isinf(rounds) ? kEndless : roundLength_ * rounds;
    }

    // A copy points into its own steps, which `begin` finds.
    Sequence(const Sequence& other)
        : CloneableStep(other),
          steps_(other.steps_),
          turns_(other.turns_),
          roundLength_(other.roundLength_),
          duration_(other.duration_) {}

    double duration() const override { return duration_; }

    void begin(const Playback& playback) override {
        turn_ = 0;
        turnStart_ = 0;
        enterTurn();
        current_->begin(playback);
    }

    double seek(const Playback& playback, double seconds) override {
        while (!playback.stopped && !isLastTurn() && seconds >= turnEnd_) {
            nextTurn(playback);
            // Rounds that take no time would never let the frame end.
            if (roundLength_ == 0 && turn_ % steps_.size() == 0)
                return kSeekAgain;
        }
        if (playback.stopped)
            return kSeekAgain;
        return stillUntil(current_->seek(playback, seconds - turnStart_));
    }

    void finish(const Playback& playback) override {
        while (!playback.stopped && !isLastTurn())
            nextTurn(playback);
        if (!playback.stopped)
            current_->finish(playback);
    }

private:
    bool isLastTurn() const { return static_cast<double>(turn_ + 1) >= turns_; }

    /// Keeps the step of the turn and its end at hand, since every frame of the turn asks for them.
    void enterTurn() {
        current_ = &steps_[turn_ % steps_.size()].step();
        turnEnd_ = turnStart_ + current_->duration();
        turnLast_ = std::nextafter(turnEnd_, kSeekAgain);
    }

    /// The current step's answer in the sequence's own time. A seek up to then must also stay in this turn.
    double stillUntil(double stepUntil) const {
        double until = turnStart_ + stepUntil;
        // The sum may round past the time that the step answered for, as the step will see it.
        while (until - turnStart_ > stepUntil)
            until = std::nextafter(until, kSeekAgain);
        return isLastTurn() ? until : std::min(until, turnLast_);
    }

    void nextTurn(const Playback& playback) {
        current_->finish(playback);
        turnStart_ = turnEnd_;
        ++turn_;
        enterTurn();
        current_->begin(playback);
    }

    std::vector<Action> steps_;
    double turns_;
    double roundLength_ = 0;
    double duration_ = 0;
    std::size_t turn_ = 0;
    double turnStart_ = 0;
    double turnEnd_ = 0;
    /// The latest time that still lies in the current turn.
    double turnLast_ = 0;
    ActionStep* current_ = nullptr;
};

/// Plays its members side by side. As in a sequence, the longest end only in `finish`.
class Parallel final : public CloneableStep<Parallel> {
public:
    explicit Parallel(std::vector<Action> actions) {
        for (auto& action : actions) {
            duration_ = std::max(duration_, action.step().duration());
            members_.push_back({std::move(action)});
        }
    }

    double duration() const override { return duration_; }

    void begin(const Playback& playback) override {
        for (auto& member : members_) {
            member.done = false;
            member.action.step().begin(playback);
        }
    }

    double seek(const Playback& playback, double seconds) override {
        forEachUnfinished(playback, [&](ActionStep& step, bool& done) {
            done = seconds >= step.duration() && step.duration() < duration_;
            if (done)
                step.finish(playback);
            else
                step.seek(playback, seconds);
        });
        return kSeekAgain;
    }

    void finish(const Playback& playback) override {
        forEachUnfinished(playback, [&](ActionStep& step, bool&) { step.finish(playback); });
    }

private:
    struct Member {
        Action action;
        bool done = false;
    };

    template <class Visit>
    void forEachUnfinished(const Playback& playback, Visit visit) {
        for (auto& member : members_) {
            if (!member.done && !playback.stopped)
                visit(member.action.step(), member.done);
        }
    }

    std::vector<Member> members_;
    double duration_ = 0;
};

class Eased final : public CloneableStep<Eased> {
public:
    Eased(Action inner, ease::Easing easing) : inner_(std::move(inner)), easing_(std::move(easing)) {}

    double duration() const override { return inner_.step().duration(); }
    void begin(const Playback& playback) override { inner_.step().begin(playback); }
    void finish(const Playback& playback) override { inner_.step().finish(playback); }

    double seek(const Playback& playback, double seconds) override {
        const double length = duration();
        const bool bendable = length > 0 && length < kEndless;
        inner_.step().seek(playback, bendable ? length * easing_(static_cast<float>(seconds / length)) : seconds);
        return kSeekAgain;
    }

private:
    Action inner_;
    ease::Easing easing_;
};

Action inRounds(std::vector<Action> steps, double rounds) {
    if (steps.empty() || rounds < 1)
        return act::delay(0);
    return Action(std::make_unique<Sequence>(std::move(steps), rounds));
}

} // namespace

Action operator|(Action action, ease::Easing easing) {
    return Action(std::make_unique<Eased>(std::move(action), std::move(easing)));
}

namespace act {

Action sequence(std::vector<Action> steps) { return inRounds(std::move(steps), 1); }

Action parallel(std::vector<Action> members) { return Action(std::make_unique<Parallel>(std::move(members))); }

Action repeat(Action action, int times) { return inRounds(listOf(std::move(action)), times); }

Action forever(Action action) { return inRounds(listOf(std::move(action)), kEndless); }

} // namespace act
} // namespace engine
