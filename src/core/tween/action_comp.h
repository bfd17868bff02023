#pragma once

#include "core/ecs/component.h"

#include <string>

namespace ferrowick {

/// One linear change of an object's place, turn, size and opacity, and optionally a frame animation.
/// An object's actions play one after another, unless an `ActionSequenceComp` directs them.
class ActionComp final : public Component<ActionComp, ComponentType::Action> {
public:
    /// The `Event` with which the end of the action removes the whole object.
    static constexpr int kRemoveObject = -1;

    /// The `ElapsedTime` of an action or a sequence that has not started.
    static constexpr float kNotStarted = -1;

    /// Seconds. With 0 the whole change is made once; below 0 it is made in every frame, for ever.
    PROPERTY(float, Duration);
    PROPERTY(Vec3, MoveBy, 0.0f);
    /// Degrees; mirrored when the object's owner is flipped.
    PROPERTY(float, RotateBy);
    PROPERTY(Vec2, ScaleBy, 1.0f);
    /// Makes `ScaleBy` the scale to reach rather than a factor.
    PROPERTY(bool, IgnoreCurrentScale);
    /// One more than the opacity to reach, so that 0 can mean no fade.
    PROPERTY(int, FadeTo);
    PROPERTY(std::string, Animation);
    /// Of the frame animation only.
    PROPERTY(bool, IsLoop);
    PROPERTY(int, Event);
    DATA_FIELDS(Duration, MoveBy, RotateBy, ScaleBy, IgnoreCurrentScale, FadeTo, Animation, IsLoop, Event);

    PROPERTY(float, ElapsedTime, kNotStarted);
    PROPERTY(Vec3, MovePerSec, 0.0f);
    PROPERTY(float, RotatePerSec);
    PROPERTY(Vec2, ScalePerSec, 0.0f);
    PROPERTY(float, CurrentOpacity);
    PROPERTY(float, FadePerSec);
};

/// Plays an object's actions as an introduction, a section that loops for `Duration` seconds, and an ending, after
/// which all of them are removed. Positions count every `ActionComp` of the object, disabled ones too.
class ActionSequenceComp final : public Component<ActionSequenceComp, ComponentType::ActionSequence> {
public:
    /// The first action of the loop.
    PROPERTY(int, StartAction);
    /// How many actions loop; below 1, all the rest.
    PROPERTY(int, NumAction);
    /// Below 0, the loop never ends.
    PROPERTY(float, Duration);
    PROPERTY(int, BindedDurationIndex);
    PROPERTY(int, BindedMoveIndex);
    PROPERTY(int, BindedRotateIndex);
    PROPERTY(int, BindedScaleIndex);
    DATA_FIELDS(StartAction, NumAction, Duration, BindedDurationIndex, BindedMoveIndex, BindedRotateIndex,
                BindedScaleIndex);

    /// How long the loop has played.
    PROPERTY(float, ElapsedTime, ActionComp::kNotStarted);
    /// The loop is over and the ending plays.
    PROPERTY(bool, IsFinished);
    PROPERTY(int, CurrentAction);

    /// A mark kept for the authoring tools, on from the start; playing the sequence ignores it.
    bool get_IsInSequence() const { return IsInSequence_; }
    void set_IsInSequence(bool isInSequence) { IsInSequence_ = isInSequence; }

    /// These change the action at the bound position. The fade shares the duration's.
    void setBindedDuration(float seconds);
    void setBindedMoveBy(Vec3 offset);
    void setBindedRotateBy(float degrees);
    void setBindedScaleBy(Vec2 scale);
    void setBindedFadeTo(int fadeTo);

    /// Ends the loop at the next update.
    void endSequence();

private:
    ActionComp* actionAt(int position) const;

    bool IsInSequence_ = true;
};

} // namespace ferrowick
