#pragma once

#include <limits>
#include <memory>

#include "engine/base/object_arena.h"

namespace engine {

class Node;

/// What a step sees of the run it is part of.
struct Playback {
    Node& node;
    /// Turns true when a callback stops the action; nothing more of it may then take effect.
    const bool& stopped;
};

/// The behaviour behind an `Action`. A run is `begin`, any number of `seek`s, then `finish`; a
/// repeat may begin the same step again.
///
/// Most frames of a frame animation show the frame that is already there, so `seek` answers until when seeking again
/// would change nothing, and the runner leaves the step alone till then. Only a step whose showing depends on nothing
/// but the time and the sprite's frame may answer so; a frame set from outside cancels the answer.
///
/// Steps live in the object arena beside the nodes that run them.
class ActionStep : public ArenaPlaced {
public:
    /// The answer of a step that must be sought in every frame.
    static constexpr double kSeekAgain = -std::numeric_limits<double>::infinity();

    virtual ~ActionStep() = default;

    virtual std::unique_ptr<ActionStep> clone() const = 0;
    /// Seconds; infinite for a step that never ends.
    virtual double duration() const = 0;
    virtual void begin(const Playback& playback) = 0;
    /// Shows the state `seconds` after the beginning. An easing may overshoot either end. Returns the time up to which,
    /// inclusive, a later seek would show the same, or `kSeekAgain`.
    virtual double seek(const Playback& playback, double seconds) = 0;
    virtual void finish(const Playback& playback) = 0;
};

/// A change to a node over time, made by the functions in actions.h and played by `Node::run`.
/// It is a value: a copy is independent, so one action can be kept and run many times.
class Action {
public:
    explicit Action(std::unique_ptr<ActionStep> step) : step_(std::move(step)) {}
    Action(const Action& other) : step_(other.step_->clone()) {}
    Action(Action&&) noexcept = default;

    Action& operator=(Action other) noexcept {
        step_.swap(other.step_);
        return *this;
    }

    float duration() const { return static_cast<float>(step_->duration()); }
    ActionStep& step() const { return *step_; }

private:
    std::unique_ptr<ActionStep> step_;
};

} // namespace engine
