#pragma once

#include "components/combat/hit_list.h"
#include "components/combat/stats.h"
#include "core/ecs/component.h"
#include "core/geometry.h"
#include "render/animation/animator_comp.h"

// Positions are x along the field, y across it and z above the ground; an object is drawn at (x, y + z).

namespace ferrowick {

class PhysicsComp;
class StatusComp;

/// A walking unit's speed and the direction the AI wants it to take.
class MovementComp final : public Component<MovementComp, ComponentType::Movement> {
public:
    PROPERTY(float, BaseSpeed);
    /// What the modifiers are added to.
    PROPERTY(float, Speed);
    /// A unit vector, or zero to stand.
    READONLY_PROPERTY(Vec3, Direction);
    /// The AI keeps whether it has made the unit stand, so as not to write a stand again in every frame: whoever else
    /// sets the direction tells the object's hook of the type.
    void setDirection(Vec3 direction) {
        Direction_ = direction;
        if (GameObject* const object = peekGameObject())
            object->tellChangeOf(kType);
    }
    /// The same for the AI's steering, which tells no one.
    void steer(Vec3 direction) { Direction_ = direction; }
    DATA_FIELDS(BaseSpeed, Speed, Direction);

    /// Where the unit was at the end of the last frame; zero until it has been seen.
    PROPERTY(Vec3, LastPosition);
    /// Measured over the last frame; shooters lead their target by it.
    PROPERTY(Vec3, LastVelocity);
    /// The unit waits inside a gate, far off the field: it neither walks nor is pulled back.
    PROPERTY(bool, IsParked);

    void addIMovement(const IMovement* modifier) { modifiers_.add(modifier); }
    void removeIMovement(const IMovement* modifier) { modifiers_.remove(modifier); }
    /// May be negative when slows pile up.
    float getCalculatedMovementSpeed() const { return modifiers_.addedTo(getSpeed()); }

    /// Sets the animator's float of that name to `speed`, and gives whether the animator is in one of the states in
    /// which the unit walks, which their names tell. The walk tells it in every frame and nearly always tells it the
    /// same again, in the same state: the copy of what it told answers both, and such a tell reads nothing of the
    /// animator, which lies in a block of its own.
    bool tellSpeed(AnimatorComp& animator, AnimatorParameter name, float speed) {
        if (!toldSpeed_.holds(&animator, speed))
            animator.setFloat(name, speed, toldSpeed_);
        if (!toldSpeed_.isStateSeen(&animator)) {
            seeRunning(animator);
            toldSpeed_.noteStateSeen();
        }
        return isSeenStateRunning_;
    }

    /// Whether `status`, the unit's first enabled one or null, lets the unit walk. A unit without a status stands.
    bool mayWalk(const StatusComp* status) {
        if (status != seenStatus_)
            noteStatus(status);
        return mayWalk_;
    }
    /// Takes what `status` allows now. A status calls it whenever its list has changed, and with null as it leaves.
    void noteStatus(const StatusComp* status);

    /// Whether `body`, the unit's first enabled one or null, pushes the unit. The answer is kept until the unit's
    /// bodies tell of a change, so the walk need not read the body, which lies in a block of its own.
    bool isPushedBy(const PhysicsComp* body) {
        if (!isBodySeen_)
            seeBody(body);
        return isPushed_;
    }
    /// Has the movement that walks `unit` ask its body again. Hooked to every change of a body that the look-up finds
    /// or of whether it pushes.
    static void forgetBodyOf(GameObject& unit);

private:
    /// Works out the answer of `tellSpeed` from the animator's state, unless it is the state last seen.
    void seeRunning(const AnimatorComp& animator) {
        // An animator's states stay where they are while it is attached, so the pair names one state.
        if (const AnimateData* state = animator.getCurrentAnimate(); &animator != seenAnimator_ || state != seenState_)
            seeState(animator, state);
    }
    void seeState(const AnimatorComp& animator, const AnimateData* state);
    void seeBody(const PhysicsComp* body);

    bool onAttach(const GameObjectPtr& owner) override;
    void onEnableChanged() override;
    bool onDetach(const GameObjectPtr& owner) override;

    ModifierList<IMovement, &IMovement::getCalculateMovementSpeed> modifiers_;
    const AnimatorComp* seenAnimator_ = nullptr;
    const AnimateData* seenState_ = nullptr;
    bool isSeenStateRunning_ = false;
    /// Whether `isPushed_` answers for the unit's bodies as they are; they tell of every change only while the
    /// movement is on the unit.
    bool isBodySeen_ = false;
    bool isPushed_ = false;
    /// The walk asks every unit in every frame whether it may move, and the status lies in a block of its own that
    /// seldom changes: the answer is kept here, beside what the walk reads anyway, together with the status that gave
    /// it. A status other than that one, such as one that has been added or turned on since, is asked afresh.
    bool mayWalk_ = false;
    /// The status that `mayWalk_` is for; null gives the answer for a unit without one.
    const StatusComp* seenStatus_ = nullptr;
    /// The speed that the walk last told the animator, and whether the animator is still in the state that
    /// `seenState_` names. It fills what would otherwise pad the block.
    KeptFloat toldSpeed_;
};
// The block, which holds the counts of the component's shares in front of it, fills whole lines, which the arena then
// starts on a line: the fields that the walk reads, from the speed on, lie on the second and third. A block that
// started anywhere else would spread them over three lines for half of the units.
static_assert((sizeof(MovementComp) + 2 * sizeof(int) + sizeof(void*)) % 64 == 0,
              "a movement's block, with the counts of its shares, fills whole lines");

/// A projectile's flight: an arc under its own gravity, or a straight line without. It leaves at the ground.
class CurveMoveComp final : public Component<CurveMoveComp, ComponentType::CurveMove> {
public:
    PROPERTY(Vec3, Velocity);
    /// The launch speed of straight shots.
    PROPERTY(float, Speed);
    /// Positive pulls down.
    PROPERTY(float, Gravity);
    /// The picture turns along the flight.
    PROPERTY(bool, EnableRotate);
    /// The flight goes on below the ground.
    PROPERTY(bool, IsCrossGround);
    DATA_FIELDS(Velocity, Speed, Gravity, EnableRotate, IsCrossGround);
};

/// A rocket that weaves about a swing point a number of times, homes on its target and flies straight on once near.
class RocketMovementComp final : public Component<RocketMovementComp, ComponentType::RocketMovement> {
public:
    /// The direction of flight; the prefab gives the first one.
    PROPERTY(Vec3, CurrentVelocity);
    /// Radians per second.
    PROPERTY(float, TurningSpeed);
    PROPERTY(float, MovingSpeed);
    PROPERTY(int, NumSwing);
    /// The swing point from the launch point: x toward the target, y up.
    PROPERTY(Vec2, SwingOffset);
    PROPERTY(Vec3, SwingPosition);
    PROPERTY(Vec3, TargetPosition);
    DATA_FIELDS(CurrentVelocity, TurningSpeed, MovingSpeed, NumSwing, SwingOffset, SwingPosition, TargetPosition);

    PROPERTY(int, CurrentSwing);
    /// The rocket is flying away from its target.
    PROPERTY(bool, IsHalfSwing);
    PROPERTY(bool, ReachedTarget);
    /// From the launch point to the target; zero until the first frame.
    PROPERTY(Vec3, ToTargetVector);
};

/// Keeps a physics body drifting and bobbing, and ramps its damping. It is refused by an object that does not have a
/// physics material yet.
class CustomPhysicComp final : public Component<CustomPhysicComp, ComponentType::CustomPhysic> {
public:
    /// The least velocity along each axis; 0 leaves an axis free.
    PROPERTY(Vec3, MovingVelocity);
    PROPERTY(float, Accelerator);
    /// The height below which BoundingForce pushes up.
    PROPERTY(float, BouncingPitch);
    PROPERTY(float, BoundingForce);
    /// Seconds over which the damping ramps to DampTo; 0 or less is no ramp.
    PROPERTY(float, Duration);
    PROPERTY(float, DampTo);
    DATA_FIELDS(MovingVelocity, Accelerator, BouncingPitch, BoundingForce, Duration, DampTo);

    PROPERTY(float, CurrentTime);
    PROPERTY(float, DampPerSecond);

private:
    bool onAttach(const GameObjectPtr& owner) override;
};

/// Overrides its object's gravity, friction and damping for a time.
class UpdatePhysicComp final : public Component<UpdatePhysicComp, ComponentType::UpdatePhysic> {
public:
    UpdatePhysicComp() { setIsAllowMutiple(false); }

    /// Seconds left.
    PROPERTY(float, Duration);
    PROPERTY(Vec3, Gravity);
    PROPERTY(float, GravityScale);
    PROPERTY(float, Friction);
    PROPERTY(float, Damping);
    DATA_FIELDS(Duration, Gravity, GravityScale, Friction, Damping);

    PROPERTY(Vec3, GravityOrigin);
    PROPERTY(float, GravityScaleOrigin);
    PROPERTY(float, FrictionOrigin);
    PROPERTY(float, DampingOrigin);
};

/// What a hit does to the projectile that dealt it.
class AfterImpactComp final : public Component<AfterImpactComp, ComponentType::AfterImpact> {
public:
    /// One that stays hits again at every contact; one that pierces hits each target once.
    enum class AfterImpactType { Destroy, Stay, Pierce };

    PROPERTY(AfterImpactType, AfterImpactType, AfterImpactType::Destroy);
    /// A piercing projectile stops flying at its first contact.
    PROPERTY(bool, IsRemoveCurveMove);
    DATA_FIELDS(AfterImpactType, IsRemoveCurveMove);

    HitList hitObjects;
};

/// Announces, once, that its object has reached the ground.
class GroundedComp final : public Component<GroundedComp, ComponentType::Grounded> {
public:
    GroundedComp() { setIsAllowMutiple(false); }

    PROPERTY(bool, IsGrounded);
    PROPERTY(bool, IsRemoveCollisionBox, true);
    PROPERTY(bool, IsRemoveComp);
    DATA_FIELDS(IsGrounded, IsRemoveCollisionBox, IsRemoveComp);
};

} // namespace ferrowick
