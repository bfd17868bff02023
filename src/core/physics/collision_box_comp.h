#pragma once

#include "core/ecs/component.h"
#include "core/physics/collision_groups.h"
#include "core/scene/transform_comp.h"

#include <limits>

namespace ferrowick {

/// The values that describe a collision box.
class CollisionBoxShape {
public:
    /// The lower-left corner, from the object's drawn position.
    PROPERTY(Vec2, Offset, 0.0f);
    /// The width is also the box's extent in depth.
    PROPERTY(Vec2, Size, 0.0f);
    /// A sum of `CollisionBit`s, read when the box is attached.
    PROPERTY(int, Mask);
    /// Touches boxes at any depth.
    PROPERTY(bool, Ignore3dCheck);
    /// Turns other boxes by the object's rotation before it tests them.
    PROPERTY(bool, RotationCheck);
    /// At how many points of its way since the last frame it is tested.
    PROPERTY(int, NumFixCheck, 1);
};

/// A rectangle in drawn space that moves with its object. It gives the object a transform if there is none.
class CollisionBoxComp final : public Component<CollisionBoxComp, ComponentType::CollisionBox>,
                               public CollisionBoxShape {
public:
    DATA_FIELDS(Offset, Size, AS_FLAGS(Mask, CollisionBit), Ignore3dCheck, RotationCheck, NumFixCheck);

    /// The drawn position at its last test; (0, 0) means that there was none.
    PROPERTY(Vec2, LastPosition, 0.0f);
    /// The side of its object as the collision search last took it, or `kNoSideTaken`. The search reads the box in
    /// every frame, whereas the side is read from another component of the object, so it is kept here until whatever
    /// changes the side tells the box to forget it.
    static constexpr int kNoSideTaken = std::numeric_limits<int>::min();
    PROPERTY(int, KeptSide, kNoSideTaken);
    bool isSideKept() const { return KeptSide_ != kNoSideTaken; }
    void forgetSide() { KeptSide_ = kNoSideTaken; }

    void setShape(const CollisionBoxShape& shape) { CollisionBoxShape::operator=(shape); }
    bool containMask(int bits) const { return (Mask_ & bits) == bits; }

    /// While the box is not attached, its object counts as standing at the origin.
    Vec3 getPosition() const { return transform_ ? transform_->getPosition() : Vec3(0); }
    Vec2 getRenderedPosition() const { return TransformComp::convertPosTo2D(getPosition()); }
    float getRotation() const { return transform_ ? transform_->getRotation() : 0; }
    Rect getRect() const { return {getRenderedPosition() + Offset_, {Size_.x, Size_.y}}; }

    /// The same for every box of one object, since an object has one transform: boxes with the same one share it.
    const TransformComp* getTransform() const { return transform_.get(); }

private:
    bool onAttach(const GameObjectPtr& object) override;
    bool onDetach(const GameObjectPtr& object) override;

    std::shared_ptr<TransformComp> transform_;
};

} // namespace ferrowick
