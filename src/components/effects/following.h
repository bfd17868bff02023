#pragma once

#include "core/ecs/component.h"
#include "core/geometry.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace ferrowick {

/// Makes its object chase another, and says what happens on arrival and when that one disappears.
class FollowerComp final : public Component<FollowerComp, ComponentType::Follower> {
public:
    PROPERTY(bool, IsDispatchApproach);
    /// While it is set the object also does not count as landing.
    PROPERTY(bool, IsActive, true);
    PROPERTY(bool, IsRemoveWhenApproach);
    PROPERTY(bool, IsDestroyWhenMissTarget);
    /// Once dead, the object flies home to its owner.
    PROPERTY(bool, IsFollowOwnerWhenEnd);
    /// Following ends when Duration has run out.
    PROPERTY(bool, IsDuration);
    PROPERTY(Vec3, Offset);
    /// 0 or less sticks to the target.
    PROPERTY(float, Speed);
    PROPERTY(float, Duration);
    DATA_FIELDS(IsDispatchApproach, IsActive, IsRemoveWhenApproach, IsDestroyWhenMissTarget, IsFollowOwnerWhenEnd,
                IsDuration, Offset, Speed, Duration);

    PROPERTY(GameObjectPtr, Target);

    /// True while the target is in the game; one that has left is forgotten.
    bool hasTarget();
};

/// A picture of its own, such as a turret's barrel, that turns toward an angle at a bounded speed. Angles are degrees
/// clockwise and do not wrap.
class RotateComp final : public Component<RotateComp, ComponentType::Rotate> {
public:
    PROPERTY(float, RotationSpeed);
    PROPERTY(float, TargetRotation);
    DATA_FIELDS(TextureName, Anchor, RotationSpeed, TargetRotation, CurrentRotation);

    const std::string& getTextureName() const { return textureName_; }
    /// An unknown frame leaves the picture as it is.
    void setTextureName(std::string name);
    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    float getCurrentRotation() const { return currentRotation_; }
    void setCurrentRotation(float degrees);
    engine::Sprite* getSprite() const { return sprite_.get(); }

    /// Both do nothing on an object without a transform. rotateBy starts from the transform's rotation.
    void rotateTo(float degrees);
    void rotateBy(float degrees);
    /// Turns toward `degrees` and tells where a muzzle at `offset` is at that angle.
    Vec3 aim(float degrees, Vec3 offset);

private:
    bool onAttach(const GameObjectPtr& owner) override;

    std::string textureName_;
    Vec2 anchor_{};
    float currentRotation_ = 0;
    engine::Ref<engine::Sprite> sprite_;
};

/// Makes its object a gate that swallows the enemies around it and lets them out elsewhere on the field.
class TeleportComp final : public Component<TeleportComp, ComponentType::Teleport> {
public:
    TeleportComp() { setIsAllowMutiple(false); }

    PROPERTY(float, Radius);
    /// Seconds from the capture until the exit opens.
    PROPERTY(float, DelayTimeExecute);
    /// Seconds from then until the enemies return.
    PROPERTY(float, DelayThroughPort);
    /// Seconds until the capture.
    PROPERTY(float, TimeStartFxTeleport);
    PROPERTY(float, TimeEndFxTeleport);
    PROPERTY(std::string, PrefabEndHoleSpace);
    PROPERTY(std::string, PrefabTeleportFx);
    /// The exit is near the player's line instead of at the far end.
    PROPERTY(bool, IsPushForward);
    DATA_FIELDS(Radius, DelayTimeExecute, DelayThroughPort, TimeStartFxTeleport, TimeEndFxTeleport, PrefabEndHoleSpace,
                PrefabTeleportFx, IsPushForward);

    PROPERTY(Vec3, PositionStart);
    PROPERTY(Vec3, PositionEnd);
    PROPERTY(GameObjectPtr, EndHoleSpace);
    PROPERTY(bool, IsStartFx);
    PROPERTY(bool, IsExecute);
    PROPERTY(bool, IsThroughtPort);

    /// A swallowed enemy and where it stood, seen from the gate.
    struct Passenger {
        GameObjectPtr object;
        Vec3 offset{};
    };
    std::vector<Passenger> passengers;
};

} // namespace ferrowick
