#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/easing.h"
#include "engine/base/geometry.h"
#include "engine/graphics/sprite_frame.h"

/// The actions, made to be composed where they are run:
///
///     using namespace engine::act;
///     coin->run(sequence(delay(0.2f), moveBy(0.5f, {0, 40}) | ease::backOut, removeSelf()));
///
/// Times are seconds. Each action reads its starting value when its turn comes, and time left over
/// from one step of a sequence carries into the next. Moves and jumps shift the node rather than
/// place it, so several of them add up.
namespace engine {

/// The same action with its time bent by an easing.
Action operator|(Action action, ease::Easing easing);

/// Shows the frames of an animation on a sprite, once, and leaves the last in place. It converts to
/// an `Action` when it is run or composed.
class Animate {
public:
    explicit Animate(FrameAnimationPtr animation);

    float duration() const { return duration_; }
    /// Spreads the frames evenly over another length of time.
    void setDuration(float seconds) { duration_ = seconds; }
    /// Null for an animation without frames.
    SpriteFramePtr firstFrame() const;

    operator Action() const;
    /// The animation and then the callback: the same as `act::sequence(animate, act::call(callback))`, as one step
    /// that is cheaper to build and to play for a sprite that changes animations all the time.
    Action then(std::function<void()> callback) const;
    /// Has a step of a frame animation show this one from its beginning, keeping any callback that it has. False, with
    /// nothing changed, for any other step.
    bool replaceIn(ActionStep& step) const;

private:
    FrameAnimationPtr animation_;
    float duration_;
};

namespace act {

namespace ease = engine::ease;

Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
/// Hops along the way, `height` above the straight line.
Action jumpBy(float seconds, Vec2 offset, float height, int hops = 1);
Action jumpTo(float seconds, Vec2 position, float height, int hops = 1);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, Vec2 factor);

Action rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);

Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// For a `ProgressIndicator`.
Action progressTo(float seconds, float percent);
/// Calls `apply` each frame with the share of the time that has passed, last with exactly 1.
Action tween(float seconds, std::function<void(float)> apply);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// Lasts as long as its longest member.
Action parallel(std::vector<Action> members);
Action repeat(Action action, int times);
Action forever(Action action);

/// Gathers actions without the copies that a braced list would make.
template <std::convertible_to<Action>... Actions>
std::vector<Action> listOf(Actions&&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::forward<Actions>(actions)), ...);
    return list;
}

template <std::convertible_to<Action>... Actions>
Action sequence(Actions&&... steps) {
    return sequence(listOf(std::forward<Actions>(steps)...));
}

template <std::convertible_to<Action>... Actions>
Action parallel(Actions&&... members) {
    return parallel(listOf(std::forward<Actions>(members)...));
}

/// Calls `callback` once `seconds` have passed.
Action after(float seconds, std::function<void()> callback);

} // namespace act
} // namespace engine
