#pragma once

#include "core/ecs/component.h"
#include "core/scene/transform_comp.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

namespace ferrowick {

class PhysicsMaterialComp;

/// Equal to the bit: signed zeros and the other values that a step may treat apart are told apart too.
template <class T>
bool isSameBits(const T& one, const T& other) {
    return std::memcmp(&one, &other, sizeof one) == 0;
}

/// What a step of a body reads besides the body's own fields, its material's and where on the ground its object
/// stands, which only the drift of the step is added to. A material tells the bodies of its object of every change
/// of its own and of every change of which material the object's look-up finds, so that neither a step of a body at
/// rest nor one of a body that keeps its drag need look for it.
struct PhysicsInputs {
    float height;
    float dt;
};
static_assert(sizeof(PhysicsInputs) == 8, "no padding, which a comparison to the bit would read");

/// What slows a body: the speed that it loses per second on the ground and in the air, as its object's material gives
/// them, if it has one.
struct PhysicsDrag {
    bool isSlowed = false;
    float friction = 0;
    float damping = 0;
};

/// Lets an object fly and fall. z is up; nothing bounces.
class PhysicsComp final : public Component<PhysicsComp, ComponentType::Physics> {
    // Every step of every body reads whether it rests, so these come first: the block takes whole lines, and so starts
    // on one, and the part that all components share takes the first, with room for the flags, and these the second.
    bool isResting_ = false;
    bool isPushed_ = false;
    PhysicsInputs restedAt_{};
    Vec2 restDrift_{0};

public:
    /// A body that moves faster than this sweeps its object off its feet: a unit does not walk while it is pushed.
    static constexpr float kPushedSpeed = 10;

    // A step follows from these fields and its inputs alone, so every change of them forgets a rest.
    READONLY_PROPERTY(Vec3, Velocity, 0.0f);
    READONLY_PROPERTY(float, GravityScale, 1);
    READONLY_PROPERTY(Vec3, Acceleration, 0.0f);
    READONLY_PROPERTY(Vec3, Gravity, 0.0f);
    /// The lowest height that the object can reach.
    READONLY_PROPERTY(float, HeightGround);
    DATA_FIELDS(Velocity, Acceleration, Gravity, GravityScale, HeightGround);

    void setVelocity(Vec3 velocity) {
        change(Velocity_, velocity);
        notePushed();
    }
    void setAcceleration(Vec3 acceleration) { change(Acceleration_, acceleration); }
    void setGravity(Vec3 gravity) { change(Gravity_, gravity); }
    void setGravityScale(float scale) { change(GravityScale_, scale); }
    void setHeightGround(float height) { change(HeightGround_, height); }

    /// Whether the last step ended at that height.
    READONLY_PROPERTY(bool, IsOnGround);
    void setIsOnGround(bool isOnGround) { change(IsOnGround_, isOnGround); }

private:
    /// The drag as a step last found it on the object, until the body is woken. A moving body steps again and again,
    /// and its drag lies on the line of its height, whereas the material lies elsewhere in memory.
    std::optional<PhysicsDrag> knownDrag_;

public:
    /// Whether a step that reads `inputs` leaves the body as it is and its object at `ground`: the last step read the
    /// same, left the body as it found it and its height too, and its drift is lost when added to `ground`; and nothing
    /// has changed the body since.
    bool restsAt(const PhysicsInputs& inputs, Vec2 ground) const {
        return isResting_ && isSameBits(restedAt_, inputs) && isSameBits(ground + restDrift_, ground);
    }
    /// Whether the last step left the body as it was, and nothing has changed it since: its next step most likely does
    /// the same.
    bool isAtRest() const { return isResting_; }
    /// Whether the body moves faster than `kPushedSpeed`. Whoever keeps a copy of it hears of every change through its
    /// object's hook of the type, as of the body's coming, going and turning on or off.
    bool isPushed() const { return isPushed_; }
    /// Has the next step read everything again, after a change that the body does not see, such as its material's.
    void wake() {
        stopResting();
        knownDrag_.reset();
    }
    /// The drag that the last step found, if nothing has woken the body since.
    const std::optional<PhysicsDrag>& getKnownDrag() const { return knownDrag_; }
    /// Keeps the drag that a step found, which the next steps read until the body is woken.
    void keepDrag(PhysicsDrag drag) { knownDrag_ = drag; }
    /// Stops resting, and forgets the rest that `transform`, the one that the object's look-up finds, may keep. For a
    /// step that holds the transform already, which a change of the body would otherwise look up to tell.
    void stopRestingOn(TransformComp& transform) {
        transform.forgetBodyRest();
        isResting_ = false;
    }
    /// The drift on the ground of the step that last left the body as it was.
    Vec2 getRestDrift() const { return restDrift_; }
    /// Marks the body as left as it was, at its height, by a step that read `inputs` and drifted by `drift` on the
    /// ground. The step may keep the rest on its object's transform too, which the body then tells when it stops.
    void rest(const PhysicsInputs& inputs, Vec2 drift) {
        restedAt_ = inputs;
        restDrift_ = drift;
        isResting_ = true;
    }

private:
    /// A body that joins another object, or the same one again, has yet to find that object's material.
    bool onAttach(const GameObjectPtr& object) override {
        wake();
        object->tellChangeOf(kType);
        return true;
    }
    bool onDetach(const GameObjectPtr& object) override {
        object->tellChangeOf(kType);
        return true;
    }

    /// Every velocity passes through here, so the flag always answers for the velocity that the body holds.
    void notePushed() {
        const bool isPushed = glm::length(Velocity_) > kPushedSpeed;
        if (isPushed == isPushed_)
            return;
        isPushed_ = isPushed;
        if (GameObject* const object = peekGameObject())
            object->tellChangeOf(kType);
    }

    template <class T>
    void change(T& field, T value) {
        field = value;
        stopResting();
    }

    void stopResting() {
        if (isResting_)
            forgetRest();
    }
    /// Stops resting, and has the transform that the object's look-up finds forget the rest that it may keep.
    void forgetRest();

    /// Pads the block to whole lines, which the arena then starts on a line.
    [[maybe_unused]] std::array<std::byte, 40> roomAtEnd_{};
};

/// Slows an object that has a `PhysicsComp`. Every change of what slows it, its coming and going and its turning on
/// or off wake the object's bodies.
class PhysicsMaterialComp final : public Component<PhysicsMaterialComp, ComponentType::PhysicsMaterial> {
public:
    /// Speed lost per second at height 0.
    READONLY_PROPERTY(float, Friction);
    /// Speed lost per second in the air.
    READONLY_PROPERTY(float, Damping);
    /// Data files carry it; it has no effect.
    PROPERTY(float, Impulsion);
    DATA_FIELDS(Friction, Damping, Impulsion);

    void setFriction(float friction) { change(Friction_, friction); }
    void setDamping(float damping) { change(Damping_, damping); }

private:
    bool onAttach(const GameObjectPtr& object) override {
        wakeBodiesOf(*object);
        return true;
    }
    bool onDetach(const GameObjectPtr& object) override {
        wakeBodiesOf(*object);
        return true;
    }
    void onEnableChanged() override {
        if (const GameObject* object = peekGameObject())
            wakeBodiesOf(*object);
    }

    /// A value that is the same to the bit leaves the bodies at rest, as it would change none of their steps.
    void change(float& field, float value) {
        if (isSameBits(field, value))
            return;
        field = value;
        if (const GameObject* object = peekGameObject())
            wakeBodiesOf(*object);
    }

    /// Disabled bodies too, since they may be enabled again.
    static void wakeBodiesOf(const GameObject& object) {
        for (GameComponent* const body : object.cell(PhysicsComp::kType))
            body->as<PhysicsComp>()->wake();
    }
};

} // namespace ferrowick
